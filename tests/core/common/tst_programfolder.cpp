/*
 * Tests ProgramFolder::locate. It takes the binary's folder and a data path and returns the folder
 * the lists are kept in. A writable folder of the running user's own, like a fresh temporary
 * directory, is used as it is, and the data path is then not created. System folders, even when
 * root runs the test, and a folder owned by another user, even one writable by all, give the data
 * path instead, which locate creates. runningBinaryFolder must agree with the folder Qt reports.
 */
#include "core/common/ProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestProgramFolder : public QObject
{
    Q_OBJECT

private slots:
    void listsStayBesideAnOwnWritableCopy();
    void systemFoldersAreNeverUsed_data();
    void systemFoldersAreNeverUsed();
    void someoneElsesFolderIsNotUsed();
    void binaryFolderIsKnownBeforeTheApplication();
};

void TestProgramFolder::listsStayBesideAnOwnWritableCopy()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString data = root.filePath("data");
    // cleanPath keeps the comparison from depending on how the temporary path is spelled.
    QCOMPARE(ProgramFolder::locate(root.path(), data).path(), QDir::cleanPath(root.path()));
    // Choosing the binary's folder must not create the data folder.
    QVERIFY(!QFileInfo::exists(data));
}

void TestProgramFolder::systemFoldersAreNeverUsed_data()
{
    QTest::addColumn<QString>("binaryDir");
    // Whether root, who may write there, runs the test or not: the answer is the same.
    QTest::newRow("/usr/bin") << "/usr/bin";
    QTest::newRow("/usr itself") << "/usr";
    QTest::newRow("/opt") << "/opt";
    QTest::newRow("a link into /usr") << "/bin";
}

void TestProgramFolder::systemFoldersAreNeverUsed()
{
    QFETCH(QString, binaryDir);
    // The rows name real system paths; one that is absent here is skipped rather than failed.
    if (!QFileInfo(binaryDir).isDir())
        QSKIP("no such folder here");
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString data = root.filePath("share/zumok");
    QCOMPARE(ProgramFolder::locate(binaryDir, data).path(), data);
    // locate creates the data path, including its intermediate share folder.
    QVERIFY(QFileInfo(data).isDir());
}

void TestProgramFolder::someoneElsesFolderIsNotUsed()
{
    if (::geteuid() != 0)
        QSKIP("only root can hand a folder to another user");
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString theirs = root.filePath("theirs");
    QVERIFY(QDir().mkpath(theirs));
    constexpr uid_t nobody = 65534;
    QVERIFY(::chown(QFile::encodeName(theirs).constData(), nobody, nobody) == 0);
    // The folder is writable by everyone, so only its owner can make locate turn it down.
    QVERIFY(QFile::setPermissions(theirs, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::WriteOther |
                                              QFile::ExeOther));
    const QString data = root.filePath("data");
    QCOMPARE(ProgramFolder::locate(theirs, data).path(), data);
}

// The program locates its folder before Qt's application exists; it must be the folder Qt names
// once it does, or the lists would be looked for elsewhere.
void TestProgramFolder::binaryFolderIsKnownBeforeTheApplication()
{
    QCOMPARE(ProgramFolder::runningBinaryFolder(), QCoreApplication::applicationDirPath());
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
