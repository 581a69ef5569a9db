/*
 * Tests the hiraku (open) and sinki (new list) commands of the main window through GuiFixture.
 * Each test writes files into the temporary program folder and starts the window. It queues dialog
 * answers and chosen files in fx.dialogs, triggers the command by name, then compares the recorded
 * message boxes, file dialogs, status text and schedule with expected values. Answers must be
 * queued before the trigger, in the order the dialogs will ask for them. Snapshot records the
 * schedule before a command, so a declined or failed command can be shown to have changed nothing;
 * the row structs feed the data-driven tests through QFETCH.
 */
#include "FailingDevice.h"
#include "GuiFixture.h"
#include "ListTestHelpers.h"
#include "TestRows.h"
#include "core/lists/TextFile.h"
#include "core/menu/MenuName.h"
#include "gui/platform/ItemInputBox.h"
#include "gui/tools/MemoWindow.h"

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

using namespace ListTestHelpers;

namespace {

// Expected title of a window whose list came from a file; a new list adds " [新規リスト]" to it.
const QString app = QStringLiteral("ZUMokスケジューラー");

// What a test needs to see that nothing of the schedule changed.
struct Snapshot
{
    QString active;
    QStringList pending;
    QStringList elapsed;
    QString memo;
    QString activeElapsed;
    ListIdentity identity;
    QString caption;
    // The defaulted comparison checks every field in turn, window title included, so QCOMPARE on
    // two snapshots fails on any change to text, order, elapsed data, memo or identity.
    bool operator==(const Snapshot &) const = default;
};

// Pending texts and elapsed values are taken as whole lists, so a change in count or order shows
// as well as a change in content.
Snapshot snapshot(Form1 &window)
{
    const ScheduleList &s = window.schedule();
    return {s.active(),        s.pending()->texts(), s.pending()->elapsedValues(), s.memo(),
            s.activeElapsed(), s.identity(),         window.windowTitle()};
}

// yotei.txt with two items and a memo, opened at start, with some time banked so that a reset of
// the elapsed data would show.
void startWithYotei(GuiFixture &fx)
{
    // The first line becomes the active item, "b" stays pending, and the lines after "/memo" form
    // the memo, as the rows in readRows also show.
    fx.writeFile("yotei.txt", "a\r\nb\r\n\r\n/memo\r\nm\r\n");
    QVERIFY(fx.start());
    // Banking the advanced clock leaves a non-zero elapsed value on the active item, so a test can
    // see it go back to "0".
    fx.clock.advance(100);
    fx.window->schedule().bankActive();
}

// Rows name files in the temporary program folder as "{dir}/name".

MessageRequest discardQuestion(const QString &title, const QString &action)
{
    // Both commands share this Yes/No question with Yes as default; only the title and the %1
    // action phrase differ.
    return {title,
            QStringLiteral("編集中のリストを破棄し、%1か？\r\n"
                           "保存されていない予定は元に戻せません。")
                .arg(action),
            MessageIcon::Question, MessageButton::Yes | MessageButton::No, MessageButton::Yes};
}

const MessageRequest openQuestion = discardQuestion("開く", "新しいリストを開きます");
const MessageRequest newListQuestion = discardQuestion("新規作成", "新しいリストを作成します");

// A schedule that 開く or 新規作成 may or may not ask to discard.
struct DiscardRow
{
    QString name;
    // Filled in by discardRows().
    QString command{};
    MessageRequest question{}; // the command's discard question
    AssistLevel level = AssistLevel::Middle;
    QStringList files; // created before the start
    // Runs after the assist level is set and before the status text is set.
    std::function<void(Form1 &)> arrange;
};

// Whether the discard question comes depends on the assist level and on the list: the asked rows
// are a high-level unnamed list with items and a middle-level named list with items. The unasked
// rows are a middle-level unnamed list, emptied lists at middle and high, and any list at low.
// Names get the command as a prefix, so the same case for hiraku and sinki stays distinct when
// both are joined in one data function.
QList<DiscardRow> discardRows(const QString &command, const MessageRequest &question, bool asked)
{
    const QStringList yotei{QStringLiteral("yotei.txt")};
    const auto keep = [](Form1 &) {};
    const auto unnamedWithItems = [](Form1 &window) { fillSchedule(window, "x", {}); };
    // Blanks left in the active item box count as no item.
    const auto emptied = [](Form1 &window) {
        window.schedule().clearAll();
        window.schedule().setActive(QStringLiteral(" \t"));
    };
    const QList<DiscardRow> askedRows{
        {.name = "high, unnamed list with items",
         .level = AssistLevel::High,
         .files = {},
         .arrange = unnamedWithItems},
        {.name = "middle, named list with items",
         .level = AssistLevel::Middle,
         .files = yotei,
         .arrange = keep},
    };
    const QList<DiscardRow> unaskedRows{
        {.name = "middle, unnamed list with items",
         .level = AssistLevel::Middle,
         .files = {},
         .arrange = unnamedWithItems},
        {.name = "middle, named list emptied",
         .level = AssistLevel::Middle,
         .files = yotei,
         .arrange = emptied},
        {.name = "high, named list emptied",
         .level = AssistLevel::High,
         .files = yotei,
         .arrange = emptied},
        {.name = "low, named list with items",
         .level = AssistLevel::Low,
         .files = yotei,
         .arrange = keep},
    };
    // A copy, so the loop below fills in the command and question without touching the constant
    // lists.
    QList<DiscardRow> rows = asked ? askedRows : unaskedRows;
    for (DiscardRow &row : rows) {
        row.name = command + ": " + row.name;
        row.command = command;
        row.question = question;
    }
    return rows;
}

// Starts the window on the row's schedule; the discard question (when asked) is declined, and a
// deletion question too.
void startDiscardRow(GuiFixture &fx, const DiscardRow &row)
{
    // Each listed file gets two items, so a named row starts with a list that has items.
    for (const QString &name : row.files)
        fx.writeFile(name, "a\r\nb\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, row.level);
    row.arrange(*fx.window);
    // A status left over from before, so tests can check that the command clears it.
    fx.window->setStatus(QStringLiteral("前のメッセージ"));
    // Used by whichever question comes first; when no discard question comes, it may answer a
    // later one instead.
    fx.dialogs.queueAnswer(MessageButton::No);
}

// One file to open and what its bytes must become: active item, pending items and memo.
struct ReadRow
{
    QString name;
    QString fileName;
    QByteArray bytes;
    QString active;
    QStringList pending;
    QString memo;
};

// The rows show the read rules. Tabs and surrounding blanks leave items, while memo lines keep
// theirs. Leading empty lines are skipped before the first item and at the start of the memo, but
// kept inside it. A file of blank lines gives an empty schedule, and the extension check ignores
// case.
QList<ReadRow> readRows()
{
    return {
        {.name = "tabs in items removed, memo lines unchanged",
         .fileName = "list.txt",
         .bytes = "\t\x82\xa0\t \r\n b\tc\r\n\r\n/memo\r\n\tm \r\n",
         .active = "あ",
         .pending = {"bc"},
         .memo = "\tm "},
        {.name = "memo begins with empty lines",
         .fileName = "list.txt",
         .bytes = "\r\nx\r\n/memo\r\n\r\n\r\nm1\r\n\r\nm2\r\n",
         .active = "x",
         .pending = {},
         .memo = "m1\r\n\r\nm2"},
        {.name = "only empty lines",
         .fileName = "list.txt",
         .bytes = "\r\n\r\n  \r\n",
         .active = "",
         .pending = {},
         .memo = ""},
        {.name = "capital TXT",
         .fileName = "LIST.TXT",
         .bytes = "a\r\nb\r\nc\r\n",
         .active = "a",
         .pending = {"b", "c"},
         .memo = ""},
    };
}

// One run of sinki, with the answers to queue and the message boxes expected, in order.
struct NewListRow
{
    QString name;
    QStringList files; // created before the start
    // Files deleted after the start, so the list still names a file that no longer exists when
    // deletion is offered.
    QStringList removedFirst;
    AssistLevel level = AssistLevel::Middle;
    QList<MessageButton> answers;
    QList<MessageRequest> messages;
    QString status;
    bool yoteiKept = false;
    bool trashBlocked = false; // a file stands where the desktop's trash would be
};

QList<NewListRow> newListRows()
{
    const QStringList yotei{QStringLiteral("yotei.txt")};
    // Asked only when the old list named a file, here yotei.txt; the last row starts without one
    // and sees no question.
    const MessageRequest offer{
        "リストデータの消去",
        "新規リストを開きました。現在のリストが不要である場合は、削除します。"
        "\r\nyotei.txtをディスクから消去しますか？\r\n"
        "消去したリストは元に戻せません。",
        MessageIcon::Question, MessageButton::Yes | MessageButton::No, MessageButton::Yes};
    // Shown when the offered file is already gone, except at the low level, where only the status
    // reports it.
    const MessageRequest gone =
        errorBox("リストの消去に失敗しました。\r\n指定されたリストが存在しません。");
    const QString failed = QStringLiteral("リストの消去に失敗しました。");
    const QString opened = QStringLiteral("新規リストを開きました。");
    return {
        {.name = "Yes moves yotei.txt in the program folder to the trash",
         .files = yotei,
         .removedFirst = {},
         .level = AssistLevel::Middle,
         .answers = {MessageButton::Yes},
         .messages = {offer},
         .status = "yotei.txtをゴミ箱へ移動しました。",
         .yoteiKept = false},
        {.name = "Yes without a trash to take it: deleted for good, and said so",
         .files = yotei,
         .removedFirst = {},
         .level = AssistLevel::Middle,
         .answers = {MessageButton::Yes},
         .messages = {offer},
         .status = "ゴミ箱に移せず、完全に消去しました。",
         .yoteiKept = false,
         .trashBlocked = true},
        {.name = "No keeps it",
         .files = yotei,
         .removedFirst = {},
         .level = AssistLevel::High,
         .answers = {MessageButton::No},
         .messages = {offer},
         .status = opened,
         .yoteiKept = true},
        {.name = "file already gone: error box",
         .files = yotei,
         .removedFirst = yotei,
         .level = AssistLevel::Middle,
         .answers = {MessageButton::Yes},
         .messages = {offer, gone},
         .status = failed,
         .yoteiKept = false},
        {.name = "file already gone, low: status only",
         .files = yotei,
         .removedFirst = yotei,
         .level = AssistLevel::Low,
         .answers = {MessageButton::Yes},
         .messages = {offer},
         .status = failed,
         .yoteiKept = false},
        {.name = "new list: no question",
         .files = {},
         .removedFirst = {},
         .level = AssistLevel::High,
         .answers = {},
         .messages = {},
         .status = opened,
         .yoteiKept = false},
    };
}

} // namespace

// Lets QTest data columns and QFETCH hold the row structs by value.
Q_DECLARE_METATYPE(DiscardRow)
Q_DECLARE_METATYPE(ReadRow)
Q_DECLARE_METATYPE(NewListRow)

class TestOpenCommands : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot supplies the rows that QTest runs through the test slot of the same name.
    void discardQuestionAsked_data();
    void discardQuestionAsked();
    void openWithoutDiscardQuestion_data();
    void openWithoutDiscardQuestion();
    void newListWithoutDiscardQuestion_data();
    void newListWithoutDiscardQuestion();
    void openReadsFile_data();
    void openReadsFile();
    void openRefusesOtherExtensions_data();
    void openRefusesOtherExtensions();
    void openUnreadableKeepsSchedule_data();
    void openUnreadableKeepsSchedule();
    void openReadErrorGivesNewList();
    void newListOffersDeletion_data();
    void newListOffersDeletion();
    void deletionRefusedBySystem_data();
    void deletionRefusedBySystem();
};

