/*
 * Asks the user for the print settings file and the PDF output file through UserDialogs,
 * remembering the path chosen last for each. Saving goes through fileToWrite, which adds the
 * default suffix and repeats the overwrite question. Opening takes the path just as it was chosen.
 */
#include "gui/print/PrintFileChooser.h"

#include "core/lists/FileSystem.h"

#include <QDir>

PrintFileChooser::PrintFileChooser(UserDialogs &dialogs, const QString &programFolder)
    : m_dialogs(dialogs),
      m_settingsPath(QDir(programFolder).filePath(QStringLiteral("印刷設定データ"))),
      m_pdfPath(programFolder)
{
}

FileDialogRequest PrintFileChooser::settingsRequest(FileDialogRequest::Mode mode,
                                                    const QString &title)
{
    FileDialogRequest request;
    request.mode = mode;
    request.title = title;
    request.filter = QStringLiteral("テキストファイル(*.txt)");
    request.defaultSuffix = QStringLiteral("txt");
    return request;
}

QString PrintFileChooser::settingsFileToSave()
{
    return fileToWrite(settingsRequest(FileDialogRequest::Mode::Save, QStringLiteral("保存")),
                       m_settingsPath);
}

QString PrintFileChooser::settingsFileToOpen()
{
    FileDialogRequest request =
        settingsRequest(FileDialogRequest::Mode::Open, QStringLiteral("開く"));
    request.initialPath = m_settingsPath;
    const QString path = m_dialogs.chooseFile(request);
    // A cancelled open keeps the previous path for the next request.
    if (!path.isEmpty())
        m_settingsPath = path;
    return path;
}

QString PrintFileChooser::pdfFileToWrite()
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = QStringLiteral("PDFとして保存");
    request.filter = QStringLiteral("PDF (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    return fileToWrite(request, m_pdfPath);
}

QString PrintFileChooser::fileToWrite(FileDialogRequest request, QString &lastPath)
{
    for (;;) {
        request.initialPath = lastPath;
        const QString path =
            FileSystem::withSuffix(m_dialogs.chooseFile(request), request.defaultSuffix);
        if (path.isEmpty())
            return {};
        // The path is remembered before the overwrite question, so after No the dialog reopens on
        // the name just refused.
        lastPath = path;
        if (!FileSystem::fileExists(path))
            return path;
        const MessageButton answer = m_dialogs.askOverwrite(path);
        if (answer == MessageButton::Yes)
            return path;
        // Any answer other than Yes or No, such as Cancel, abandons the choice.
        if (answer != MessageButton::No)
            return {};
    }
}
