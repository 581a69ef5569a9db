#pragma once

class Form1;

// Deleting the file of the list being edited, as several commands offer to.
namespace ListFileDeletion {

enum class Outcome { Deleted, Missing, Failed };

// Deletes the file CurrentListPath names (a bare name lies in the program folder) and reports
// it: "ディスクから消去しました。", or for a missing file the failure status and, unless the
// assist level is low, the error box. A deletion that fails on an existing file only sets the
// failure status; the caller decides whether it deserves a box.
Outcome deleteCurrentList(Form1 &window);

} // namespace ListFileDeletion