void TestOpenCommands::discardQuestionAsked_data()
{
    // Both commands' asked rows run through one test, since declining works the same for each.
    addRows(discardRows("hiraku", openQuestion, true) +
            discardRows("sinki", newListQuestion, true));
}

// Declining the question leaves everything as it was.
void TestOpenCommands::discardQuestionAsked()
{
    QFETCH(DiscardRow, row);
    GuiFixture fx;
    startDiscardRow(fx, row);
    const Snapshot before = snapshot(*fx.window);

    fx.trigger(row.command);

    // Exactly one message, the question itself, and no file dialog: declining stops before
    // anything else.
    QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{row.question});
    // The earlier status is cleared even though the command was declined.
    QCOMPARE(fx.window->status(), QString());
    QVERIFY(fx.dialogs.fileDialogs.isEmpty());
    QCOMPARE(snapshot(*fx.window), before);
}

void TestOpenCommands::openWithoutDiscardQuestion_data()
{
    addRows(discardRows("hiraku", openQuestion, false));
}

void TestOpenCommands::openWithoutDiscardQuestion()
{
    QFETCH(DiscardRow, row);
    GuiFixture fx;
    startDiscardRow(fx, row);
    const Snapshot before = snapshot(*fx.window);

    fx.trigger(row.command);

    // With no messages, value(0) gives a default request, which also differs from the question.
    QVERIFY(fx.dialogs.messages.value(0) != row.question);
    QCOMPARE(fx.dialogs.fileDialogs.size(), 1); // cancelled: nothing more happens
    QCOMPARE(fx.window->status(), QString());
    QCOMPARE(snapshot(*fx.window), before);
}

