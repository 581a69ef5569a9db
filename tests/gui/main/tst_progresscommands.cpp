/*
 * Tests the three progress commands, entries kanryou, atomawashi and horyuu, on the main window.
 * Each test builds its own GuiFixture, starts it, loads or writes a schedule and fires an entry.
 * It then checks the schedule model, the boxes that mirror it, the status line and the message
 * boxes the fixture's dialogs recorded. The helpers in the anonymous namespace build the exact
 * MessageRequest values expected, so a change to a box's title, text, icon, buttons or default
 * button has to be matched there. No state is shared between test functions.
 */
#include "DateStamp.h"
#include "GuiFixture.h"
#include "ItemInputBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTest>

// Registers MessageRequest with the meta-type system so that it and QList<MessageRequest> can be
// QTest data columns and be read back with QTEST.
Q_DECLARE_METATYPE(MessageRequest)

namespace {

// The box expected when a progress command meets an empty list at the high assist level:
// exclamation icon, Ok as the only and default button.
MessageRequest emptyListBox()
{
    return {QStringLiteral("エラー"), QStringLiteral("リストは空です。"), MessageIcon::Exclamation,
            MessageButton::Ok, MessageButton::Ok};
}

// The question expected when the last item of a list that has a file is completed. The path is put
// in at %1, and the lines are broken with \r\n exactly as the window must produce them.
MessageRequest deletionQuestion(const QString &path)
{
    return {QStringLiteral("リストデータの消去"),
            QStringLiteral("リストが空になりました。\r\n%1をディスクから消去しますか？\r\n消去した"
                           "リストは元に戻せません。")
                .arg(path),
            MessageIcon::Question, MessageButton::Yes | MessageButton::No, MessageButton::Yes};
}

// The box expected when the user agrees to delete the list but the file is already gone.
MessageRequest missingFileBox()
{
    return {QStringLiteral("エラー"),
            QStringLiteral("リストの消去に失敗しました。\r\n指定されたリストが存在しません。"),
            MessageIcon::Critical, MessageButton::Ok, MessageButton::Ok};
}

// Gives the fake clock's current time as DateStamp text, the form that count-always elapsed values
// are compared against.
QString stamp(const FakeClock &clock)
{
    return DateStamp::compose(clock.now());
}

// The process's current folder for the length of a test.
struct CurrentFolder
{
    // A member initialiser runs before the constructor body, so the earlier folder is captured
    // before setCurrent replaces it.
    QString saved = QDir::currentPath();
    explicit CurrentFolder(const QString &path) { QDir::setCurrent(path); }
    // Restores the folder on destruction, which also happens when a QVERIFY returns early from the
    // test.
    ~CurrentFolder() { QDir::setCurrent(saved); }
};

} // namespace

// Each private slot is a test function; a slot with the suffix _data fills a table, and QTest runs
// the matching function once per row.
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
};

