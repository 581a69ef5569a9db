/*
 * Data-driven GUI tests for the commands that move a schedule list forward, and for what happens
 * when the list becomes empty. Each test builds a GuiFixture and starts it, then loads or writes a
 * list and sets the assist level. It triggers a menu entry and compares the schedule, the status
 * text, the window and the message boxes the fixture recorded. Row structs, declared as metatypes,
 * carry each case from its `_data` slot into the test. The fixture's clock drives the
 * elapsed-value checks, and the deletion tests work with files under the fixture's root and home
 * folders.
 */
#include "GuiFixture.h"
#include "ListTestHelpers.h"
#include "TestFiles.h"
#include "TestRows.h"
#include "core/menu/MenuName.h"
#include "gui/platform/ItemInputBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// The box expected when a command runs on an empty schedule at High assist level. The five values
// follow MessageRequest's member order, so they must stay in the same order as its declaration.
MessageRequest emptyListBox()
{
    return {QStringLiteral("エラー"), QStringLiteral("リストは空です。"), MessageIcon::Exclamation,
            MessageButton::Ok, MessageButton::Ok};
}

// The Yes/No question asked once the last item of a named list is gone. %1 takes the path exactly
// as given, and deletionRows passes the bare file name, so the expected text holds "yotei.txt"
// rather than a full path. The \r\n breaks are part of the text being compared.
MessageRequest deletionQuestion(const QString &path)
{
    return {QStringLiteral("リストデータの消去"),
            QStringLiteral("リストが空になりました。\r\n%1をディスクから消去しますか？\r\n消去した"
                           "リストは元に戻せません。")
                .arg(path),
            MessageIcon::Question, MessageButton::Yes | MessageButton::No, MessageButton::Yes};
}

// The second box expected after the deletion question when the list's file was removed before the
// answer. Only the Middle and High rows expect it.
MessageRequest missingFileBox()
{
    return {QStringLiteral("エラー"),
            QStringLiteral("リストの消去に失敗しました。\r\n指定されたリストが存在しません。"),
            MessageIcon::Critical, MessageButton::Ok, MessageButton::Ok};
}

// One moveForward case. entry is the menu entry triggered, active and pending are loaded before it
// runs, and the want fields are the state expected afterwards.
struct MoveRow
{
    QString name;
    QString entry;
    QString active;
    QStringList pending;
    QString wantActive;
    QStringList wantPending;
    // An empty wantStatus means the command must clear the "before" text that moveForward sets.
    QString wantStatus;
};