void TestOpenCommands::newListWithoutDiscardQuestion_data()
{
    addRows(discardRows("sinki", newListQuestion, false));
}

void TestOpenCommands::newListWithoutDiscardQuestion()
{
    QFETCH(DiscardRow, row);
    GuiFixture fx;
    startDiscardRow(fx, row);

    fx.trigger(row.command);

    QVERIFY(fx.dialogs.messages.value(0) != row.question);
    // With no discard question, sinki goes ahead: the schedule is emptied and the list becomes a
    // new list.
    QVERIFY(fx.window->schedule().isExactlyEmpty());
    QCOMPARE(fx.window->status(), QString("新規リストを開きました。"));
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::newList());
}

void TestOpenCommands::openReadsFile_data()
{
    addRows(readRows());
}

void TestOpenCommands::openReadsFile()
{
    QFETCH(ReadRow, row);

    GuiFixture fx;
    startWithYotei(fx);
    // Text typed but not yet added must be cleared by a successful open.
    inputBox(*fx.window)->setText(QStringLiteral("typed"));
    fx.writeFile(row.fileName, row.bytes);
    const QString path = fx.pathOf(row.fileName);
    // The Yes answers the discard question that the named yotei.txt list brings; the queued path
    // answers the file dialog that follows.
    fx.dialogs.queueAnswer(MessageButton::Yes); // discard the named list
    fx.dialogs.queueFile(path);

    fx.trigger(MenuName::hiraku);

    QCOMPARE(fx.dialogs.fileDialogs.size(), 1);
    QCOMPARE(fx.dialogs.fileDialogs[0].title, QString("リストを開く"));
    QCOMPARE(fx.dialogs.fileDialogs[0].mode, FileDialogRequest::Mode::Open);
    QCOMPARE(fx.dialogs.messages.size(), 1); // the discard question only
    const ScheduleList &schedule = fx.window->schedule();
    QCOMPARE(schedule.active(), row.active);
    QCOMPARE(schedule.pending()->texts(), row.pending);
    QCOMPARE(schedule.memo(), row.memo);
    // The memo window shows the memo with line breaks of "\n" where the schedule keeps "\r\n".
    QCOMPARE(memoWindow(*fx.window)->textBox()->toPlainText(),
             QString(row.memo).replace("\r\n", "\n"));
    QCOMPARE(inputBox(*fx.window)->text(), QString());
    QCOMPARE(schedule.identity(), ListIdentity::chosenPath(path));
    // The plain title with no suffix, since the list now names the opened file.
    QCOMPARE(fx.window->windowTitle(), app);
    QCOMPARE(fx.window->status(), QString("リストを開きました。"));
    // Fresh elapsed data for the new content.
    QCOMPARE(schedule.pending()->elapsedValues(), QStringList(row.pending.size(), "0"));
    QCOMPARE(schedule.activeElapsed(), QString("0"));
    // The active item's timing restarts at the current stamp.
    QCOMPARE(schedule.activeSince(), schedule.currentStamp());
}

