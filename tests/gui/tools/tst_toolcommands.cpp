/*
 * Exercises the main window's tool commands reached through the menu: random pick, item count and
 * the memo editor. Each test starts a GuiFixture, fills the schedule with fillSchedule, fires a
 * menu entry with fx.trigger and then checks three things: the boxes recorded in fx.dialogs, the
 * status text, and the schedule's active and pending items. The compact option decides whether a
 * result shows in a message box or on the status line. Random draws come from fx.random, scripted
 * per row so each pick is known in advance.
 */
#include "GuiFixture.h"
#include "ListTestHelpers.h"
#include "core/menu/MenuName.h"
#include "gui/tools/MemoWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

using namespace ListTestHelpers;

namespace {

// Builds the request expected from a box whose only button, Ok, is also its default, so a test can
// compare the whole recorded list of boxes at once.
MessageRequest box(const QString &title, const QString &text, MessageIcon icon)
{
    return {title, text, icon, MessageButton::Ok, MessageButton::Ok};
}

const QString pickTitle = QStringLiteral("ランダム選出");
const QString opened = QStringLiteral("メモエディタを開きました。");
const QString alreadyOpen = QStringLiteral("メモエディタは既に開かれています。");
const QString closed = QStringLiteral("メモエディタを閉じました。");

// The memo editor's close box: the close request comes from the window system, unlike the
// program's own close() at shutdown.
void pressCloseBox(MemoWindow *memo)
{
    QCloseEvent request;
    // Flagging the event as spontaneous makes it look like the window system's request, and notify
    // delivers it at once, so the very next line already sees the editor hidden.
    QSpontaneKeyEvent::setSpontaneous(&request);
    QCoreApplication::instance()->notify(memo, &request);
}

} // namespace

class TestToolCommands : public QObject
{
    Q_OBJECT

private slots:
    void randomPick_data();
    void randomPick();
    void randomPickRefuses_data();
    void randomPickRefuses();
    void count_data();
    void count();
    void memoEditorHidesAndReopens();
    void memoEditsReachSavedList();
    void memoEditorKeepsBoxAboveStatusBar();
    void shutdownEndsEditorWithoutSaving();
};

void TestToolCommands::randomPick_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("activeAfter");

    const QStringList one{"B"};
    // The rows place pending items first and the active item last, each owning an equal share of
    // r: with two candidates, r below 0.5 lands on B and 0.5 or above on A.
    QTest::newRow("two candidates, first half: the pending item") << "A" << one << 0.0 << "B"
                                                                  << "A";
    QTest::newRow("two candidates, just below a half") << "A" << one << 0.4999 << "B"
                                                       << "A";
    QTest::newRow("two candidates, second half: the active item") << "A" << one << 0.5 << "A"
                                                                  << "A";
    QTest::newRow("highest r") << "A" << one << 0.9999 << "A"
                               << "A";
    // The first pending item becomes active first; three candidates remain.
    const QStringList three{"B", "C", "D"};
    QTest::newRow("no active item, first third") << "" << three << 0.0 << "C"
                                                 << "B";
    // With no active item B is promoted first, leaving C, D and B as candidates; 0.34 × 3 = 1.02
    // falls in the second share, D, and 0.67 × 3 = 2.01 in the third, the promoted B.
    QTest::newRow("no active item, second third") << "" << three << 0.34 << "D"
                                                  << "B";
    QTest::newRow("no active item, last third: the new active item") << "" << three << 0.67 << "B"
                                                                     << "B";
    QTest::newRow("active item of spaces counts") << "  " << one << 0.75 << "  "
                                                  << "  ";
}

void TestToolCommands::randomPick()
{
    QFETCH(QString, active);
    QFETCH(QStringList, pending);
    QFETCH(double, r);
    QFETCH(QString, picked);
    QFETCH(QString, activeAfter);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    // A single scripted value; the pick must consume exactly that one, which the check that none
    // is left confirms.
    fx.random.setValues({r});
    fillSchedule(window, active, pending);
    QString statusWithBox;
    // Records the status text at the moment the box opens, showing it is set before the box
    // appears.
    fx.dialogs.onShow = [&] { statusWithBox = window.status(); };

    fx.trigger(MenuName::rand);

    QCOMPARE(fx.random.left(), 0);
    QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{box(pickTitle, picked, MessageIcon::None)});
    QCOMPARE(statusWithBox, "ランダム選出完了");
    // Only the promotion of the first pending item, when there was no active one, changes the
    // lists; the pick itself leaves them as they were.
    QCOMPARE(window.schedule().active(), activeAfter);
    // Nothing else moves and nothing is selected.
    QCOMPARE(window.schedule().pending()->texts(), active.isEmpty() ? pending.mid(1) : pending);
    QVERIFY(!pendingList(window)->selectionModel()->hasSelection());
}

