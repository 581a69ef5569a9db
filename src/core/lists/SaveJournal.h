#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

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
    // back first.
    explicit SaveJournal(const QString &target);
    ~SaveJournal();
    SaveJournal(const SaveJournal &) = delete;
    SaveJournal &operator=(const SaveJournal &) = delete;

    bool isLocked() const;
    // When the last save of this file began, if it ended without giving the lock back.
    std::optional<QDateTime> interruptedSince() const { return m_interruptedSince; }

    // What identifies the new bytes of a file, taken as they go past in pieces.
    class Fingerprint
    {
    public:
        void add(QByteArrayView bytes);
        qint64 size() const { return m_size; }
        QByteArray digest() const;

    private:
        QCryptographicHash m_hash{QCryptographicHash::Sha256};
        qint64 m_size = 0;
    };

    // Keeps the old bytes, with what identifies the new ones, safely on disk before the file is
    // touched.
    bool keepOldBytes(const QByteArray &old, const QByteArray &replacement);
    bool keepOldBytes(const QByteArray &old, const Fingerprint &replacement);
    // The new bytes are safely on disk: the copy goes.
    void forgetOldBytes();

    // Puts back the old bytes of every file whose in-place save was cut short, unless the file
    // holds the new bytes in full; run once at start. Returns the files put back.
    static QStringList repairInterrupted();

private:
    QString m_target;
    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    std::optional<QDateTime> m_interruptedSince;
};