// Rows named complete, postpone and hold trigger "kanryou", "atomawashi" and "horyuu". Each
// command is tried with a normal list, a blank active box, no other item, an empty list and blanks
// only.
QList<MoveRow> moveRows()
{
    const QStringList xy{"x", "y"};
    const QString emptyList = QStringLiteral("リストは空です。");
    const QString emptied = QStringLiteral("リストが空になりました。");
    const QString nothingElse = QStringLiteral("これ以外の予定がありません。");
    // With active " a\t" and pending x, y, postpone ends with x active and pending y, a, so the
    // trimmed item goes last. Hold gives pending a, y, so it goes first. Blank active text is
    // dropped instead of moved. Completing blanks reports the emptied status, while postponing or
    // holding blanks clears the status.
    return {
        {.name = "complete",
         .entry = "kanryou",
         .active = "a",
         .pending = xy,
         .wantActive = "x",
         .wantPending = {"y"},
         .wantStatus = ""},
        {.name = "complete: blank active box",
         .entry = "kanryou",
         .active = " \t",
         .pending = xy,
         .wantActive = "x",
         .wantPending = {"y"},
         .wantStatus = ""},
        {.name = "complete the last item",
         .entry = "kanryou",
         .active = "a",
         .pending = {},
         .wantActive = "",
         .wantPending = {},
         .wantStatus = emptied},
        {.name = "complete: only blanks left",
         .entry = "kanryou",
         .active = "  ",
         .pending = {},
         .wantActive = "",
         .wantPending = {},
         .wantStatus = emptied},
        {.name = "complete: empty",
         .entry = "kanryou",
         .active = "",
         .pending = {},
         .wantActive = "",
         .wantPending = {},
         .wantStatus = emptyList},

        {.name = "postpone",
         .entry = "atomawashi",
         .active = " a\t",
         .pending = xy,
         .wantActive = "x",
         .wantPending = {"y", "a"},
         .wantStatus = ""},
        {.name = "postpone: blank active box is dropped",
         .entry = "atomawashi",
         .active = "  ",
         .pending = xy,
         .wantActive = "x",
         .wantPending = {"y"},
         .wantStatus = ""},
        {.name = "postpone: nothing else",
         .entry = "atomawashi",
         .active = "a",
         .pending = {},
         .wantActive = "a",
         .wantPending = {},
         .wantStatus = nothingElse},
        {.name = "postpone: empty",
         .entry = "atomawashi",
         .active = "",
         .pending = {},
         .wantActive = "",
         .wantPending = {},
         .wantStatus = emptyList},
        {.name = "postpone: only blanks",
         .entry = "atomawashi",
         .active = " \t ",
         .pending = {},
         .wantActive = "",
         .wantPending = {},
         .wantStatus = ""},

        {.name = "hold",
         .entry = "horyuu",
         .active = " a\t",
         .pending = xy,
         .wantActive = "x",
         .wantPending = {"a", "y"},
         .wantStatus = ""},
        {.name = "hold: blank active box is dropped",
         .entry = "horyuu",
         .active = "  ",
         .pending = xy,
         .wantActive = "x",
         .wantPending = {"y"},
         .wantStatus = ""},
        {.name = "hold: nothing else",
         .entry = "horyuu",
         .active = "a",
         .pending = {},
         .wantActive = "a",
         .wantPending = {},
         .wantStatus = nothingElse},
        {.name = "hold: empty",
         .entry = "horyuu",
         .active = "",
         .pending = {},
         .wantActive = "",
         .wantPending = {},
         .wantStatus = emptyList},
        {.name = "hold: only blanks",
         .entry = "horyuu",
         .active = " ",
         .pending = {},
         .wantActive = "",
         .wantPending = {},
         .wantStatus = ""},
    };
}

// Values after each step of elapsedValuesTravelWithTheirItems. "{created}" stands for the stamp
// of a's and x's creation (the start), "{yCreated}" for y's, "{now}" for the clock at the end.
struct TravelRow
{
    QString name;
    // Applied with setCountingMethod before the list is loaded.
    CountingMethod method = CountingMethod::WhileActive;
    // Expected pending()->elapsedValues() after the first postpone, one entry per pending item in
    // list order.
    QStringList afterPostpone;
    QString activeAfterPostpone;
    QStringList afterHold;
    QString activeAfterHold;
    QString activeAfterComplete;
    QStringList afterLastPostpone;
    QString activeAfterLastPostpone;
    // Compared with activeSince() once the last postpone has run.
    QString activeSinceAfterLastPostpone;
};

QList<TravelRow> travelRows()
{
    // Worked numbers for counting while active: a stays active for 60 + 36000 = 36060 seconds
    // before the first postpone. x banks 5 seconds before the hold, then 3 more after its return,
    // giving 8. y is never active long enough to bank anything before it is completed.
    return {
        // The item leaving the top takes its banked seconds with it; ten hours count in full.
        {.name = "count while active",
         .method = CountingMethod::WhileActive,
         .afterPostpone = {"0", "36060"},
         .activeAfterPostpone = "0",
         .afterHold = {"5", "36060"},
         .activeAfterHold = "0",
         .activeAfterComplete = "5",
         .afterLastPostpone = {"8"},
         .activeAfterLastPostpone = "36060",
         .activeSinceAfterLastPostpone = "{now}"},
        // Every item keeps the stamp of its creation.
        {.name = "count always",
         .method = CountingMethod::Always,
         .afterPostpone = {"{yCreated}", "{created}"},
         .activeAfterPostpone = "{created}",
         .afterHold = {"{created}", "{created}"},
         .activeAfterHold = "{yCreated}",
         .activeAfterComplete = "{created}",
         .afterLastPostpone = {"{created}"},
         .activeAfterLastPostpone = "{created}",
         // Nothing counts from it, so it stays as it was.
         .activeSinceAfterLastPostpone = "{created}"},
    };
}