void TestProgressCommands::moveForward_data()
{
    // The name of the menu entry to fire.
    QTest::addColumn<QString>("entry");
    // The active box's text before the command, blanks included, since trimming is part of what is
    // tested.
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<QString>("wantActive");
    QTest::addColumn<QStringList>("wantPending");
    // The status line's text afterwards; the test sets it to "before" first, so an empty value
    // proves the command cleared it.
    QTest::addColumn<QString>("wantStatus");

    // The pending items shared by the rows that have something waiting.
    const QStringList xy{"x", "y"};
    const QString emptyList = QStringLiteral("リストは空です。");
    const QString nothingElse = QStringLiteral("これ以外の予定がありません。");

    // Completing drops the active item a, the first pending item x moves up and y stays waiting.
    QTest::newRow("complete") << "kanryou"
                              << "a" << xy << "x" << QStringList{"y"} << "";
    // A blank active item is completed like any other; it is neither an error nor kept.
    QTest::newRow("complete: blank active box") << "kanryou"
                                                << " \t" << xy << "x" << QStringList{"y"} << "";
    // Completing the only item empties the schedule, and the status reports that the list has
    // become empty. No question follows, because the list was loaded without a file (see
    // newListIsNotOfferedForDeletion).
    QTest::newRow("complete the last item")
        << "kanryou"
        << "a" << QStringList{} << "" << QStringList{} << "リストが空になりました。";
    // An active item of blanks alone still counts as an item to complete, so the list-emptied
    // status appears.
    QTest::newRow("complete: only blanks left")
        << "kanryou"
        << "  " << QStringList{} << "" << QStringList{} << "リストが空になりました。";
    // At the level the fixture starts with, an empty list is reported on the status line only;
    // emptyScheduleByAssistLevel covers the other levels.
    QTest::newRow("complete: empty") << "kanryou"
                                     << "" << QStringList{} << "" << QStringList{} << emptyList;

    // Postponing trims " a\t" to "a" and appends it after the pending items: y, then a.
    QTest::newRow("postpone") << "atomawashi"
                              << " a\t" << xy << "x" << QStringList{"y", "a"} << "";
    // A blank active item is discarded rather than queued, so only y is left waiting.
    QTest::newRow("postpone: blank active box is dropped")
        << "atomawashi"
        << "  " << xy << "x" << QStringList{"y"} << "";
    // With nothing pending, postponing leaves a active and says there is no other item.
    QTest::newRow("postpone: nothing else")
        << "atomawashi"
        << "a" << QStringList{} << "a" << QStringList{} << nothingElse;
    // A schedule with no active text and no pending items gets the empty-list status.
    QTest::newRow("postpone: empty") << "atomawashi"
                                     << "" << QStringList{} << "" << QStringList{} << emptyList;
    // Blanks with nothing pending are cleared silently: the active box ends empty and the status
    // is blank.
    QTest::newRow("postpone: only blanks") << "atomawashi"
                                           << " \t " << QStringList{} << "" << QStringList{} << "";

    // Holding trims the active item and puts it at the front of the pending list: a, then y.
    QTest::newRow("hold") << "horyuu"
                          << " a\t" << xy << "x" << QStringList{"a", "y"} << "";
    // The hold rows mirror the postpone rows; only where the held item lands differs.
    QTest::newRow("hold: blank active box is dropped")
        << "horyuu"
        << "  " << xy << "x" << QStringList{"y"} << "";
    QTest::newRow("hold: nothing else")
        << "horyuu"
        << "a" << QStringList{} << "a" << QStringList{} << nothingElse;
    QTest::newRow("hold: empty") << "horyuu"
                                 << "" << QStringList{} << "" << QStringList{} << emptyList;
    // Here too, blanks with nothing pending clear the box and leave no status text.
    QTest::newRow("hold: only blanks") << "horyuu"
                                       << " " << QStringList{} << "" << QStringList{} << "";
}

// Loads the row's state, fires the entry and checks model, view, status, dialogs, memo and focus.
void TestProgressCommands::moveForward()
{
    QFETCH(QString, entry);
    QFETCH(QString, active);
    QFETCH(QStringList, pending);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The three parts are the active text, the pending items and the memo; the memo is there to
    // show that no command touches it.
    window.schedule().load({active, pending, QStringLiteral("memo")});
    // Focus is put on list1 so that the final check proves the command does not move focus.
    window.list1()->setFocus();
    window.setStatus(QStringLiteral("before"));
    trigger(window, entry);

    QTEST(window.schedule().active(), "wantActive");
    // text2 must show the same text as the model's active item after every command.
    QTEST(window.text2()->text(), "wantActive");
    QTEST(window.schedule().pending()->texts(), "wantPending");
    // The pending items and their elapsed values must stay paired one to one, whatever order the
    // command produced.
    QCOMPARE(window.schedule().pending()->elapsedValues().size(), window.schedule().pendingCount());
    QTEST(window.status(), "wantStatus");
    // No row of this table expects a message box at the starting level, not even the empty-list
    // and nothing-else cases.
    QCOMPARE(fx.dialogs.messages.size(), 0);
    QCOMPARE(window.schedule().memo(), QStringLiteral("memo"));
    QCOMPARE(QApplication::focusWidget(), window.list1());
}

// Each of the three entries at each of the three levels; only the high level is expected to show a
// box.
void TestProgressCommands::emptyScheduleByAssistLevel_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<bool>("wantBox");

    for (const char *entry : {"kanryou", "atomawashi", "horyuu"}) {
        QTest::addRow("%s high", entry) << entry << AssistLevel::High << true;
        QTest::addRow("%s middle", entry) << entry << AssistLevel::Middle << false;
        QTest::addRow("%s low", entry) << entry << AssistLevel::Low << false;
    }
}

// Relies on a freshly started fixture having an empty schedule, so every entry hits the empty-list
// case.
void TestProgressCommands::emptyScheduleByAssistLevel()
{
    QFETCH(QString, entry);
    QFETCH(AssistLevel, level);
    QFETCH(bool, wantBox);

    GuiFixture fx;
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, level);
    fx.window->setStatus(QStringLiteral("before"));
    fx.trigger(entry);

    // At the high level the box replaces the status text, which keeps its earlier value; at the
    // other levels the status line alone carries the message.
    if (wantBox) {
        QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{emptyListBox()});
        QCOMPARE(fx.window->status(), QStringLiteral("before"));
    } else {
        QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{});
        QCOMPARE(fx.window->status(), QStringLiteral("リストは空です。"));
    }
}