void TestToolCommands::randomPickRefuses_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QString>("text");

    const QString none = QStringLiteral("選出する項目がありません。");
    const QString onlyOne = QStringLiteral("選出する項目が１つしかありません。");
    QTest::newRow("empty") << "" << QStringList() << false << none;
    QTest::newRow("active item alone") << "A" << QStringList() << false << onlyOne;
    // Promotion would leave only one candidate, so the command refuses with the same text as for
    // an active item alone.
    QTest::newRow("one pending item, no active item") << "" << QStringList{"B"} << false << onlyOne;
    QTest::newRow("compact, empty") << "" << QStringList() << true << none;
    QTest::newRow("compact, one pending item") << "" << QStringList{"B"} << true << onlyOne;
}

void TestToolCommands::randomPickRefuses()
{
    QFETCH(QString, active);
    QFETCH(QStringList, pending);
    QFETCH(bool, compact);
    QFETCH(QString, text);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fx.random.setValues({0.0});
    fillSchedule(window, active, pending);
    window.options().setCompact(compact);
    window.setStatus("before");

    fx.trigger(MenuName::rand);

    // The random value is left untouched: a refusal is decided before any draw.
    QCOMPARE(fx.random.left(), 1);
    // In compact mode the refusal comes as an error box and the status keeps its earlier text;
    // otherwise there is no box and the refusal text goes to the status line.
    QCOMPARE(fx.dialogs.messages,
             compact ? QList<MessageRequest>{box(pickTitle, text, MessageIcon::Critical)}
                     : QList<MessageRequest>());
    QCOMPARE(window.status(), compact ? "before" : text);
    // A lone pending item is not promoted.
    QCOMPARE(window.schedule().active(), active);
    QCOMPARE(window.schedule().pending()->texts(), pending);
}

void TestToolCommands::count_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "" << QStringList() << false << "0項目";
    QTest::newRow("active item of spaces counts") << "  " << QStringList() << false << "1項目";
    QTest::newRow("no active item") << "" << QStringList{"a", "b"} << false << "2項目";
    QTest::newRow("active and pending")
        << "x" << QStringList{"a", "b", "c", "d"} << false << "5項目";
    QTest::newRow("compact") << "x" << QStringList{"a"} << true << "2項目";
}

void TestToolCommands::count()
{
    QFETCH(QString, active);
    QFETCH(QStringList, pending);
    QFETCH(bool, compact);
    QFETCH(QString, text);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fillSchedule(window, active, pending);
    window.options().setCompact(compact);

    fx.trigger(MenuName::kaunto);

    QCOMPARE(fx.dialogs.messages, compact ? QList<MessageRequest>{box("予定の数をカウント", text,
                                                                      MessageIcon::Information)}
                                          : QList<MessageRequest>());
    // Compact mode leaves the status at the in-progress text and puts the count in an information
    // box instead.
    QCOMPARE(window.status(), compact ? "項目数カウント中..." : text);
    QCOMPARE(window.schedule().active(), active);
    QCOMPARE(window.schedule().pending()->texts(), pending);
}

void TestToolCommands::memoEditorHidesAndReopens()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    MemoWindow *memo = memoWindow(window);
    QVERIFY(!memo->isVisible());
    QCOMPARE(memo->windowTitle(), "ZUMok -メモエディタ-");
    QCOMPARE(memo->statusBar()->findChild<QLabel *>("StatusBar1Panel")->text(),
             "メモは、リストと共に保存されます。エディタを閉じても内容は保たれます。");

    fx.trigger(MenuName::freememo);
    QVERIFY(memo->isVisible());
    QCOMPARE(window.status(), opened);
    // A fixed placement, checked after reopening, shows that the same editor comes back where it
    // was left.
    memo->setGeometry(QRect(QPoint(40, 50), QSize(300, 200)));
    const QRect placed = memo->geometry();
    QTest::keyClicks(memo->textBox(), "first");
    QTest::keyClick(memo->textBox(), Qt::Key_Return);
    QTest::keyClicks(memo->textBox(), "second");

    // Using the entry again while the editor is shown only reports that it is already open.
    fx.trigger(MenuName::freememo);
    QVERIFY(memo->isVisible());
    QCOMPARE(window.status(), alreadyOpen);

    pressCloseBox(memo);
    QVERIFY(!memo->isVisible());
    QCOMPARE(window.status(), closed);
    // The stored memo separates lines with CR LF, while the editor shows plain LF on reopening.
    QCOMPARE(window.schedule().memo(), "first\r\nsecond");

    fx.trigger(MenuName::freememo);
    QVERIFY(memo->isVisible());
    QCOMPARE(window.status(), opened);
    QCOMPARE(memo->textBox()->toPlainText(), "first\nsecond");
    QCOMPARE(memo->geometry(), placed);
    QCOMPARE(fx.dialogs.messages.size(), 0);
}

