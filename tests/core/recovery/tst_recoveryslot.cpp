#include "TestFiles.h"
#include "core/lists/SaveJournal.h"
#include "core/recovery/RecoverySlot.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A copy of the program that takes its slot, writes its file and dies without a word, as a
// killed one does: its lock stays on disk, naming a process that is gone.
QString slotOfADeadCopy(const QByteArray &content)
{
    const QString pathFile = QDir(SaveJournal::folder()).filePath(QStringLiteral("child-path"));
    const pid_t child = fork();
    if (child == 0) {
        const std::unique_ptr<RecoverySlot> slot = RecoverySlot::claim().slot;
        const bool ok = slot && putBytes(slot->filePath(), content) &&
                        putBytes(pathFile, QFile::encodeName(slot->filePath()));
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    const QString path = QFile::decodeName(fileBytes(pathFile));
    QFile::remove(pathFile);
    return path;
}

QStringList pathsOf(const std::vector<std::unique_ptr<RecoverySlot>> &taken)
{
    QStringList paths;
    for (const auto &slot : taken)
        paths.append(slot->filePath());
    return paths;
}

} // namespace

class TestRecoverySlot : public QObject
{
    Q_OBJECT

    QTemporaryDir m_state;

private slots:
    void init()
    {
        QVERIFY(m_state.isValid());
        SaveJournal::setFolderForTests(m_state.filePath(QStringLiteral("zumok")));
        QDir(SaveJournal::folder()).removeRecursively();
    }

    // A copy still running keeps its file to itself; one that died leaves it to the next start,
    // to one copy only: the start that took it holds its lock until it lets go.
    void onlyFilesOfEndedCopiesAreOffered()
    {
        const std::unique_ptr<RecoverySlot> running = RecoverySlot::claim().slot;
        QVERIFY(running);
        QVERIFY(putBytes(running->filePath(), "running"));
        const std::unique_ptr<RecoverySlot> other = RecoverySlot::claim().slot;
        QVERIFY(other);
        QVERIFY(other->filePath() != running->filePath());

        const QString dead = slotOfADeadCopy("dead");
        QVERIFY(!dead.isEmpty());
        QVERIFY(QFileInfo::exists(dead + QStringLiteral(".lock")));

        std::vector<std::unique_ptr<RecoverySlot>> found = RecoverySlot::leftBehind();
        QCOMPARE(pathsOf(found), QStringList{dead});
        QCOMPARE(pathsOf(RecoverySlot::leftBehind()), QStringList());
        found.clear();
        QCOMPARE(pathsOf(RecoverySlot::leftBehind()), QStringList{dead});
        QCOMPARE(fileBytes(dead), QByteArray("dead"));
    }

    // A file kept by a copy that ended on purpose has no lock at all; the newest comes first.
    void filesWithoutLockAreOfferedNewestFirst()
    {
        QVERIFY(QDir().mkpath(SaveJournal::folder()));
        const QDir folder(SaveJournal::folder());
        const QString older = folder.filePath(QStringLiteral("recovery-b.zumok"));
        const QString newer = folder.filePath(QStringLiteral("recovery-a.zumok"));
        QVERIFY(putBytes(older, "older"));
        QVERIFY(putBytes(newer, "newer"));
        QFile file(older);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
        file.close();
        // Neither the lock of a running save nor anything else of the folder is taken for one.
        QVERIFY(putBytes(folder.filePath(QStringLiteral("recovery-c.zumok.lock")), ""));
        QVERIFY(putBytes(folder.filePath(QStringLiteral("0123.old")), "old bytes"));

        QCOMPARE(pathsOf(RecoverySlot::leftBehind()), (QStringList{newer, older}));
    }

    // The folder is the user's alone, even when an earlier version made it open to reading.
    void folderIsClosedToOthers()
    {
        QVERIFY(QDir().mkpath(SaveJournal::folder()));
        QVERIFY(::chmod(QFile::encodeName(SaveJournal::folder()).constData(), 0755) == 0);
        QVERIFY(RecoverySlot::claim().slot);
        QCOMPARE(QFileInfo(SaveJournal::folder()).permissions() & 0x0077, 0);
    }

    // The unfinished temporary copy of an ended copy's file goes; a running copy's stays.
    void temporariesOfEndedCopiesGo()
    {
        const QString dead = slotOfADeadCopy("x");
        const std::unique_ptr<RecoverySlot> running = RecoverySlot::claim().slot;
        QVERIFY(!dead.isEmpty() && running);
        const QString deadTemporary = dead + QStringLiteral(".aB3dEf");
        const QString runningTemporary = running->filePath() + QStringLiteral(".Qw9rTy");
        QVERIFY(putBytes(deadTemporary, "half"));
        QVERIFY(putBytes(runningTemporary, "half"));
        QCOMPARE(pathsOf(RecoverySlot::leftBehind()), QStringList{dead});
        QVERIFY(!QFileInfo::exists(deadTemporary));
        QVERIFY(QFileInfo::exists(runningTemporary));
    }

    // A copy killed between making its lock file and writing itself into it left the lock empty:
    // once that is older than any copy takes to write it, the lock is nobody's.
    void emptyLockOfADeadCopyIsTaken()
    {
        QVERIFY(QDir().mkpath(SaveJournal::folder()));
        const QString file = QDir(SaveJournal::folder()).filePath("recovery-dead.zumok");
        QVERIFY(putBytes(file, "left"));
        QVERIFY(putBytes(file + ".lock", ""));
        QCOMPARE(pathsOf(RecoverySlot::leftBehind()), QStringList());
        QFile lock(file + ".lock");
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-10),
                                 QFileDevice::FileModificationTime));
        lock.close();
        QCOMPARE(pathsOf(RecoverySlot::leftBehind()), QStringList{file});
    }

    // Taking over an ended copy's file is one rename: its content is this copy's file now.
    void takeOverMovesTheFile()
    {
        const std::unique_ptr<RecoverySlot> mine = RecoverySlot::claim().slot;
        QVERIFY(mine);
        QVERIFY(putBytes(mine->filePath(), "mine"));
        const QString dead = slotOfADeadCopy("recovered");
        std::vector<std::unique_ptr<RecoverySlot>> found = RecoverySlot::leftBehind();
        QCOMPARE(found.size(), std::size_t(1));
        QVERIFY(mine->takeOver(*found.front()));
        found.clear();
        QCOMPARE(fileBytes(mine->filePath()), QByteArray("recovered"));
        QVERIFY(!QFileInfo::exists(dead));
        QCOMPARE(pathsOf(RecoverySlot::leftBehind()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestRecoverySlot)
#include "tst_recoveryslot.moc"
