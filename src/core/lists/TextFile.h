#pragma once

#include "core/lists/FileFingerprint.h"
#include "core/lists/FileResult.h"
#include "core/lists/InPlaceWrite.h"
#include "core/lists/TextFileCodec.h"
#include "core/storage/CharBlock.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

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

// Only a regular file (links followed) is read; anything else counts as absent.
ReadResult readLines(const QString &path,
                     TextFileCodec::Rule rule = TextFileCodec::Rule::ListShape);
// The same over an open (or openable) device.
ReadResult readLines(QIODevice &device);

struct CharsResult
{
    // The decoded text, line endings kept, in a block of its own holding size characters.
    CharBlock chars;
    qsizetype size = 0;
    bool opened = false;
    bool complete = false;
    // What was read, when the whole of a file was.
    std::optional<FileFingerprint> fingerprint;
};
// As readLines, but the text in one piece that becomes the store of a long list: a code page 932
// file is decoded piece by piece as it is read, so that no copy of the whole file is held.
CharsResult readChars(const QString &path);

// A long code page 932 file read in two parts side by side, split just after the first line end
// past its middle: the part after it on a thread of its own. Each part is decoded into a block of
// its own and handed, on the thread that read it, to takePart (0 for the first part, 1 for the
// second), which may keep it. A part handed over is no promise: done is false, and whatever was
// handed over is to be dropped, unless the whole file was read with nothing unusual (no read
// error, no change of length, no line end missing at the split) and is code page 932 for certain.
// A short file is not read at all (done false); readChars is for that.
struct SplitRead
{
    bool done = false;
    std::optional<FileFingerprint> fingerprint;
};
using PartTaker = std::function<void(int part, CharBlock &&chars, qsizetype size)>;
SplitRead readCharsInTwo(const QString &path, const PartTaker &takePart);
// The shortest file readCharsInTwo reads.
constexpr qint64 splitReadMinimum = 2 << 20;

// Where readLines(path) gets its device from; tests put a device that fails part-way in its
// place. An empty opener restores the file system.
using Opener = std::function<std::unique_ptr<QIODevice>(const QString &path)>;
void setOpenerForTests(Opener opener);

// Replaces the file whole with the text in code page 932, or leaves it untouched. A character
// code page 932 cannot hold refuses the write and is named in the error with its line; the error
// calls the file by fileKind, the name the user knows it by. The reason of a failure is a sentence
// for the error box. What the file holds once written comes with a success, when the file could
// be looked at again.
// afterPiece hears of each piece a rewrite in place puts on disk.
using Written = FileResult<std::optional<FileFingerprint>>;
Written write(const QString &path, const QString &text,
              const QString &fileKind = QStringLiteral("リストファイル"),
              const InPlaceWrite::PieceHook &afterPiece = {});

// A text handed over piece by piece: the function gives each piece in order to put and stops,
// returning false, as soon as put does. A line never spreads over two pieces (its line end may
// come on its own), so that a refused character's line can be named. It may be asked for more
// than once and gives the same pieces every time.
using Put = std::function<bool(QStringView piece)>;
using Pieces = std::function<bool(const Put &put)>;
// The same for a text given in pieces, encoded and written as they come through a buffer of fixed
// size: a long list is never held whole, as characters or as bytes. A refused character ends the
// write with nothing written, whatever came before it.
Written write(const QString &path, const Pieces &pieces,
              const QString &fileKind = QStringLiteral("リストファイル"),
              const InPlaceWrite::PieceHook &afterPiece = {});

} // namespace TextFile
