#include "gui/tools/LaunchCommands.h"

#include "core/common/MenuName.h"
#include "core/lists/FileSystem.h"
#include "gui/main/Form1.h"
#include "gui/main/ItemInputBox.h"
#include "gui/platform/SessionBus.h"

#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

LaunchCommands::LaunchCommands(Form1 &window) : QObject(&window), m_window(window)
{
    window.bindCommand(MenuName::kidou, [this] { startActiveProgram(); });
}

bool LaunchCommands::isProgramFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

void LaunchCommands::chooseProgram()
{
    m_window.setStatus(QString());
    m_window.text1()->clear();
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.initialPath =
        m_chosenProgram.isEmpty() ? m_window.programFolder().path() : m_chosenProgram;
    const QString chosen = m_window.dialogs().chooseFile(request);
    if (!chosen.isEmpty())
        m_chosenProgram = chosen;
    m_window.text1()->setText(m_chosenProgram);
    if (m_window.text1()->text().isEmpty())
        m_window.text1()->setFocus();
    else
        m_window.button(3)->setFocus();
}

void LaunchCommands::startActiveProgram()
{
    m_window.setStatus(QString());
    const QString path = m_window.schedule().active();
    if (path.isEmpty()) {
        m_window.setStatus(QStringLiteral("exeを設定して下さい。"));
        return;
    }
    if (!FileSystem::fileExists(path)) {
        reportMissing(path);
        return;
    }
    if (!isProgramFile(path)) {
        reportNotAProgram();
        return;
    }
    // The item is the program's path and nothing else: no shell, no arguments, and an absolute
    // path so that a bare name is never looked up on the search path instead.
    QProcess program;
    program.setProgram(QFileInfo(path).absoluteFilePath());
    program.setProcessEnvironment(SessionBus::environmentForPrograms());
    if (!program.startDetached()) {
        reportNotAProgram();
        return;
    }
    m_window.setStatus(QStringLiteral("exeを起動しました。"));
}

void LaunchCommands::reportNotAProgram()
{
    m_window.feedback().report({QStringLiteral("起動するアプリケーションはexeを指定して下さい。"),
                                QStringLiteral("エラー"), QString(), MessageIcon::Information,
                                Feedback::BoxFrom::High, /*boxReplacesStatus=*/true});
}

void LaunchCommands::reportMissing(const QString &path)
{
    m_window.feedback().report(
        {QStringLiteral("データが存在しません。"), QStringLiteral("エラー"),
         path +
             QStringLiteral("\r\nは存在しません。\r\nパスが正しいかどうか、又は起動したいアプリケ"
                            "ーションが\r\n存在するかどうか確認して下さい。"),
         MessageIcon::Critical, Feedback::BoxFrom::Middle, /*boxReplacesStatus=*/true});
}
