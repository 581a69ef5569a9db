/*
 * Tests ListFileDialog against FakeUserDialogs, which records every file-dialog request and
 * returns queued paths. It returns an empty path when none is queued. One test follows an open, a
 * cancelled save and a save, and checks each recorded request's title, filter, suffix and offered
 * last choice. The other checks the static withDefaultSuffix on its own.
 */
#include "FakeUserDialogs.h"
#include "gui/lists/ListFileDialog.h"

#include <QTest>

class TestListFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void requestCarriesTitleFilterAndLastChoice();
    void defaultSuffix_data();
    void defaultSuffix();
};

void TestListFileDialog::requestCarriesTitleFilterAndLastChoice()
{
    FakeUserDialogs dialogs;
    ListFileDialog dialog(dialogs);

    dialogs.queueFile("/data/first");
    // The queued path has no extension, so ".txt" is added before it is returned and remembered.
    QCOMPARE(dialog.chooseToOpen(), QString("/data/first.txt"));
    dialog.setTitle("リストを保存");
    QCOMPARE(dialog.chooseToSave(), QString()); // cancelled
    dialogs.queueFile("/data/second.txt");
    QCOMPARE(dialog.chooseToSave(), QString("/data/second.txt"));

    // The first request offers no last choice yet.
    const FileDialogRequest first{FileDialogRequest::Mode::Open, "リストを開く",
                                  "テキストファイル(*.txt)", "txt", ""};
    QCOMPARE(dialogs.fileDialogs.at(0), first);
    // A cancelled dialog keeps the last choice on offer; the title stays until changed.
    const FileDialogRequest afterCancel{FileDialogRequest::Mode::Save, "リストを保存",
                                        "テキストファイル(*.txt)", "txt", "/data/first.txt"};
    QCOMPARE(dialogs.fileDialogs.at(1), afterCancel);
    QCOMPARE(dialogs.fileDialogs.at(2), afterCancel);
    QCOMPARE(dialog.lastPath(), QString("/data/second.txt"));
}

void TestListFileDialog::defaultSuffix_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");

    // ".txt" is added only when the file's own name has no extension. A dot in a folder name does
    // not count, any existing extension is kept in its own case, and an empty path stays empty.
    QTest::newRow("no extension") << "/a/list"
                                  << "/a/list.txt";
    QTest::newRow("dot in a folder name only") << "/a.b/list"
                                               << "/a.b/list.txt";
    QTest::newRow("capital TXT kept") << "/a/list.TXT"
                                      << "/a/list.TXT";
    QTest::newRow("other extension kept") << "/a/list.csv"
                                          << "/a/list.csv";
    QTest::newRow("cancelled stays empty") << ""
                                           << "";
}

void TestListFileDialog::defaultSuffix()
{
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    QCOMPARE(ListFileDialog::withDefaultSuffix(chosen), expected);
}

// Runs without creating an application object.
QTEST_APPLESS_MAIN(TestListFileDialog)
#include "tst_listfiledialog.moc"
