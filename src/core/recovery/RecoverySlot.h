#pragma once

#include <QString>

#include <memory>
#include <vector>

class QLockFile;

// One running copy's recovery file in the per-user state folder, with the lock that tells other
// copies it is in use: two copies running at once write two files, and a file whose copy died
// without taking it away is found at the next start by its lock, which nobody holds any more.
class RecoverySlot
{
public:
    struct Claim;
    // A slot of this copy's own under a fresh name, locked until the slot goes; or, when the
    // state folder cannot be used or the lock cannot be taken, why not.
    static Claim claim();
    // The files of copies that ended without taking them away, newest first, each now locked by
    // this copy. A file whose copy is still running is not among them. Unfinished temporary
    // copies such copies left behind are removed on the way.
    static std::vector<std::unique_ptr<RecoverySlot>> leftBehind();

    ~RecoverySlot();
    RecoverySlot(const RecoverySlot &) = delete;
    RecoverySlot &operator=(const RecoverySlot &) = delete;

    QString filePath() const { return m_path; }
    void removeFile() const;
    // The other slot's file becomes this slot's own, in one step.
    bool takeOver(const RecoverySlot &other);

private:
    RecoverySlot(const QString &path, std::unique_ptr<QLockFile> lock);

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

struct RecoverySlot::Claim
{
    std::unique_ptr<RecoverySlot> slot;
    // When there is no slot: the system's reason, as a sentence.
    QString reason;
};