struct DeletionRow
{
    QString name{};
    // Defaults shared by every row that omits them: Middle level, a Yes answer, and the file
    // expected to be gone.
    AssistLevel level = AssistLevel::Middle;
    // Queued as the answer to the deletion question.
    MessageButton answer = MessageButton::Yes;
    QStringList removedFirst{}; // files gone before the last item is completed
    bool trashBlocked = false;  // a file stands where the desktop's trash would be
    // Whether yotei.txt must still exist at the fixture's path after the command.
    bool wantFileLeft = false;
    // Every message box requested, in the order it was asked for. The comparison is exact, so an
    // extra box fails the row.
    QList<MessageRequest> wantBoxes;
    QString wantStatus;
    ListIdentity wantIdentity;
    // Only the end of the window title is checked.
    QString wantCaptionEnd;
    // Left out where the list goes: the memo and the typed text go with it.
    QString wantMemo{};
    // Expected text of the input box after the command.
    QString wantText1{};
};

// Rows use designated initialisers, so every omitted field keeps its default from DeletionRow.
QList<DeletionRow> deletionRows()
{
    const MessageRequest question = deletionQuestion(QStringLiteral("yotei.txt"));
    const QString failed = QStringLiteral("リストの消去に失敗しました。");
    const QString deleted = QStringLiteral("yotei.txtをゴミ箱へ移動しました。");
    const QString emptied = QStringLiteral("リストが空になりました。");
    const QString newList = QStringLiteral(" [新規リスト]");
    const QString yotei = QStringLiteral("yotei.txt");
    // Declining keeps the named list with its memo and the typed text.
    const DeletionRow kept{.answer = MessageButton::No,
                           .wantFileLeft = true,
                           .wantBoxes = {question},
                           .wantStatus = emptied,
                           .wantIdentity = ListIdentity::yotei(),
                           .wantCaptionEnd = " [yotei.txt]",
                           .wantMemo = "m",
                           .wantText1 = "typed"};
    // Copies the declined row and changes only the name and level, so the No cases stay identical
    // at every level.
    auto declined = [&](const QString &name, AssistLevel level) {
        DeletionRow row = kept;
        row.name = name;
        row.level = level;
        return row;
    };
    // Every level asks the question. A missing file adds an error box at Middle and High, but at
    // Low it only sets the status. Every row except the declined ones ends with a new list.
    return {
        {.name = "yes: into the trash",
         .wantBoxes = {question},
         .wantStatus = deleted,
         .wantIdentity = ListIdentity::newList(),
         .wantCaptionEnd = newList},
        declined("no: everything stays", AssistLevel::Middle),
        declined("high: no: everything stays", AssistLevel::High),
        {.name = "no trash to take it: deleted for good, and said so",
         .trashBlocked = true,
         .wantBoxes = {question},
         .wantStatus = "ゴミ箱に移せず、完全に消去しました。",
         .wantIdentity = ListIdentity::newList(),
         .wantCaptionEnd = newList},
        {.name = "low asks too",
         .level = AssistLevel::Low,
         .wantBoxes = {question},
         .wantStatus = deleted,
         .wantIdentity = ListIdentity::newList(),
         .wantCaptionEnd = newList},
        {.name = "missing file: error box",
         .removedFirst = {yotei},
         .wantBoxes = {question, missingFileBox()},
         .wantStatus = failed,
         .wantIdentity = ListIdentity::newList(),
         .wantCaptionEnd = newList},
        {.name = "high: missing file: error box",
         .level = AssistLevel::High,
         .removedFirst = {yotei},
         .wantBoxes = {question, missingFileBox()},
         .wantStatus = failed,
         .wantIdentity = ListIdentity::newList(),
         .wantCaptionEnd = newList},
        {.name = "low: missing file: status only",
         .level = AssistLevel::Low,
         .removedFirst = {yotei},
         .wantBoxes = {question},
         .wantStatus = failed,
         .wantIdentity = ListIdentity::newList(),
         .wantCaptionEnd = newList},
    };
}