void TestOpenCommands::openRefusesOtherExtensions_data()
{
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<QList<MessageRequest>>("boxes"); // after the discard question
    // Shown only at the high level; the middle level reports the refusal in the status alone.
    const QList<MessageRequest> onlyTxt{{"エラー", "リストはtxt形式のテキストファイルに限ります。",
                                         MessageIcon::Information, MessageButton::Ok,
                                         MessageButton::Ok}};
    QTest::newRow("high: box") << AssistLevel::High << onlyTxt;
    QTest::newRow("middle: status only") << AssistLevel::Middle << QList<MessageRequest>{};
}

void TestOpenCommands::openRefusesOtherExtensions()
{
    QFETCH(AssistLevel, level);

    GuiFixture fx;
    startWithYotei(fx);
    setAssistLevel(*fx.window, level);
    const Snapshot before = snapshot(*fx.window);
    fx.writeFile("list.csv", "x\r\n");
    fx.dialogs.queueAnswer(MessageButton::Yes);
    fx.dialogs.queueFile(fx.pathOf("list.csv"));

    fx.trigger(MenuName::hiraku);

    QCOMPARE(fx.window->status(), QString("リストはtxt形式のテキストファイルに限ります。"));
    // The discard question comes first; mid(1) takes every box after it and compares them with the
    // "boxes" column.
    QCOMPARE(fx.dialogs.messages.value(0), openQuestion);
    QTEST(fx.dialogs.messages.mid(1), "boxes");
    QCOMPARE(snapshot(*fx.window), before);
}