// The same moves run once under each counting method.
void TestProgressCommands::elapsedValuesTravelWithTheirItems_data()
{
    QTest::addColumn<bool>("countAlways");
    QTest::newRow("count while active") << false;
    QTest::newRow("count always") << true;
}

// Each item's elapsed value must go wherever the item goes. Under the count-while-active method
// the item leaving the top takes its banked seconds with it (ten hours count in full); under the
// count-always method every item keeps the stamp of its creation.
void TestProgressCommands::elapsedValuesTravelWithTheirItems()
{
    // Trace in seconds: a and x exist from the start, y is added 60 later, and a is active for
    // 36000 more, so it banks 36060 when postponed. x then is active for 5 and banks 5 when held.
    // y is active for 7, but completing it discards those seconds. x comes back with 5 and is
    // active for 3 more, so it banks 8 when postponed again.
    QFETCH(bool, countAlways);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    ScheduleList &schedule = window.schedule();
    schedule.setCountingMethod(countAlways ? CountingMethod::Always : CountingMethod::WhileActive);
    // Loads a as active and x as its only pending item, with no memo.
    schedule.load({QStringLiteral("a"), {QStringLiteral("x")}, QString()});
    const QString created = stamp(fx.clock);
    fx.clock.advance(60);
    window.text1()->setText(QStringLiteral("y"));
    // Adds the input box text y as a pending item after x, as the later order y, a shows.
    window.button(3)->click();
    const QString yCreated = stamp(fx.clock);
    // Picks the creation stamp under count-always and the banked seconds otherwise.
    auto value = [&](const char *seconds, const QString &createdAt) {
        return countAlways ? createdAt : QString::fromLatin1(seconds);
    };
    auto elapsed = [&] { return schedule.pending()->elapsedValues(); };

    fx.clock.advance(36000);
    trigger(window, QStringLiteral("atomawashi")); // x active; y, a
    QCOMPARE(schedule.pending()->texts(), (QStringList{"y", "a"}));
    QCOMPARE(elapsed(), (QStringList{value("0", yCreated), value("36060", created)}));
    // The newly active x shows 0: under count-while-active, an item starts with what it banked
    // while it waited, which for x is nothing.
    QCOMPARE(schedule.activeElapsed(), value("0", created));

    fx.clock.advance(5);
    trigger(window, QStringLiteral("horyuu")); // y active; x, a
    QCOMPARE(schedule.pending()->texts(), (QStringList{"x", "a"}));
    // y was never active before, so under count-while-active it carried 0 when it moved up.
    QCOMPARE(elapsed(), (QStringList{value("5", created), value("36060", created)}));
    QCOMPARE(schedule.activeElapsed(), value("0", yCreated));

    fx.clock.advance(7);
    trigger(window, QStringLiteral("kanryou")); // x active again; a
    QCOMPARE(schedule.activeElapsed(), value("5", created));
    fx.clock.advance(3);
    trigger(window, QStringLiteral("atomawashi")); // a active; x
    QCOMPARE(elapsed(), (QStringList{value("8", created)}));
    QCOMPARE(schedule.activeElapsed(), value("36060", created));
    // Under count-while-active the item that has just become active records the current clock as
    // the start of its active span.
    if (!countAlways)
        QCOMPARE(schedule.activeSince(), stamp(fx.clock));
}