// The process's current folder for the length of a test.
struct CurrentFolder
{
    // Default member initialisers run before the constructor body, so this captures the folder as
    // it was before setCurrent changes it.
    QString saved = QDir::currentPath();
    explicit CurrentFolder(const QString &path) { QDir::setCurrent(path); }
    // Restores the saved folder even when a QVERIFY returns early from the test.
    ~CurrentFolder() { QDir::setCurrent(saved); }
};

} // namespace

// Needed so QFETCH and the test data table can carry the row structs by value.
Q_DECLARE_METATYPE(MoveRow)
Q_DECLARE_METATYPE(TravelRow)
Q_DECLARE_METATYPE(DeletionRow)

class TestProgressCommands : public QObject
{
    Q_OBJECT

private slots:
    void moveForward_data();
    void moveForward();
    void emptyScheduleByAssistLevel_data();
    void emptyScheduleByAssistLevel();
    void elapsedValuesTravelWithTheirItems_data();
    void elapsedValuesTravelWithTheirItems();
    void deletionOffer_data();
    void deletionOffer();
    void newListIsNotOfferedForDeletion();
    void deletionRefusedBySystem_data();
    void deletionRefusedBySystem();
};

// Each MoveRow becomes one data row for moveForward.
void TestProgressCommands::moveForward_data()
{
    addRows(moveRows());
}

void TestProgressCommands::moveForward()
{
    QFETCH(MoveRow, row);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The three values are the active text, the pending items and the memo. The memo is checked at
    // the end to prove the move leaves it alone.
    window.schedule().load({row.active, row.pending, QStringLiteral("memo")});
    // Focus is placed on the pending list so the test can check that the command keeps it there.
    pendingList(window)->setFocus();
    // A known status makes it visible whether the command cleared or replaced it.
    window.setStatus(QStringLiteral("before"));
    trigger(window, row.entry);

    QCOMPARE(window.schedule().active(), row.wantActive);
    QCOMPARE(activeBox(window)->text(), row.wantActive);
    QCOMPARE(window.schedule().pending()->texts(), row.wantPending);
    // Elapsed values must stay one per pending item after every move.
    QCOMPARE(window.schedule().pending()->elapsedValues().size(), window.schedule().pendingCount());
    QCOMPARE(window.status(), row.wantStatus);
    // At the default assist level, none of these moves may raise a box.
    QCOMPARE(fx.dialogs.messages.size(), 0);
    QCOMPARE(window.schedule().memo(), QStringLiteral("memo"));
    QCOMPARE(QApplication::focusWidget(), pendingList(window));
}

// Three entries times three levels. High shows the box and leaves the status at "before", while
// Middle and Low show no box and set the empty-list status.
void TestProgressCommands::emptyScheduleByAssistLevel_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<QList<MessageRequest>>("wantBoxes");
    QTest::addColumn<QString>("wantStatus");

    // The box replaces the status message.
    const QList<MessageRequest> box{emptyListBox()};
    const QString before = QStringLiteral("before");
    const QString empty = QStringLiteral("リストは空です。");
    for (const char *entry : {"kanryou", "atomawashi", "horyuu"}) {
        QTest::addRow("%s high", entry) << entry << AssistLevel::High << box << before;
        QTest::addRow("%s middle", entry)
            << entry << AssistLevel::Middle << QList<MessageRequest>{} << empty;
        QTest::addRow("%s low", entry)
            << entry << AssistLevel::Low << QList<MessageRequest>{} << empty;
    }
}

// Nothing is loaded, so the command runs on the empty schedule the fixture starts with.
void TestProgressCommands::emptyScheduleByAssistLevel()
{
    QFETCH(QString, entry);
    QFETCH(AssistLevel, level);

    GuiFixture fx;
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, level);
    fx.window->setStatus(QStringLiteral("before"));
    fx.trigger(entry);

    // QTEST compares against the named column of the current data row.
    QTEST(fx.dialogs.messages, "wantBoxes");
    QTEST(fx.window->status(), "wantStatus");
}

void TestProgressCommands::elapsedValuesTravelWithTheirItems_data()
{
    addRows(travelRows());
}