void TestOpenCommands::openUnreadableKeepsSchedule_data()
{
    QTest::addColumn<AssistLevel>("level");
    // A folder named gone.txt means the path exists but cannot be read as a file; with no folder,
    // the file is simply missing.
    QTest::addColumn<QStringList>("folders"); // in the way instead of no file at all
    QTest::addColumn<QList<MessageRequest>>("messages");
    // "{dir}" in the expected text is replaced with the program folder by inDir before comparing.
    QTest::newRow("missing file, middle: box")
        << AssistLevel::Middle << QStringList{}
        << QList<MessageRequest>{openQuestion,
                                 errorBox("リストを開けませんでした。\r\n{dir}/gone.txt")};
    // At the low level not even the discard question.
    QTest::newRow("folder in the way, low: status only")
        << AssistLevel::Low << QStringList{"gone.txt"} << QList<MessageRequest>{};
}

void TestOpenCommands::openUnreadableKeepsSchedule()
{
    QFETCH(AssistLevel, level);
    QFETCH(QStringList, folders);
    QFETCH(QList<MessageRequest>, messages);

    GuiFixture fx;
    startWithYotei(fx);
    setAssistLevel(*fx.window, level);
    inputBox(*fx.window)->setText(QStringLiteral("typed"));
    const Snapshot before = snapshot(*fx.window);
    for (const QString &name : folders)
        QVERIFY(QDir().mkdir(fx.pathOf(name)));
    fx.dialogs.queueAnswer(MessageButton::Yes);
    fx.dialogs.queueFile(fx.pathOf("gone.txt"));

    fx.trigger(MenuName::hiraku);

    QCOMPARE(fx.window->status(), QString("リストを開けませんでした。"));
    QCOMPARE(fx.dialogs.messages, inDir(messages, fx.programFolder()));
    QCOMPARE(snapshot(*fx.window), before);
    // A failed open keeps the typed text, unlike a successful one.
    QCOMPARE(inputBox(*fx.window)->text(), QString("typed"));
}

// A file that stops being readable part-way opens as a list without file: 上書き保存 must not
// cut the file down to what could be read.
void TestOpenCommands::openReadErrorGivesNewList()
{
    GuiFixture fx;
    startWithYotei(fx);
    setAssistLevel(*fx.window, AssistLevel::Middle);
    fx.writeFile("broken.txt", "p\r\nq\r\nr\r\n");
    fx.dialogs.queueAnswer(MessageButton::Yes);
    fx.dialogs.queueFile(fx.pathOf("broken.txt"));
    // Every file TextFile opens now comes from a FailingDevice given only the first two lines, so
    // reading stops before the end.
    TextFile::setOpenerForTests([](const QString &) {
        return std::unique_ptr<QIODevice>(new FailingDevice("p\r\nq\r\n"));
    });
    fx.trigger(MenuName::hiraku);
    // Reset before the checks: a failing QCOMPARE returns at once and would otherwise leave the
    // opener set for later tests.
    TextFile::setOpenerForTests({});

    QCOMPARE(fx.window->status(), QString("リストを最後まで読めませんでした。"));
    QCOMPARE(fx.dialogs.messages.last(),
             errorBox("リストを最後まで読めませんでした。\r\n" + fx.pathOf("broken.txt")));
    // What was read is kept, since "p" is active, but the list does not name broken.txt, so a
    // later save cannot overwrite it with the partial content.
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::newList());
    QCOMPARE(fx.window->schedule().active(), QString("p"));
}

