#include "PrivateHome.h"
#include "TestFiles.h"
#include "TestRows.h"
#include "Unprivileged.h"
#include "core/lists/FileSystem.h"
#include "core/lists/Trash.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The process's current folder for the length of a test.
struct CurrentFolder
{
    QString saved = QDir::currentPath();
    explicit CurrentFolder(const QString &path) { QDir::setCurrent(path); }
    ~CurrentFolder() { QDir::setCurrent(saved); }
};

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

std::optional<struct stat> linkStatus(const QString &path)
{
    struct stat status;
    if (::lstat(native(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

// A folder with exactly these mode bits (the sticky bit included, whatever the umask) and owner.
bool makeFolder(const QString &path, mode_t mode, uid_t owner = ::geteuid())
{
    return ::mkdir(native(path).constData(), 0700) == 0 &&
           ::chmod(native(path).constData(), mode) == 0 &&
           (owner == ::geteuid() || ::chown(native(path).constData(), owner, gid_t(-1)) == 0);
}

bool makeLink(const QString &target, const QString &link)
{
    return ::symlink(native(target).constData(), native(link).constData()) == 0;
}

constexpr uid_t nobody = 65534;

QString uidText()
{
    return QString::number(::geteuid());
}

// The lines of a trash note, the text after the key of each.
struct Note
{
    QByteArray header;
    QByteArray path;
    QByteArray deletionDate;
    int lineCount = 0;
};

Note readNote(const QString &infoPath)
{
    const QList<QByteArray> lines = fileBytes(infoPath).split('\n');
    Note note;
    note.lineCount = int(lines.size());
    note.header = lines.value(0);
    if (lines.value(1).startsWith("Path="))
        note.path = lines.value(1).mid(5);
    if (lines.value(2).startsWith("DeletionDate="))
        note.deletionDate = lines.value(2).mid(13);
    return note;
}

// Every place under root where an entry of this name lies, without following links.
QStringList placesOf(const QString &root, const QString &name)
{
    QStringList places;
    QDirIterator it(root, {name}, QDir::AllEntries | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        places.append(QDir(root).relativeFilePath(it.next()));
    places.sort();
    return places;
}

// A second disk: a small tmpfs mounted on a folder of the test's own, inside a mount namespace of
// this process alone, so that nothing outside it ever sees the mount. Needs the right to mount
// (root); mounted() says whether it could be had.
class SecondDisk
{
public:
    explicit SecondDisk(const QString &folder) : m_folder(native(folder))
    {
        static const bool ownNamespace =
            ::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        m_mounted =
            ownNamespace && QDir().mkpath(folder) &&
            ::mount("zumok-test", m_folder.constData(), "tmpfs", 0, "size=4m,mode=0755") == 0;
    }
    ~SecondDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SecondDisk(const SecondDisk &) = delete;
    SecondDisk &operator=(const SecondDisk &) = delete;

    bool mounted() const { return m_mounted; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

// A list on a second disk, and what stands at that disk's top before it is trashed.
struct TopRow
{
    QString name;
    std::function<bool(const QString &disk)> prepare;
    // The trash folder the list goes to, under the disk and with {uid} for the user's number;
    // empty where no trash may take it.
    QString trash;
};

QList<TopRow> topRows()
{
    const auto nothing = [](const QString &) { return true; };
    const auto shared = [](const QString &disk) { return makeFolder(disk + "/.Trash", 01777); };
    const QString own = QStringLiteral(".Trash-") + uidText();
    const QString inShared = QStringLiteral(".Trash/") + uidText();
    return {
        {"nothing at the top: a private .Trash-UID is made", nothing, ".Trash-{uid}"},
        {"sticky .Trash: the user's folder in it is made", shared, ".Trash/{uid}"},
        {"sticky .Trash with the user's folder in it",
         [=](const QString &disk) {
             return shared(disk) && makeFolder(disk + '/' + inShared, 0700);
         },
         ".Trash/{uid}"},
        {".Trash without the sticky bit",
         [](const QString &disk) { return makeFolder(disk + "/.Trash", 0777); }, ".Trash-{uid}"},
        {".Trash a link to a sticky folder",
         [](const QString &disk) {
             return makeFolder(disk + "/sticky", 01777) &&
                    makeLink(disk + "/sticky", disk + "/.Trash");
         },
         ".Trash-{uid}"},
        {"the user's folder in .Trash belongs to another",
         [=](const QString &disk) {
             return shared(disk) && makeFolder(disk + '/' + inShared, 0700, nobody);
         },
         ".Trash-{uid}"},
        {"the user's folder in .Trash open to others",
         [=](const QString &disk) {
             return shared(disk) && makeFolder(disk + '/' + inShared, 0755);
         },
         ".Trash-{uid}"},
        {".Trash-UID open to others",
         [=](const QString &disk) { return makeFolder(disk + '/' + own, 0755); }, ""},
        {".Trash-UID of another user",
         [=](const QString &disk) { return makeFolder(disk + '/' + own, 0700, nobody); }, ""},
        {".Trash-UID a link to a private folder",
         [=](const QString &disk) {
             return makeFolder(disk + "/private", 0700) &&
                    makeLink(disk + "/private", disk + '/' + own);
         },
         ""},
        {".Trash-UID a file", [=](const QString &disk) { return putBytes(disk + '/' + own, ""); },
         ""},
        {"data folder on the same disk: the home trash",
         [](const QString &disk) {
             qputenv("XDG_DATA_HOME", native(disk + "/share"));
             return QDir().mkpath(disk + "/share");
         },
         "share/Trash"},
    };
}

// What stands in the way of the home trash, and whether it is a permission that only holds for
// a user other than root.
struct BlockedRow
{
    QString name;
    std::function<bool(const QString &dataFolder)> block;
    bool unprivileged = false;
};

QList<BlockedRow> blockedRows()
{
    const auto trashWith = [](mode_t files, mode_t info) {
        return [=](const QString &data) {
            return makeFolder(data + "/Trash", 0777) && makeFolder(data + "/Trash/files", files) &&
                   makeFolder(data + "/Trash/info", info);
        };
    };
    return {
        {"Trash is a file", [](const QString &data) { return putBytes(data + "/Trash", ""); }},
        {"files/ is a file",
         [](const QString &data) {
             return makeFolder(data + "/Trash", 0700) && putBytes(data + "/Trash/files", "");
         }},
        {"info/ is a file",
         [](const QString &data) {
             return makeFolder(data + "/Trash", 0700) && putBytes(data + "/Trash/info", "");
         }},
        {"files/ may not be written", trashWith(0555, 0777), true},
        {"info/ may not be written", trashWith(0777, 0555), true},
        {"no trash yet, data folder may not be written",
         [](const QString &data) { return ::chmod(native(data).constData(), 0555) == 0; }, true},
    };
}

} // namespace

Q_DECLARE_METATYPE(TopRow)
Q_DECLARE_METATYPE(BlockedRow)

class TestTrash : public QObject
{
    Q_OBJECT

private slots:
    void deletedFileGoesToTheTrash();
    void nameTakenInTheTrashGetsANumber();
    void symbolicLinkIsTrashedAsTheLink();
    void noteIsCompleteBeforeTheFileMoves();
    void noteIsSyncedBeforeTheFileMoves();
    void withoutTrashTheFileIsDeleted_data();
    void withoutTrashTheFileIsDeleted();
    void fileTheTrashRefusesIsDeletedForGood_data();
    void fileTheTrashRefusesIsDeletedForGood();
    void otherDiskUsesTheTrashAtItsTop_data();
    void otherDiskUsesTheTrashAtItsTop();
    void missingFileIsReported();
};

void TestTrash::deletedFileGoesToTheTrash()
{
    QTemporaryDir root;
    const PrivateHome home(root.filePath(QStringLiteral("home")));
    const QString list = root.filePath(QStringLiteral("予定 1.txt"));
    QVERIFY(putBytes(list, "a\r\n"));
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);

    const DiscardOutcome outcome = FileSystem::discard(list);

    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(outcome.way, DiscardOutcome::Way::Trashed);
    QVERIFY(!QFile::exists(list));
    QCOMPARE(fileBytes(home.trashedFile(QStringLiteral("予定 1.txt"))), QByteArray("a\r\n"));
    // The note the file manager puts it back by: the whole path, its bytes percent-encoded.
    const Note note = readNote(home.trashInfo(QStringLiteral("予定 1.txt")));
    QCOMPARE(note.header, QByteArray("[Trash Info]"));
    QCOMPARE(note.path, native(root.path()).toPercentEncoding("/") + "/%E4%BA%88%E5%AE%9A%201.txt");
    QCOMPARE(QUrl::fromPercentEncoding(note.path), list);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"))
                 .match(QString::fromLatin1(note.deletionDate))
                 .hasMatch(),
             note.deletionDate.constData());
    const QDateTime deleted = QDateTime::fromString(QString::fromLatin1(note.deletionDate),
                                                    QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    QVERIFY2(before <= deleted && deleted <= after, note.deletionDate.constData());
    QCOMPARE(note.lineCount, 4); // three lines, each ended
    // Made private on first use: only the user looks through what he threw away.
    for (const char *folder : {"/Trash", "/Trash/files", "/Trash/info"})
        QCOMPARE(linkStatus(home.dataFolder() + folder)->st_mode & 07777, mode_t(0700));
}

void TestTrash::nameTakenInTheTrashGetsANumber()
{
    QTemporaryDir root;
    const PrivateHome home(root.filePath(QStringLiteral("home")));
    // One name taken by a file without its note, the next by a note without its file: neither is
    // written over.
    QVERIFY(QDir().mkpath(home.trashedFile(QString())));
    QVERIFY(QDir().mkpath(QFileInfo(home.trashInfo(QStringLiteral("x"))).path()));
    QVERIFY(putBytes(home.trashedFile(QStringLiteral("予定.txt")), "older\r\n"));
    QVERIFY(putBytes(home.trashInfo(QStringLiteral("予定.2.txt")), "[Trash Info]\n"));
    const QString list = root.filePath(QStringLiteral("予定.txt"));
    QVERIFY(putBytes(list, "newer\r\n"));

    QCOMPARE(FileSystem::discard(list).way, DiscardOutcome::Way::Trashed);

    QCOMPARE(fileBytes(home.trashedFile(QStringLiteral("予定.3.txt"))), QByteArray("newer\r\n"));
    QCOMPARE(QUrl::fromPercentEncoding(readNote(home.trashInfo(QStringLiteral("予定.3.txt"))).path),
             list);
    QCOMPARE(fileBytes(home.trashedFile(QStringLiteral("予定.txt"))), QByteArray("older\r\n"));
    QCOMPARE(fileBytes(home.trashInfo(QStringLiteral("予定.2.txt"))), QByteArray("[Trash Info]\n"));
    QVERIFY(!QFile::exists(home.trashInfo(QStringLiteral("予定.txt"))));
}

// A list reached through a link: the link goes to the trash and what it points to stays.
void TestTrash::symbolicLinkIsTrashedAsTheLink()
{
    QTemporaryDir root;
    const PrivateHome home(root.filePath(QStringLiteral("home")));
    const QString target = root.filePath(QStringLiteral("real.txt"));
    const QString link = root.filePath(QStringLiteral("yotei.txt"));
    QVERIFY(putBytes(target, "a\r\n"));
    QVERIFY(makeLink(target, link));

    QCOMPARE(FileSystem::discard(link).way, DiscardOutcome::Way::Trashed);

    QVERIFY(!linkStatus(link));
    const QString trashed = home.trashedFile(QStringLiteral("yotei.txt"));
    QVERIFY(linkStatus(trashed) && S_ISLNK(linkStatus(trashed)->st_mode));
    QCOMPARE(QFile::symLinkTarget(trashed), target);
    QCOMPARE(fileBytes(target), QByteArray("a\r\n"));
    QCOMPARE(QUrl::fromPercentEncoding(readNote(home.trashInfo(QStringLiteral("yotei.txt"))).path),
             link);
}

// Killed between the two steps, the trash holds a complete note and the list is still in place.
void TestTrash::noteIsCompleteBeforeTheFileMoves()
{
    QTemporaryDir root;
    const PrivateHome home(root.filePath(QStringLiteral("home")));
    const QString list = root.filePath(QStringLiteral("list.txt"));
    QVERIFY(putBytes(list, "a\r\n"));
    QStringList seen;
    Trash::setBeforeMoveHookForTests([&](const QString &infoPath) {
        const Note note = readNote(infoPath);
        seen << infoPath << QUrl::fromPercentEncoding(note.path)
             << QString::number(note.deletionDate.size()) << QString::number(note.lineCount)
             << QString::number(QFile::exists(list))
             << QString::number(QFile::exists(home.trashedFile(QStringLiteral("list.txt"))));
    });
    const auto unhook = qScopeGuard([] { Trash::setBeforeMoveHookForTests({}); });

    QCOMPARE(FileSystem::discard(list).way, DiscardOutcome::Way::Trashed);

    QCOMPARE(seen,
             (QStringList{home.trashInfo(QStringLiteral("list.txt")), list, "19", "4", "1", "0"}));
}

// The note, and its name in the folder, reach the disk before the file is renamed: a power loss
// never leaves a trashed file whose note is empty or missing. Watched under strace, since only
// the order of the calls shows it.
void TestTrash::noteIsSyncedBeforeTheFileMoves()
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("needs strace");
    QTemporaryDir root;
    const PrivateHome home(root.filePath(QStringLiteral("home")));
    const QString list = root.filePath(QStringLiteral("list.txt"));
    QVERIFY(putBytes(list, "a\r\n"));
    const QString log = root.filePath(QStringLiteral("calls.log"));

    ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    QProcess tracer;
    tracer.setReadChannel(QProcess::StandardError); // where strace says it is attached
    tracer.start(strace, {"-y", "-e", "trace=openat,write,fsync,rename,renameat,renameat2", "-o",
                          log, "-p", QString::number(::getpid())});
    QVERIFY(tracer.waitForStarted());
    QByteArray said;
    while (!said.contains("attached") && tracer.waitForReadyRead(10000))
        said += tracer.readAll();
    if (!said.contains("attached")) {
        tracer.kill();
        tracer.waitForFinished();
        QSKIP(qPrintable("strace could not watch the test: " + QString::fromLocal8Bit(said)));
    }

    const DiscardOutcome outcome = FileSystem::discard(list);

    tracer.terminate();
    QVERIFY(tracer.waitForFinished(10000));
    QCOMPARE(outcome.way, DiscardOutcome::Way::Trashed);
    const QList<QByteArray> calls = fileBytes(log).split('\n');
    const auto firstCall = [&calls](const QByteArray &start, const QByteArray &part) {
        for (qsizetype i = 0; i < calls.size(); ++i)
            if (calls[i].startsWith(start) && calls[i].contains(part))
                return int(i);
        return -1;
    };
    const QByteArray note = "/info/list.txt.trashinfo>";
    const int written = firstCall("write(", note);
    const int noteSynced = firstCall("fsync(", note);
    const int folderSynced = firstCall("fsync(", "/Trash/info>");
    const int moved = firstCall("rename", "/Trash/files/list.txt");
    const QByteArray all = fileBytes(log);
    QVERIFY2(written >= 0 && noteSynced > written, all.constData());
    QVERIFY2(folderSynced > noteSynced && moved > folderSynced, all.constData());
}

void TestTrash::withoutTrashTheFileIsDeleted_data()
{
    QTest::addColumn<QString>("dataFolder"); // under the temporary root
    QTest::newRow("no data folder") << "home/.local/share";
    QTest::newRow("data folder is a file") << "blocker/share";
}

void TestTrash::withoutTrashTheFileIsDeleted()
{
    QFETCH(QString, dataFolder);
    QTemporaryDir root;
    const PrivateHome home(root.filePath(QStringLiteral("home")));
    QVERIFY(QDir(home.dataFolder()).removeRecursively());
    QVERIFY(putBytes(root.filePath(QStringLiteral("blocker")), ""));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(dataFolder)));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("work")));
    const CurrentFolder cwd(root.filePath(QStringLiteral("work")));
    const QString list = root.filePath(QStringLiteral("list.txt"));
    QVERIFY(putBytes(list, "a\r\n"));

    const DiscardOutcome outcome = FileSystem::discard(list);

    QCOMPARE(outcome.way, DiscardOutcome::Way::DeletedForGood);
    QVERIFY(!QFile::exists(list));
    // Nothing made up to stand in for a trash, here or where the program was started from.
    QCOMPARE(QDir(root.filePath(QStringLiteral("work")))
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
    QVERIFY(!QFileInfo::exists(root.filePath(dataFolder)));
}

void TestTrash::fileTheTrashRefusesIsDeletedForGood_data()
{
    addRows(blockedRows());
}

// The list is gone all the same, as the user asked, but he is told it is not in the trash, and
// no note is left for a file that is not there.
void TestTrash::fileTheTrashRefusesIsDeletedForGood()
{
    QFETCH(BlockedRow, row);
    QTemporaryDir root;
    const PrivateHome home(root.filePath(QStringLiteral("home")));
    // Open to the unprivileged user who deletes: the way to the data folder and the list's folder.
    for (const QString &folder :
         {root.path(), root.filePath("home"), root.filePath("home/.local"), home.dataFolder()})
        QVERIFY(::chmod(native(folder).constData(), 0777) == 0);
    QVERIFY(makeFolder(root.filePath(QStringLiteral("lists")), 0777));
    const QString list = root.filePath(QStringLiteral("lists/予定.txt"));
    QVERIFY(putBytes(list, "a\r\n"));
    QVERIFY(row.block(home.dataFolder()));
    const auto writable = qScopeGuard([&] {
        for (const char *folder : {"", "/Trash/files", "/Trash/info"})
            ::chmod(native(home.dataFolder() + folder).constData(), 0700);
    });

    const auto deleted = [&list] {
        return FileSystem::discard(list).way == DiscardOutcome::Way::DeletedForGood &&
               !QFileInfo::exists(list);
    };
    if (row.unprivileged) {
        const std::optional<bool> result = runUnprivileged(deleted);
        if (!result)
            QSKIP("could not run as an unprivileged user");
        QVERIFY(*result);
    } else {
        QVERIFY(deleted());
    }
    QVERIFY(!QFileInfo::exists(list));
    QCOMPARE(placesOf(root.path(), QStringLiteral("予定*")), QStringList());
}

void TestTrash::otherDiskUsesTheTrashAtItsTop_data()
{
    addRows(topRows());
}

// A file on another disk than the data folder cannot be renamed into the home trash; the trash at
// its disk's top takes it where one is safe to use, and where none is it is deleted for good.
void TestTrash::otherDiskUsesTheTrashAtItsTop()
{
    QFETCH(TopRow, row);
    QTemporaryDir root;
    const PrivateHome home(root.filePath(QStringLiteral("home")));
    const QString disk = root.filePath(QStringLiteral("disk"));
    const SecondDisk second(disk);
    if (!second.mounted())
        QSKIP("no second disk: mounting a tmpfs needs root");
    QVERIFY(row.prepare(disk));
    QVERIFY(QDir().mkpath(disk + "/sub"));
    // Named through a link from the first disk: the disk it really lies on counts.
    QVERIFY(makeLink(disk + "/sub", root.filePath(QStringLiteral("ondisk"))));
    const QString list = root.filePath(QStringLiteral("ondisk/予定 1.txt"));
    QVERIFY(putBytes(list, "a\r\n"));

    const DiscardOutcome outcome = FileSystem::discard(list);

    QVERIFY(!QFileInfo::exists(list));
    const QString trash = QString(row.trash).replace(QStringLiteral("{uid}"), uidText());
    if (trash.isEmpty()) {
        QCOMPARE(outcome.way, DiscardOutcome::Way::DeletedForGood);
        QCOMPARE(placesOf(root.path(), QStringLiteral("予定*")), QStringList());
        return;
    }
    QCOMPARE(outcome.way, DiscardOutcome::Way::Trashed);
    QCOMPARE(placesOf(root.path(), QStringLiteral("予定*")),
             (QStringList{"disk/" + trash + "/files/予定 1.txt",
                          "disk/" + trash + "/info/予定 1.txt.trashinfo"}));
    QCOMPARE(fileBytes(disk + '/' + trash + "/files/予定 1.txt"), QByteArray("a\r\n"));
    const std::optional<struct stat> folder = linkStatus(disk + '/' + trash);
    QVERIFY(folder && S_ISDIR(folder->st_mode));
    QCOMPARE(folder->st_mode & 07777, mode_t(0700));
    QCOMPARE(folder->st_uid, ::geteuid());
    // At a disk's top the note names the file from the top, so that it still holds when the disk
    // is mounted elsewhere; in the home trash it names the whole path.
    const QByteArray recorded = readNote(disk + '/' + trash + "/info/予定 1.txt.trashinfo").path;
    if (trash.startsWith(QStringLiteral("share/")))
        QCOMPARE(QUrl::fromPercentEncoding(recorded), list);
    else
        QCOMPARE(recorded, QByteArray("sub/%E4%BA%88%E5%AE%9A%201.txt"));
}

// A file gone before it could be trashed is no success: the user reads the system's reason.
void TestTrash::missingFileIsReported()
{
    QTemporaryDir root;
    const PrivateHome home(root.filePath(QStringLiteral("home")));
    const QString list = root.filePath(QStringLiteral("gone.txt"));

    const DiscardOutcome outcome = FileSystem::discard(list);

    QCOMPARE(outcome.way, DiscardOutcome::Way::Failed);
    QCOMPARE(outcome.reason, list + QStringLiteral("\r\nファイルまたはフォルダが見つかりません。"));
    QCOMPARE(placesOf(root.path(), QStringLiteral("gone*")), QStringList());
}

QTEST_MAIN(TestTrash)
#include "tst_trash.moc"
