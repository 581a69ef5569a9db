#pragma once

#include <QString>

class Form1;
struct ListIdentity;

// Replacing the schedule with a list file, shared by 開く and the list loader.
namespace ListLoading {

// Reads the whole file before anything of the schedule is touched, so that a file that cannot be
// read costs nothing: the schedule, identity and elapsed data stay, and the failure is reported.
// On success the schedule holds the file's list with fresh elapsed data, the input box is empty,
// the identity is the one given and the status says "リストを開きました。".
bool load(Form1 &window, const QString &path, const ListIdentity &identity);

} // namespace ListLoading