void TestOpenCommands::newListOffersDeletion_data()
{
    addRows(newListRows());
}

void TestOpenCommands::newListOffersDeletion()
{
    QFETCH(NewListRow, row);

    GuiFixture fx;
    // Each listed file is written with one item before the start, so yotei.txt is the list the
    // window opens.
    for (const QString &name : row.files)
        fx.writeFile(name, "a\r\n");
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, row.level);
    // An emptied schedule is discarded without a question; the memo and input box still go.
    fx.window->schedule().clearAll();
    fx.window->schedule().setMemo(QStringLiteral("m"));
    inputBox(*fx.window)->setText(QStringLiteral("typed"));
    // Deleted after the start, so the window still names the file when sinki offers to delete it.
    for (const QString &name : row.removedFirst)
        QVERIFY(QFile::remove(fx.pathOf(name)));
    // A plain file where the trash folder would go, so moving to the trash fails and the deletion
    // falls back to removing the file.
    if (row.trashBlocked)
        QVERIFY(putBytes(fx.home.dataFolder() + QStringLiteral("/Trash"), ""));
    // Queued in the order the boxes appear; rows without a question queue nothing.
    for (MessageButton answer : row.answers)
        fx.dialogs.queueAnswer(answer);

    fx.trigger(MenuName::sinki);

    QCOMPARE(fx.dialogs.messages, row.messages);
    QCOMPARE(fx.window->status(), row.status);
    // The file should survive only when the deletion offer is declined.
    QCOMPARE(exists(fx.pathOf("yotei.txt")), row.yoteiKept);
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::newList());
    // Every row ends on a new list with the suffix in the title, whatever happened to the old
    // file.
    QCOMPARE(fx.window->windowTitle(), app + " [新規リスト]");
    QCOMPARE(fx.window->schedule().memo(), QString());
    QCOMPARE(inputBox(*fx.window)->text(), QString());
}

void TestOpenCommands::deletionRefusedBySystem_data()
{
    QTest::addColumn<AssistLevel>("level");
    // Count of error boxes expected after the deletion question: one at middle, none at low.
    QTest::addColumn<int>("errorBoxes"); // after the deletion question
    QTest::newRow("middle: box with the reason") << AssistLevel::Middle << 1;
    QTest::newRow("low: status only") << AssistLevel::Low << 0;
}

void TestOpenCommands::deletionRefusedBySystem()
{
    QFETCH(AssistLevel, level);
    // A file that exists but that nobody, root included, may delete.
    const QString undeletable = QStringLiteral("/proc/version");
    // Skipped where the file is missing, since the test needs a file that exists and cannot be
    // deleted.
    if (!QFileInfo(undeletable).isFile())
        QSKIP("needs /proc");

    GuiFixture fx;
    QVERIFY(fx.start());
    setAssistLevel(*fx.window, level);
    // Makes the list name that file, so sinki offers to delete it and the deletion fails.
    fx.window->schedule().setIdentity(ListIdentity::chosenPath(undeletable));
    // Yes to the deletion offer; the emptied-by-default schedule brings no discard question first.
    fx.dialogs.queueAnswer(MessageButton::Yes);

    fx.trigger(MenuName::sinki);

    QFETCH(int, errorBoxes);
    ListTestHelpers::verifyDeletionRefused(fx, undeletable, errorBoxes);
    // The new list opens even though the old file stayed.
    QCOMPARE(fx.window->schedule().identity(), ListIdentity::newList());
}

// QTEST_MAIN supplies main and runs every slot; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestOpenCommands)
#include "tst_opencommands.moc"