// Each item's elapsed value must go wherever the item goes, under both counting methods.
void TestProgressCommands::elapsedValuesTravelWithTheirItems()
{
    QFETCH(TravelRow, row);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    ScheduleList &schedule = window.schedule();
    schedule.setCountingMethod(row.method);
    // Starts with a active, x pending and no memo.
    schedule.load({QStringLiteral("a"), {QStringLiteral("x")}, QString()});
    // Taken before the clock moves, so a and x share this creation stamp.
    const QString created = stamp(fx.clock);
    fx.clock.advance(60);
    inputBox(window)->setText(QStringLiteral("y"));
    // The button adds the typed "y" to the pending list behind x, which is why the first postpone
    // leaves pending y, a.
    commandButton(window, 3)->click();
    const QString yCreated = stamp(fx.clock);
    // Takes its argument by value, so the row's strings are never changed. {now} is read at each
    // call, so it reflects the clock at the moment of comparison.
    auto value = [&](QString text) {
        return text.replace("{created}", created)
            .replace("{yCreated}", yCreated)
            .replace("{now}", stamp(fx.clock));
    };
    auto values = [&](QStringList texts) {
        for (QString &text : texts)
            text = value(text);
        return texts;
    };
    auto elapsed = [&] { return schedule.pending()->elapsedValues(); };

    // a has now been active for 36060 seconds in all.
    fx.clock.advance(36000);
    trigger(window, QStringLiteral("atomawashi")); // x active; y, a
    QCOMPARE(schedule.pending()->texts(), (QStringList{"y", "a"}));
    QCOMPARE(elapsed(), values(row.afterPostpone));
    QCOMPARE(schedule.activeElapsed(), value(row.activeAfterPostpone));

    fx.clock.advance(5);
    trigger(window, QStringLiteral("horyuu")); // y active; x, a
    QCOMPARE(schedule.pending()->texts(), (QStringList{"x", "a"}));
    QCOMPARE(elapsed(), values(row.afterHold));
    QCOMPARE(schedule.activeElapsed(), value(row.activeAfterHold));

    fx.clock.advance(7);
    // Completing y brings x back to the top with the value it banked during the hold.
    trigger(window, QStringLiteral("kanryou")); // x active again; a
    QCOMPARE(schedule.activeElapsed(), value(row.activeAfterComplete));
    fx.clock.advance(3);
    // Leaves a single item, x, pending behind a.
    trigger(window, QStringLiteral("atomawashi")); // a active; x
    QCOMPARE(elapsed(), values(row.afterLastPostpone));
    QCOMPARE(schedule.activeElapsed(), value(row.activeAfterLastPostpone));
    QCOMPARE(schedule.activeSince(), value(row.activeSinceAfterLastPostpone));
}

void TestProgressCommands::deletionOffer_data()
{
    addRows(deletionRows());
}