void TestProgressCommands::deletionOffer_data()
{
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<MessageButton>("answer");
    QTest::addColumn<bool>("removeFileFirst");
    QTest::addColumn<bool>("wantFileLeft");
    QTest::addColumn<bool>("wantNewList");
    QTest::addColumn<QList<MessageRequest>>("wantBoxes");
    QTest::addColumn<QString>("wantStatus");

    using Boxes = QList<MessageRequest>;
    // The question names the list by its file name as the window reports it.
    const MessageRequest question = deletionQuestion(QStringLiteral("yotei.txt"));
    const QString failed = QStringLiteral("リストの消去に失敗しました。");

    // Yes removes the file, and the window switches to a new list.
    QTest::newRow("yes: deleted") << AssistLevel::Middle << MessageButton::Yes << false << false
                                  << true << Boxes{question} << "ディスクから消去しました。";
    // No keeps the file and the list identity; only the items are gone.
    QTest::newRow("no: everything stays")
        << AssistLevel::Middle << MessageButton::No << false << true << false << Boxes{question}
        << "リストが空になりました。";
    QTest::newRow("high: no: everything stays")
        << AssistLevel::High << MessageButton::No << false << true << false << Boxes{question}
        << "リストが空になりました。";
    // The deletion question is asked at every level, unlike the empty-list box, which only the
    // high level shows.
    QTest::newRow("low asks too") << AssistLevel::Low << MessageButton::Yes << false << false
                                  << true << Boxes{question} << "ディスクから消去しました。";
    // The file disappears before the command, so the answer Yes meets no file. Middle and high
    // follow up with an error box, and the window still moves to a new list.
    QTest::newRow("missing file: error box")
        << AssistLevel::Middle << MessageButton::Yes << true << false << true
        << Boxes{question, missingFileBox()} << failed;
    QTest::newRow("high: missing file: error box")
        << AssistLevel::High << MessageButton::Yes << true << false << true
        << Boxes{question, missingFileBox()} << failed;
    // At the low level the failure shows on the status line only.
    QTest::newRow("low: missing file: status only")
        << AssistLevel::Low << MessageButton::Yes << true << false << true << Boxes{question}
        << failed;
}

void TestProgressCommands::deletionOffer()
{
    QFETCH(AssistLevel, level);
    QFETCH(MessageButton, answer);
    QFETCH(bool, removeFileFirst);
    QFETCH(bool, wantFileLeft);
    QFETCH(bool, wantNewList);

    GuiFixture fx;
    // A file of the same name in the current folder must never be the one deleted.
    QVERIFY(QDir(fx.root.path()).mkpath(QStringLiteral("elsewhere")));
    const QString decoy = fx.root.filePath(QStringLiteral("elsewhere/yotei.txt"));
    QFile decoyFile(decoy);
    QVERIFY(decoyFile.open(QIODevice::WriteOnly));
    decoyFile.close();
    // The current folder now holds a decoy of the same name, and the decoy must survive, so the
    // deletion has to use the list's own path.
    CurrentFolder cwd(fx.root.filePath(QStringLiteral("elsewhere")));

    // The file holds one item and the memo m, which the next check confirms was read.
    fx.writeFile(QStringLiteral("yotei.txt"), "a\r\n\r\n/memo\r\nm\r\n");
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    QCOMPARE(window.schedule().memo(), QStringLiteral("m"));
    setAssistLevel(window, level);
    // Typed text in the input box tells whether the window was reset: it is cleared only when the
    // window moves to a new list.
    window.text1()->setText(QStringLiteral("typed"));
    if (removeFileFirst)
        QVERIFY(QFile::remove(fx.pathOf(QStringLiteral("yotei.txt"))));
    // The queued answer is given to the deletion question.
    fx.dialogs.queueAnswer(answer);
    trigger(window, QStringLiteral("kanryou"));

    QTEST(fx.dialogs.messages, "wantBoxes");
    QTEST(window.status(), "wantStatus");
    // In every row the completed item leaves the active item empty.
    QCOMPARE(window.schedule().active(), QString());
    QCOMPARE(QFile::exists(fx.pathOf(QStringLiteral("yotei.txt"))), wantFileLeft);
    QVERIFY(QFile::exists(decoy));
    if (wantNewList) {
        // A new list has no file identity, a caption naming a new list, and an empty memo and
        // input box.
        QCOMPARE(window.schedule().identity(), ListIdentity::newList());
        QVERIFY(window.windowTitle().endsWith(QStringLiteral(" [新規リスト]")));
        QCOMPARE(window.schedule().memo(), QString());
        QCOMPARE(window.text1()->text(), QString());
    } else {
        QCOMPARE(window.schedule().identity(), ListIdentity::yotei());
        QVERIFY(window.windowTitle().endsWith(QStringLiteral(" [yotei.txt]")));
        QCOMPARE(window.schedule().memo(), QStringLiteral("m"));
        QCOMPARE(window.text1()->text(), QStringLiteral("typed"));
    }
}

// A list loaded with no file behind it gets no deletion question when it is emptied, and its memo
// survives.
void TestProgressCommands::newListIsNotOfferedForDeletion()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    fx.window->schedule().load({QStringLiteral("a"), {}, QStringLiteral("m")});
    fx.trigger(QStringLiteral("kanryou"));

    QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{});
    QCOMPARE(fx.window->status(), QStringLiteral("リストが空になりました。"));
    QCOMPARE(fx.window->schedule().memo(), QStringLiteral("m"));
}

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is defined
// in this .cpp.
QTEST_MAIN(TestProgressCommands)
#include "tst_progresscommands.moc"
