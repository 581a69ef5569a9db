#pragma once

#include "core/lists/ContentHash.h"
#include "core/lists/StateNotice.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;

// What the per-user state folder keeps about the saves of one file while they run: a lock, so
// that two copies of the program never write the same file at once and a save that died holding
// it is noticed, and, while a file is rewritten in place, a copy of its old bytes, so that a save
// cut short can be undone.
class SaveJournal
{
public:
    // $XDG_STATE_HOME/zumok, or ~/.local/state/zumok.
    static QString folder();
    // Tests keep their journals to themselves; an empty folder restores the user's.
    static void setFolderForTests(const QString &folder);

    // Takes the lock of the file at target (an absolute path, links resolved), waiting a little
    // for another copy of the program to finish. Old bytes a save cut short left behind are put
    // back first, where the file is still as that save left it.
    explicit SaveJournal(const QString &target);
    ~SaveJournal();
    SaveJournal(const SaveJournal &) = delete;
    SaveJournal &operator=(const SaveJournal &) = delete;

    bool isLocked() const;
    // When the last save of this file began, if it ended without giving the lock back.
    std::optional<QDateTime> interruptedSince() const { return m_interruptedSince; }

    // What identifies the new bytes of a file, taken as they go past in pieces: their length
    // and a hash of every block, so that a file cut anywhere in its rewriting can be told from
    // one changed by hand since.
    class Fingerprint
    {
    public:
        static constexpr qsizetype blockSize = 4096;

        void add(QByteArrayView bytes);
        qint64 size() const { return m_size; }
        // One per block, the last one of the bytes of a block not yet full.
        std::vector<quint64> blockHashes() const;

    private:
        std::vector<quint64> m_blocks;
        QByteArray m_partial;
        qint64 m_size = 0;
    };

    // Keeps the old bytes, with what identifies the new ones, safely on disk before the file is
    // touched. Refused while old bytes an earlier save left are still waiting to be dealt with.
    bool keepOldBytes(const QByteArray &old, const QByteArray &replacement);
    bool keepOldBytes(const QByteArray &old, const Fingerprint &replacement);
    // The new bytes are safely on disk: the copy goes.
    void forgetOldBytes();

    // Puts back the old bytes of every file whose in-place save was cut short and that still is
    // exactly as the save left it (in any block either the old or the new bytes); a file that
    // holds the new bytes in full keeps them. Old bytes of a file changed since, and whatever in
    // the folder cannot be trusted or read, are moved aside and told. Run once at start.
    struct Repairs
    {
        QStringList repaired;
        std::vector<StateNotice> notices;
    };
    static Repairs repairInterrupted();

    // A copy of old bytes as the state folder keeps it, and what a file found now is in its
    // light.
    struct OldBytes
    {
        QString target;
        qint64 newSize = -1;
        std::vector<quint64> newBlocks;
        // Copies of the first version identify the new bytes only as a whole.
        bool firstVersion = false;
        QByteArray newDigest;
        QByteArray old;
    };
    static std::optional<OldBytes> parse(QByteArrayView bytes);
    enum class FileState
    {
        // The old bytes, all of them.
        Untouched,
        // The new bytes, all of them.
        Finished,
        // Each block either old or new: a rewrite (or its undoing) cut short.
        Interrupted,
        // Anything else: the file has been changed since.
        ChangedSince
    };
    static FileState stateOf(QByteArrayView now, const OldBytes &copy);

private:
    QString m_target;
    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    std::optional<QDateTime> m_interruptedSince;
};
