#pragma once

#include "core/common/UserDialogs.h"

#include <QString>

// CommonDialog1 of the print settings dialog: the print settings file to save or open, and the
// PDF file a page goes to when the system has no printer. Both start in the program folder, as the
// list dialogs do, whatever folder the program was started from; each keeps the name chosen last
// for the dialog's lifetime, and a file to be written that exists is replaced only after
// "上書き確認".
class PrintFileChooser
{
public:
    PrintFileChooser(UserDialogs &dialogs, const QString &programFolder);

    // Empty when cancelled.
    QString settingsFileToSave();
    QString settingsFileToOpen();
    QString pdfFileToWrite();

private:
    static FileDialogRequest settingsRequest(FileDialogRequest::Mode mode, const QString &title);
    // Asks again after No, gives up on Cancel.
    QString fileToWrite(FileDialogRequest request, QString &lastPath);

    UserDialogs &m_dialogs;
    QString m_settingsPath;
    QString m_pdfPath;
};
