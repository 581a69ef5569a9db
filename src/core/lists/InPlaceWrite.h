#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class SaveJournal;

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

// Writes bytes over the open file from its start, cuts it to their length and waits until they
// are on disk.
Result overwrite(int fd, const QByteArray &bytes);

// Called with the count of bytes written after each piece; tests stop the process there.
void setPieceHookForTests(std::function<void(qint64 written)> hook);

} // namespace InPlaceWrite
