/*
 * Binds the 起動 command to starting the program that the schedule's active item names, and lets 設定
 * put a chosen program file into the input box. startActiveProgram checks three things in order:
 * that there is an active item, that its path exists, and that the path is a regular executable
 * file. Each failed check stops with a status text or a report through feedback, and only a
 * started process sets the success status. chooseProgram remembers the last chosen path and opens
 * the file dialog there, or at the program folder the first time.
 */
#include "gui/tools/LaunchCommands.h"

#include "core/lists/FileSystem.h"
#include "core/menu/MenuName.h"
#include "gui/context/CommandContext.h"
#include "gui/context/MainView.h"
#include "gui/platform/SessionBus.h"

#include <QFileInfo>
#include <QProcess>

LaunchCommands::LaunchCommands(CommandContext &context)
    : QObject(context.view().dialogParent()), m_context(context)
{
    // The binding captures this, so the command works only while this object, owned by the dialog
    // parent, exists.
    context.view().bindCommand(MenuName::kidou, [this] { startActiveProgram(); });
}

bool LaunchCommands::isProgramFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

void LaunchCommands::chooseProgram()
{
    m_context.view().setStatus(QString());
    m_context.view().clearInput();
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.initialPath =
        m_chosenProgram.isEmpty() ? m_context.programFolder().path() : m_chosenProgram;
    const QString chosen = m_context.dialogs().chooseFile(request);
    if (!chosen.isEmpty())
        m_chosenProgram = chosen;
    m_context.view().setInputText(m_chosenProgram);
    // Focus follows the box's text, not the dialog's answer, so a first choice that is cancelled
    // leaves the focus in the empty input box.
    if (m_context.view().inputText().isEmpty())
        m_context.view().focusInput();
    else
        m_context.view().focusButton(3);
}

void LaunchCommands::startActiveProgram()
{
    m_context.view().setStatus(QString());
    const QString path = m_context.schedule().active();
    if (path.isEmpty()) {
        m_context.view().setStatus(QStringLiteral("exeを設定して下さい。"));
        return;
    }
    // Existence is checked first: a missing path gets the critical report naming it, while an
    // existing folder or non-executable file gets the information report.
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
    // A process that cannot be started gets the same report as a file that is not a program.
    if (!program.startDetached()) {
        reportNotAProgram();
        return;
    }
    m_context.view().setStatus(QStringLiteral("exeを起動しました。"));
}

void LaunchCommands::reportNotAProgram()
{
    m_context.feedback().report({QStringLiteral("起動するアプリケーションはexeを指定して下さい。"),
                                 QStringLiteral("エラー"), QString(), MessageIcon::Information,
                                 Feedback::BoxFrom::High, /*boxReplacesStatus=*/true});
}

void LaunchCommands::reportMissing(const QString &path)
{
    m_context.feedback().report(
        {QStringLiteral("データが存在しません。"), QStringLiteral("エラー"),
         path +
             QStringLiteral("\r\nは存在しません。\r\nパスが正しいかどうか、又は起動したいアプリケ"
                            "ーションが\r\n存在するかどうか確認して下さい。"),
         MessageIcon::Critical, Feedback::BoxFrom::Middle, /*boxReplacesStatus=*/true});
}