void TestToolCommands::memoEditsReachSavedList()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    setAssistLevel(window, AssistLevel::Low);
    MemoWindow *memo = memoWindow(window);
    fillSchedule(window, "item", {});
    fx.trigger(MenuName::freememo);
    // As the input method commits it.
    memo->textBox()->insertPlainText("メモ");
    // Two Returns leave an empty line, which the written file must keep between the memo's lines.
    QTest::keyClick(memo->textBox(), Qt::Key_Return);
    QTest::keyClick(memo->textBox(), Qt::Key_Return);
    QTest::keyClicks(memo->textBox(), "end");

    // Saved with the editor open: what it shows is what is written.
    fx.dialogs.queueFile(fx.pathOf("open.txt"));
    // The file queued above answers the save dialog; the window must be active before the Ctrl+H
    // shortcut reaches it.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_H, Qt::ControlModifier);
    // The list's item comes first, then an empty line, the /memo marker and the memo's lines, each
    // ended by CR LF and encoded as code page 932.
    QCOMPARE(fx.readFile("open.txt"), cp932("item\r\n\r\n/memo\r\nメモ\r\n\r\nend\r\n"));

    // And after the editor was closed.
    pressCloseBox(memo);
    fx.dialogs.queueFile(fx.pathOf("closed.txt"));
    fx.trigger(MenuName::hozon);
    // Saving again through the menu after the editor was closed gives the same bytes, so closing
    // the editor loses none of the memo.
    QCOMPARE(fx.readFile("closed.txt"), fx.readFile("open.txt"));
    // Both queued file names were used: each save asked for a file exactly once.
    QCOMPARE(fx.dialogs.pendingAnswers(), 0);
}

void TestToolCommands::memoEditorKeepsBoxAboveStatusBar()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    MemoWindow *memo = memoWindow(*fx.window);
    fx.trigger(MenuName::freememo);
    QPlainTextEdit *box = memo->textBox();
    QStatusBar *bar = memo->statusBar();

    memo->resize(320, 240);
    // The text box fills the width and everything above the status bar, which ends on the window's
    // last pixel row, 239 for a height of 240.
    QCOMPARE(box->geometry(), QRect(0, 0, 320, 240 - bar->height()));
    QCOMPARE(bar->geometry().bottom(), 239);
    const int boxHeight = box->height();

    // Shorter than the status bar: the box keeps its height, the width still follows.
    memo->resize(200, 5);
    QCOMPARE(memo->height(), 5);
    QVERIFY(bar->height() > 5);
    // At a height of 5 the space above the bar would be negative, so the box keeps the height it
    // had at 240 while only its width becomes 200.
    QCOMPARE(box->geometry(), QRect(0, 0, 200, boxHeight));

    memo->resize(320, 240);
    QCOMPARE(box->geometry(), QRect(0, 0, 320, boxHeight));
}

void TestToolCommands::shutdownEndsEditorWithoutSaving()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fx.writeFile("yotei.txt", "old\r\n");
    fillSchedule(window, "item", {}, "memo");
    window.schedule().setIdentity(ListIdentity::yotei());
    fx.trigger(MenuName::freememo);

    // Closing with the editor open must succeed; afterwards the editor is hidden, the file keeps
    // its old bytes and the program folder holds no other file.
    QVERIFY(window.close());

    QVERIFY(!memoWindow(window)->isVisible());
    QCOMPARE(fx.readFile("yotei.txt"), QByteArray("old\r\n"));
    QCOMPARE(QDir(fx.programFolder()).entryList(QDir::Files), QStringList{"yotei.txt"});
}

QTEST_MAIN(TestToolCommands)
#include "tst_toolcommands.moc"
