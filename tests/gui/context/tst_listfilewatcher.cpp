#include "GuiFixture.h"
#include "TestFiles.h"
#include "TestRows.h"
#include "core/menu/MenuName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

const QString changedStatus =
    QStringLiteral("「yotei.txt」が他のプログラムによって変更されました。");

// Whether the status says the file changed within the time a change takes to be seen.
bool changeShown(const Form1 &window)
{
    return QTest::qWaitFor([&] { return window.status() == changedStatus; }, 5000);
}

// Long enough for a change to have been seen, had it been taken for one.
void letChangesSettle()
{
    QTest::qWait(600);
}

bool replaceByRename(const QString &path, const QByteArray &bytes)
{
    const QString fresh = path + QStringLiteral(".partial");
    return putBytes(fresh, bytes) && std::rename(QFile::encodeName(fresh).constData(),
                                                 QFile::encodeName(path).constData()) == 0;
}

struct ChangeRow
{
    QString name;
    // What another program does to the list's file; called again for a second change.
    std::function<bool(const QString &path, int round)> change;
    int rounds = 1;
};

QList<ChangeRow> changeRows()
{
    const auto bytesFor = [](int round) { return QByteArray("other") + QByteArray(round, '!'); };
    return {
        {"rewritten in place, twice",
         [=](const QString &path, int round) { return putBytes(path, bytesFor(round)); }, 2},
        // The file's own watch goes with the file a rename replaces.
        {"replaced by rename, then rewritten in place",
         [=](const QString &path, int round) {
             return round == 1 ? replaceByRename(path, bytesFor(round))
                               : putBytes(path, bytesFor(round));
         },
         2},
        {"removed", [](const QString &path, int) { return QFile::remove(path); }, 1},
    };
}

} // namespace

Q_DECLARE_METATYPE(ChangeRow)

class TestListFileWatcher : public QObject
{
    Q_OBJECT

private slots:
    void changeByAnotherProgramShown_data() { addRows(changeRows()); }
    void changeByAnotherProgramShown();
    void ownSavesAndOtherFilesNotShown();
    void fileNoLongerTheListsNotShown();
    void linkReplacedByAFileIsAChange();
};

void TestListFileWatcher::changeByAnotherProgramShown()
{
    QFETCH(ChangeRow, row);
    GuiFixture fx;
    fx.writeFile("yotei.txt", "a\r\n");
    QVERIFY(fx.start());

    for (int round = 1; round <= row.rounds; ++round) {
        fx.window->setStatus(QString());
        QVERIFY(row.change(fx.pathOf("yotei.txt"), round));
        QVERIFY2(changeShown(*fx.window), qPrintable(QString::number(round)));
    }
}

void TestListFileWatcher::ownSavesAndOtherFilesNotShown()
{
    GuiFixture fx;
    fx.writeFile("yotei.txt", "a\r\n");
    QVERIFY(fx.start());
    fx.window->schedule().addAtEnd(QStringLiteral("い"));

    fx.trigger(MenuName::uwagakih);
    fx.writeFile("2026年12月20日.txt", "b\r\n");
    letChangesSettle();

    QCOMPARE(fx.window->status(), QString("リストを上書き保存しました。"));
    QVERIFY(fx.dialogs.messages.isEmpty());
    // Still watching, and from what the save wrote.
    fx.writeFile("yotei.txt", "a\r\n");
    QVERIFY(changeShown(*fx.window));
}

void TestListFileWatcher::fileNoLongerTheListsNotShown()
{
    GuiFixture fx;
    fx.writeFile("yotei.txt", "a\r\n");
    QVERIFY(fx.start());
    // 新規作成: the list is given up, its file kept.
    fx.dialogs.queueAnswer(MessageButton::Yes);
    fx.dialogs.queueAnswer(MessageButton::No);
    fx.trigger(MenuName::sinki);
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::newList());
    const QString status = fx.window->status();

    fx.writeFile("yotei.txt", "other\r\n");
    letChangesSettle();

    QCOMPARE(fx.window->status(), status);
}

QTEST_MAIN(TestListFileWatcher)
#include "tst_listfilewatcher.moc"

// A list reached through a symbolic link, and the link replaced by a file of its own (as an
// editor's in-place edit or a sync tool does it): the name now names another file, which is
// shown as a change and asked about before a save writes over it.
void TestListFileWatcher::linkReplacedByAFileIsAChange()
{
    GuiFixture fx;
    const QString target = fx.root.filePath(QStringLiteral("lists/yotei.txt"));
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QVERIFY(putBytes(target, "a\r\n\r\n"));
    QVERIFY(QFile::link(target, fx.pathOf("yotei.txt")));
    QVERIFY(fx.start());
    fx.window->schedule().addAtEnd(QStringLiteral("milk"));

    const QByteArray theirs("a\r\nphone\r\n\r\n");
    QVERIFY(replaceByRename(fx.pathOf("yotei.txt"), theirs));
    QVERIFY(changeShown(*fx.window));

    fx.dialogs.queueAnswer(MessageButton::No);
    fx.trigger(MenuName::uwagakih);
    QCOMPARE(fx.dialogs.messages.size(), 1);
    QCOMPARE(fx.dialogs.messages.first().title, QStringLiteral("上書きの確認"));
    QCOMPARE(fileBytes(fx.pathOf("yotei.txt")), theirs);
    QCOMPARE(fileBytes(target), QByteArray("a\r\n\r\n"));
}
