#pragma once

#include "core/lists/SaveJournal.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

// Rewriting an existing file where no temporary file can go beside it (a file the user may write
// in a folder he may not). Room for the new bytes is taken first, so that a full disk fails before
// any byte changes, and the old bytes stay in the journal until the new ones are on disk.
namespace InPlaceWrite {

struct Result
{
    bool ok = false;
    // The system's error code when !ok; 0 when the journal could not keep the old bytes.
    int systemError = 0;
    bool notRegular = false;
};

Result write(const QString &path, const QByteArray &bytes, SaveJournal &journal);

// New bytes made in pieces, as often as asked for and the same each time: once to be identified,
// once to be written, so that a long list is never held as bytes whole. The function hands every
// piece to out and stops, returning false, as soon as out does.
using Out = std::function<bool(QByteArrayView piece)>;
using Producer = std::function<bool(const Out &out)>;
// Called with the count of bytes written after each piece; tests stop the process there.
using PieceHook = std::function<void(qint64 written)>;
Result write(const QString &path, const SaveJournal::Fingerprint &fingerprint,
             const Producer &produce, SaveJournal &journal, const PieceHook &afterPiece = {});

// Writes bytes over the open file from its start, cuts it to their length and waits until they
// are on disk.
Result overwrite(int fd, const QByteArray &bytes);
Result overwrite(int fd, const Producer &produce, const PieceHook &afterPiece = {});

} // namespace InPlaceWrite
