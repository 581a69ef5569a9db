#pragma once

#include <QString>

class Form1;

// Deleting the file of the list being edited, as several commands offer to.
namespace ListFileDeletion {

struct Result
{
    enum class Outcome
    {
        Deleted,
        Missing,
        Failed
    };
    Outcome outcome = Outcome::Deleted;
    // The system's reason when the deletion failed on an existing file.
    QString reason;
};

// Deletes the file CurrentListPath names (a bare name lies in the program folder) and reports
// it: "ディスクから消去しました。", or for a missing file the failure status and, unless the
// assist level is low, the error box. A deletion that fails on an existing file only sets the
// failure status; the caller decides whether its reason deserves a box.
Result deleteCurrentList(Form1 &window);

// Asks "リストデータの消去" with the given text at every assist level and on Yes deletes as
// above; a deletion the system refuses is reported with its reason like any failed file operation.
void offerDeletion(Form1 &window, const QString &question);

} // namespace ListFileDeletion
