#pragma once

#include <QString>
#include <QStringList>

// Whole-file reading and writing of the program's text files.
namespace TextFile {

struct ReadResult
{
    QStringList lines;
    // The file could be opened; when it could not, lines is empty.
    bool opened = false;
    // Every byte was read; a read error leaves the lines read before it.
    bool complete = false;
};

ReadResult readLines(const QString &path);

struct WriteResult
{
    bool ok = false;
    // A sentence for the error box when !ok.
    QString error;
};

// Replaces the file whole with the text in code page 932, or leaves it untouched. A character
// code page 932 cannot hold refuses the write and is named in the error with its line.
WriteResult write(const QString &path, const QString &text);

} // namespace TextFile