void TestProgressCommands::deletionOffer()
{
    QFETCH(DeletionRow, row);

    // The fixture is declared before cwd, so the current folder is restored before the fixture is
    // destroyed.
    GuiFixture fx;
    // A file of the same name in the current folder must never be the one deleted.
    QVERIFY(QDir(fx.root.path()).mkpath(QStringLiteral("elsewhere")));
    const QString decoy = fx.root.filePath(QStringLiteral("elsewhere/yotei.txt"));
    QFile decoyFile(decoy);
    QVERIFY(decoyFile.open(QIODevice::WriteOnly));
    decoyFile.close();
    // Points the current folder at the decoy's folder until the test ends, so a relative path
    // would hit the decoy.
    CurrentFolder cwd(fx.root.filePath(QStringLiteral("elsewhere")));

    // The list holds item a, a blank line and a memo section. The check that follows proves the
    // memo "m" was read from it.
    fx.writeFile(QStringLiteral("yotei.txt"), "a\r\n\r\n/memo\r\nm\r\n");
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    QCOMPARE(window.schedule().memo(), QStringLiteral("m"));
    setAssistLevel(window, row.level);
    inputBox(window)->setText(QStringLiteral("typed"));
    // Removed after the list is loaded, so the file is gone only by the time the deletion runs.
    for (const QString &name : row.removedFirst)
        QVERIFY(QFile::remove(fx.pathOf(name)));
    // A plain file named Trash in the home data folder stands where the trash folder would be
    // created.
    if (row.trashBlocked)
        QVERIFY(putBytes(fx.home.dataFolder() + QStringLiteral("/Trash"), ""));
    fx.dialogs.queueAnswer(row.answer);
    // The list has no pending items, so completing a empties it and triggers the question.
    trigger(window, QStringLiteral("kanryou"));

    QCOMPARE(fx.dialogs.messages, row.wantBoxes);
    QCOMPARE(window.status(), row.wantStatus);
    // The item is completed in every row, whatever the answer to the question.
    QCOMPARE(window.schedule().active(), QString());
    QCOMPARE(QFile::exists(fx.pathOf(QStringLiteral("yotei.txt"))), row.wantFileLeft);
    QVERIFY(QFile::exists(decoy));
    // A list deleted by mistake can be taken back from the desktop's trash, whenever the status
    // says it went there.
    const bool deleted = row.wantStatus == QStringLiteral("yotei.txtをゴミ箱へ移動しました。");
    // When nothing went to the trash, the helper must report the same marker it gives for a file
    // it cannot read.
    QCOMPARE(fileBytes(fx.home.trashedFile(QStringLiteral("yotei.txt"))),
             deleted ? QByteArray("a\r\n\r\n/memo\r\nm\r\n") : QByteArray("<unreadable>"));
    QCOMPARE(QFile::exists(fx.home.trashInfo(QStringLiteral("yotei.txt"))), deleted);
    QCOMPARE(window.schedule().identity(), row.wantIdentity);
    // The full title is printed if the suffix check fails.
    QVERIFY2(window.windowTitle().endsWith(row.wantCaptionEnd), qPrintable(window.windowTitle()));
    QCOMPARE(window.schedule().memo(), row.wantMemo);
    QCOMPARE(inputBox(window)->text(), row.wantText1);
}

// A list loaded without an identity has no file, so emptying it gives the emptied status with no
// question, and the memo survives.
void TestProgressCommands::newListIsNotOfferedForDeletion()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    fx.window->schedule().load({QStringLiteral("a"), {}, QStringLiteral("m")});
    fx.trigger(MenuName::kanryou);

    QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{});
    QCOMPARE(fx.window->status(), QStringLiteral("リストが空になりました。"));
    QCOMPARE(fx.window->schedule().memo(), QStringLiteral("m"));
}

void TestProgressCommands::deletionRefusedBySystem_data()
{
    QTest::addColumn<AssistLevel>("level");
    // Counts only the boxes that follow the deletion question.
    QTest::addColumn<int>("errorBoxes"); // after the deletion question
    QTest::newRow("middle: box with the reason") << AssistLevel::Middle << 1;
    QTest::newRow("low: status only") << AssistLevel::Low << 0;
}

// The refusal is told like any other failed file operation: headline, path and the system's word.
void TestProgressCommands::deletionRefusedBySystem()
{
    QFETCH(AssistLevel, level);
    QFETCH(int, errorBoxes);
    // A file that exists but that nobody, root included, may delete.
    const QString undeletable = QStringLiteral("/proc/version");
    // Skips on systems without /proc instead of failing.
    if (!QFileInfo(undeletable).isFile())
        QSKIP("needs /proc");

    GuiFixture fx;
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, level);
    fx.window->schedule().load({QStringLiteral("a"), {}, QStringLiteral("m")});
    // Points the loaded list at the undeletable file, so the Yes answer attempts a real removal.
    fx.window->schedule().setIdentity(ListIdentity::chosenPath(undeletable));
    fx.dialogs.queueAnswer(MessageButton::Yes);

    fx.trigger(MenuName::kanryou);

    // Checks the boxes and status for the refusal, using errorBoxes as the count of error boxes
    // expected.
    ListTestHelpers::verifyDeletionRefused(fx, undeletable, errorBoxes);
    // Even after the refusal, the window moves on to a new list and drops the memo.
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::newList());
    QCOMPARE(fx.window->schedule().memo(), QString());
}

QTEST_MAIN(TestProgressCommands)
#include "tst_progresscommands.moc"
