#include "PrivateHome.h"
#include "TestFiles.h"
#include "core/lists/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>

// The process's current folder for the length of a test.
struct CurrentFolder
{
    QString saved = QDir::currentPath();
    explicit CurrentFolder(const QString &path) { QDir::setCurrent(path); }
    ~CurrentFolder() { QDir::setCurrent(saved); }
};

class TestTrash : public QObject
{
    Q_OBJECT

private slots:
    void deletedFileGoesToTheTrash();
    void withoutTrashTheFileIsDeleted_data();
    void withoutTrashTheFileIsDeleted();
};

void TestTrash::deletedFileGoesToTheTrash()
{
    QTemporaryDir root;
    const PrivateHome home(root.filePath(QStringLiteral("home")));
    const QString list = root.filePath(QStringLiteral("予定.txt"));
    QVERIFY(putBytes(list, "a\r\n"));

    const FileOutcome outcome = FileSystem::discard(list);

    QVERIFY2(outcome.ok, qPrintable(outcome.reason));
    QVERIFY(!QFile::exists(list));
    QCOMPARE(fileBytes(home.trashedFile(QStringLiteral("予定.txt"))), QByteArray("a\r\n"));
    // The note the file manager puts it back by.
    const QByteArray info = fileBytes(home.trashInfo(QStringLiteral("予定.txt")));
    const QList<QByteArray> lines = info.split('\n');
    const auto path = std::find_if(lines.cbegin(), lines.cend(),
                                   [](const QByteArray &line) { return line.startsWith("Path="); });
    QVERIFY2(path != lines.cend(), info.data());
    QCOMPARE(QUrl::fromPercentEncoding(path->mid(5)), list);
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

    const FileOutcome outcome = FileSystem::discard(list);

    QVERIFY2(outcome.ok, qPrintable(outcome.reason));
    QVERIFY(!QFile::exists(list));
    // Nothing made up to stand in for a trash, here or where the program was started from.
    QCOMPARE(QDir(root.filePath(QStringLiteral("work")))
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
    QVERIFY(!QFileInfo::exists(root.filePath(dataFolder)));
}

QTEST_MAIN(TestTrash)
#include "tst_trash.moc"
