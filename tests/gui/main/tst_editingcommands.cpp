/*
 * Drives the main window's editing commands through real key presses, mouse clicks and button
 * clicks, then checks the schedule, the status text, the focus and the list selection that result.
 * EditWindow builds on GuiFixture. Its constructor starts the window, loads an active item and
 * pending items, shows the window and waits for it to become active. Its helpers type into Text1,
 * select rows, press keys on List1 and double-click rows. Most tests are data-driven: a _data slot
 * fills a table, and the matching slot fetches one row, acts and compares with the wanted columns.
 * Every slot that edits the list also checks that there is exactly one elapsed value for each
 * pending item.
 */
#include "DateStamp.h"
#include "GuiFixture.h"
#include "ItemInputBox.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <algorithm>

// Lets MessageRequest be a QTest column type, on its own or inside the QList that clearAll_data
// uses for the wanted questions.
Q_DECLARE_METATYPE(MessageRequest)

namespace {

// Ways of firing the add command. The data table stores them as int and add() casts them back for
// its switch.
enum class Trigger
{
    // A left click on button(3).
    Button,
    Return,
    ShiftReturn,
    CtrlReturn,
    // Key_Enter with the keypad modifier, pressed while Alt is held.
    AltKeypadEnter
};

// A started window with the given schedule, shown and active so that focus can be checked.
struct EditWindow : GuiFixture
{
    Form1 *w = nullptr;
    // False when the window did not become active within QTest's wait. focusName then returns a
    // marker string, so focus checks fail with a readable value instead of comparing an unrelated
    // widget.
    bool shownActive = false;

    // start() must run before the window pointer is read. The schedule is loaded with an empty
    // memo before the window is shown; clearAll loads its own memo afterwards.
    explicit EditWindow(const QString &active = {}, const QStringList &pending = {})
    {
        start();
        w = window.get();
        w->schedule().load({active, pending, QString()});
        w->show();
        // The result is kept rather than asserted and comes out through focusName.
        shownActive = QTest::qWaitForWindowActive(w);
    }

    ScheduleList &schedule() { return w->schedule(); }
    // The texts and the elapsed values are read from the same pending model. Tests compare their
    // sizes to catch an edit that changes one list but not the other.
    QStringList pending() const { return w->schedule().pending()->texts(); }
    QStringList elapsed() const { return w->schedule().pending()->elapsedValues(); }

    // Replaces Text1's content with the given text. Text1 gets focus first so that key clicks
    // reach it.
    void type(const QString &text)
    {
        w->text1()->setFocus();
        w->text1()->clear();
        // Tabs and characters beyond ASCII reach the box by pasting; the rest is typed.
        const bool typeable = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            // Accepts only printable ASCII, from 0x20 (space) through 0x7e. For example, a tab
            // (0x09) or U+3000 sends the whole text down the insert path.
            return c.unicode() >= 0x20 && c.unicode() < 0x7f;
        });
        if (typeable)
            QTest::keyClicks(w->text1(), text);
        else
            w->text1()->insert(text);
    }
    // A negative row clears the selection model, which also drops its current index. Any other row
    // becomes the list's current index.
    void select(int row)
    {
        if (row < 0)
            w->list1()->selectionModel()->clear();
        else
            w->list1()->setCurrentIndex(w->schedule().pending()->index(row, 0));
    }
    // Returns -1 when nothing is selected, otherwise the row of the first selected index.
    int selectedRow() const
    {
        const QModelIndexList rows = w->list1()->selectionModel()->selectedIndexes();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    // Returns the focused widget's objectName, or an empty string when no widget has focus. Tests
    // compare it with names such as Text1 and List1.
    QString focusName() const
    {
        if (!shownActive)
            return QStringLiteral("<window never became active>");
        const QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // List1 gets focus before the key so the key goes through the list's own handling. The command
    // may then move focus elsewhere, and the tests check where it went.
    void listKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        w->list1()->setFocus();
        QTest::keyClick(w->list1(), key, modifiers);
    }
    // A negative row aims 10 pixels from the left and 5 pixels above the viewport's bottom edge,
    // which is below the three items that promote uses. A non-negative row aims at the centre of
    // that row's rect. The single click comes first so the double-click follows a click on the
    // same point.
    void doubleClickRow(int row)
    {
        QListView *list = w->list1();
        const QPoint at = row < 0
                              ? QPoint(10, list->viewport()->height() - 5)
                              : list->visualRect(w->schedule().pending()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
};

// The clear command's confirmation, with Yes and No buttons and No as the default. clearAll
// compares it field by field with ui.dialogs.messages.
MessageRequest clearQuestion()
{
    return {QStringLiteral("全てクリア"),
            QStringLiteral("リストを空にしますか？削除した予定は元に戻せません。"),
            MessageIcon::Question, MessageButton::Yes | MessageButton::No, MessageButton::No};
}

// Has the same buttons as clearQuestion but Yes as the default. Its text keeps a CRLF break, so
// the comparison matches only if the same break is sent.
MessageRequest memoQuestion()
{
    return {QStringLiteral("メモクリア"),
            QStringLiteral("メモの内容も空にしますか？\r\n削除したメモは元に戻せません。"),
            MessageIcon::Question, MessageButton::Yes | MessageButton::No, MessageButton::Yes};
}

// The stamp DateStamp composes for the fake clock's current time. Under the count-always method
// this is the expected elapsed value of a newly added row.
QString stamp(const FakeClock &clock)
{
    return DateStamp::compose(clock.now());
}

} // namespace

class TestEditingCommands : public QObject
{
    Q_OBJECT

private slots:
    void add_data();
    void add();
    void insertAndChange_data();
    void insertAndChange();
    void listKeys_data();
    void listKeys();
    void promote_data();
    void promote();
    void newItemsGetElapsedValuesAtTheirRow_data();
    void newItemsGetElapsedValuesAtTheirRow();
    void promoteBanksActivePeriod();
    void movesAndPromotionsReachTheEndOfAHugeList();
    void clearAll_data();
    void clearAll();
};

// A rejected add sets a message and leaves the typed text in Text1. A successful add empties both
// the status and Text1.
void TestEditingCommands::add_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<QString>("wantActive");
    QTest::addColumn<QStringList>("wantPending");
    QTest::addColumn<QString>("wantStatus");
    QTest::addColumn<QString>("wantText1");

    const int button = int(Trigger::Button);
    QTest::newRow("nothing typed") << "a" << QStringList{} << "" << button << "a" << QStringList{}
                                   << "追加する予定のタイトルを入力して下さい。"
                                   << "";
    QTest::newRow("only spaces and tabs stay in the box")
        << "a" << QStringList{} << " \t " << button << "a" << QStringList{}
        << "スペースしか入力されていません。"
        << " \t ";
    // U+3000 is not printable ASCII, so type() pastes it. The row shows that it counts as a space,
    // just as U+0020 does.
    QTest::newRow("ideographic spaces count as spaces")
        << "a" << QStringList{} << QStringLiteral("\u3000 ") << int(Trigger::Return) << "a"
        << QStringList{} << "スペースしか入力されていません。" << QStringLiteral("\u3000 ");
    // With no active item the text becomes the active item. For " n\tew ", the inner tab is
    // dropped and the outer spaces are trimmed, giving "new".
    QTest::newRow("empty schedule: becomes the active item")
        << "" << QStringList{} << " n\tew " << button << "new" << QStringList{} << ""
        << "";
    QTest::newRow("appended after the pending items")
        << "a" << QStringList{"x"} << " new " << button << "a" << QStringList{"x", "new"} << ""
        << "";
    // An active text of two spaces is not replaced: it stays as "  " and the new item goes to the
    // pending list.
    QTest::newRow("blank active box is kept; item goes to the pending items")
        << "  " << QStringList{} << "new" << button << "  " << QStringList{"new"} << ""
        << "";
    // Enter, and Enter with Shift, Ctrl or Alt+keypad, all add just like the button does.
    QTest::newRow("Enter") << "a" << QStringList{} << "new" << int(Trigger::Return) << "a"
                           << QStringList{"new"} << ""
                           << "";
    QTest::newRow("Shift+Enter") << "a" << QStringList{} << "new" << int(Trigger::ShiftReturn)
                                 << "a" << QStringList{"new"} << ""
                                 << "";
    QTest::newRow("Ctrl+Enter") << "a" << QStringList{} << "new" << int(Trigger::CtrlReturn) << "a"
                                << QStringList{"new"} << ""
                                << "";
    QTest::newRow("Alt+keypad Enter")
        << "a" << QStringList{} << "new" << int(Trigger::AltKeypadEnter) << "a"
        << QStringList{"new"} << ""
        << "";
}

void TestEditingCommands::add()
{
    QFETCH(QString, active);
    QFETCH(QStringList, pending);
    QFETCH(QString, typed);
    QFETCH(int, trigger);

    EditWindow ui(active, pending);
    // The status is preset to "before" so that an empty wantStatus proves the command cleared it.
    ui.w->setStatus(QStringLiteral("before"));
    ui.type(typed);
    ItemInputBox *box = ui.w->text1();
    switch (Trigger(trigger)) {
    case Trigger::Button:
        QTest::mouseClick(ui.w->button(3), Qt::LeftButton);
        break;
    case Trigger::Return:
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case Trigger::ShiftReturn:
        QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        break;
    case Trigger::CtrlReturn:
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
        break;
    case Trigger::AltKeypadEnter:
        QTest::keyClick(box, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
        break;
    }

    // In every row, whether the add succeeds or not, focus must end on Text1.
    QTEST(ui.schedule().active(), "wantActive");
    QTEST(ui.pending(), "wantPending");
    QCOMPARE(ui.elapsed().size(), ui.pending().size());
    QTEST(ui.w->status(), "wantStatus");
    QTEST(box->text(), "wantText1");
    QCOMPARE(ui.focusName(), QStringLiteral("Text1"));
}

// Button 2 inserts and button 1 changes. The checks run in a fixed order: an empty pending list,
// then nothing typed, then only spaces, then no selection. For example, with x, y and z pending,
// nothing selected and nothing typed, the no-title message wins over the selection message.
void TestEditingCommands::insertAndChange_data()
{
    QTest::addColumn<int>("buttonNumber");
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("wantPending");
    QTest::addColumn<QString>("wantStatus");
    QTest::addColumn<QString>("wantFocus");
    QTest::addColumn<QString>("wantText1");
    QTest::addColumn<int>("wantSelected");

    const QStringList xyz{"x", "y", "z"};
    const QString text1 = QStringLiteral("Text1");
    const QString list1 = QStringLiteral("List1");
    const QString empty = QStringLiteral("リストは空です。");
    const QString noTitle = QStringLiteral("予定のタイトルを入力して下さい。");
    const QString spaces = QStringLiteral("スペースしか入力されていません。");

    for (int number : {2, 1}) {
        const char *name = number == 2 ? "insert" : "change";
        // Prefixes each row name with "insert" or "change" so the rows from the two passes stay
        // distinct.
        auto row = [name](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(
                QStringLiteral("%1: %2").arg(QLatin1String(name), QString::fromUtf8(what))));
        };
        row("no pending items, although an active item exists")
            << number << QStringList{} << -1 << "n" << QStringList{} << empty << text1 << "n" << -1;
        row("no pending items comes before nothing typed")
            << number << QStringList{} << -1 << "" << QStringList{} << empty << text1 << "" << -1;
        row("nothing typed comes before no selection")
            << number << xyz << -1 << "" << xyz << noTitle << text1 << "" << -1;
        row("only spaces comes before no selection")
            << number << xyz << -1 << " \t" << xyz << spaces << text1 << " \t" << -1;
        row("only spaces with a selection")
            << number << xyz << 1 << "  " << xyz << spaces << text1 << "  " << 1;
    }
    // With nothing selected, focus moves to List1 so a row can be picked, and the typed text is
    // kept.
    QTest::newRow("insert: no selection")
        << 2 << xyz << -1 << "n" << xyz << "予定を挿入する場所を選択して下さい。" << list1 << "n"
        << -1;
    // " n\t" is trimmed to "n" and inserted before row 0. The selection stays on row 0, which is
    // now the new item, and focus returns to Text1.
    QTest::newRow("insert before row 0 selects the new first item")
        << 2 << xyz << 0 << " n\t" << QStringList{"n", "x", "y", "z"} << "" << text1 << "" << 0;
    QTest::newRow("insert before the last row")
        << 2 << xyz << 2 << "n" << QStringList{"x", "y", "n", "z"} << "" << text1 << "" << 2;
    QTest::newRow("change: no selection")
        << 1 << xyz << -1 << "n" << xyz << "変更する予定を選択して下さい。" << list1 << "n" << -1;
    // After a successful change focus ends on List1, whereas a successful insert sends it back to
    // Text1.
    QTest::newRow("change the selected row")
        << 1 << xyz << 1 << "\t n " << QStringList{"x", "n", "z"} << "" << list1 << "" << 1;
}

void TestEditingCommands::insertAndChange()
{
    QFETCH(int, buttonNumber);
    QFETCH(QStringList, pending);
    QFETCH(int, selected);
    QFETCH(QString, typed);

    // The active item is always "a", and no insert or change may touch it.
    EditWindow ui(QStringLiteral("a"), pending);
    // Selecting happens before typing. type() moves focus to Text1, but the list's selection
    // survives that.
    ui.select(selected);
    ui.w->setStatus(QStringLiteral("before"));
    ui.type(typed);
    QTest::mouseClick(ui.w->button(buttonNumber), Qt::LeftButton);

    QCOMPARE(ui.schedule().active(), QStringLiteral("a"));
    QTEST(ui.pending(), "wantPending");
    QCOMPARE(ui.elapsed().size(), ui.pending().size());
    QTEST(ui.w->status(), "wantStatus");
    QTEST(ui.focusName(), "wantFocus");
    QTEST(ui.w->text1()->text(), "wantText1");
    QTEST(ui.selectedRow(), "wantSelected");
}

// wantSelected of -2 skips the selection check. Move commands keep the status "before", while
// Delete and promote clear it.
void TestEditingCommands::listKeys_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("wantActive");
    QTest::addColumn<QStringList>("wantPending");
    QTest::addColumn<int>("wantSelected"); // -2: whatever the list view does
    QTest::addColumn<QString>("wantFocus");
    QTest::addColumn<QString>("wantText1");
    QTest::addColumn<QString>("wantStatus");

    const QStringList xyz{"x", "y", "z"};
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const QString list1 = QStringLiteral("List1");
    const QString text1 = QStringLiteral("Text1");
    const QString before = QStringLiteral("before");

    // Deleting row 1 removes "y" and leaves x and z. Text1 keeps "typed" and focus stays on the
    // list.
    QTest::newRow("Delete removes the row and leaves nothing selected")
        << 1 << int(Qt::Key_Delete) << none << "a" << QStringList{"x", "z"} << -1 << list1
        << "typed"
        << "";
    QTest::newRow("Delete with modifiers too")
        << 2 << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier)
        << "a" << QStringList{"x", "y"} << -1 << list1 << "typed"
        << "";
    // Ctrl+Up on row 2 swaps z with y, giving x, z, y. The selection follows z to row 1.
    QTest::newRow("Ctrl+Up") << 2 << int(Qt::Key_Up) << ctrl << "a" << QStringList{"x", "z", "y"}
                             << 1 << list1 << "typed" << before;
    // Ctrl+Up on the first row, and Ctrl+Down on the last row, are no-ops that keep the selection.
    QTest::newRow("Ctrl+Up on the first row")
        << 0 << int(Qt::Key_Up) << ctrl << "a" << xyz << 0 << list1 << "typed" << before;
    QTest::newRow("Ctrl+Down") << 0 << int(Qt::Key_Down) << ctrl << "a"
                               << QStringList{"y", "x", "z"} << 1 << list1 << "typed" << before;
    QTest::newRow("Ctrl+Down on the last row")
        << 2 << int(Qt::Key_Down) << ctrl << "a" << xyz << 2 << list1 << "typed" << before;
    // Ctrl with Shift or Alt is not a move command: the items stay and the list's own behaviour
    // decides the selection.
    QTest::newRow("Ctrl+Shift+Up is the list's own")
        << 2 << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
        << "a" << xyz << -2 << list1 << "typed" << before;
    QTest::newRow("Ctrl+Alt+Down is the list's own")
        << 0 << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
        << "a" << xyz << -2 << list1 << "typed" << before;
    // The selected row's text is copied into Text1 and focus moves there. listKeys also checks
    // that the copied text is fully selected.
    QTest::newRow("Ctrl+Enter quotes the row into Text1")
        << 1 << int(Qt::Key_Return) << ctrl << "a" << xyz << 1 << text1 << "y"
        << "";
    QTest::newRow("Ctrl+keypad Enter quotes too")
        << 2 << int(Qt::Key_Enter)
        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier) << "a" << xyz << 2
        << text1 << "z"
        << "";
    // Enter makes the selected row the active item and pushes the old active item "a" to the top,
    // so z becomes active and a, x, y remain pending.
    QTest::newRow("Enter promotes") << 2 << int(Qt::Key_Return) << none << "z"
                                    << QStringList{"a", "x", "y"} << -1 << list1 << "typed"
                                    << "";
    QTest::newRow("keypad Enter promotes")
        << 0 << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "x"
        << QStringList{"a", "y", "z"} << -1 << list1 << "typed"
        << "";
    // Enter with Shift, or with Ctrl and Shift, leaves everything as it was, status included.
    QTest::newRow("Shift+Enter is the list's own")
        << 1 << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "a" << xyz << 1
        << list1 << "typed" << before;
    QTest::newRow("Ctrl+Shift+Enter is the list's own")
        << 1 << int(Qt::Key_Return)
        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << "a" << xyz << 1
        << list1 << "typed" << before;
    // With no selection, Delete, Enter and Ctrl+Enter change nothing.
    QTest::newRow("no selection: Delete")
        << -1 << int(Qt::Key_Delete) << none << "a" << xyz << -2 << list1 << "typed" << before;
    QTest::newRow("no selection: Enter")
        << -1 << int(Qt::Key_Return) << none << "a" << xyz << -2 << list1 << "typed" << before;
    QTest::newRow("no selection: Ctrl+Enter")
        << -1 << int(Qt::Key_Return) << ctrl << "a" << xyz << -2 << list1 << "typed" << before;
}

void TestEditingCommands::listKeys()
{
    QFETCH(int, selected);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, wantSelected);

    EditWindow ui(QStringLiteral("a"), {"x", "y", "z"});
    ui.type(QStringLiteral("typed"));
    ui.select(selected);
    ui.w->setStatus(QStringLiteral("before"));
    // The order is fixed: type first, so Text1 holds "typed", then select, preset the status, and
    // press the key on List1 last.
    ui.listKey(Qt::Key(key), modifiers);

    QTEST(ui.schedule().active(), "wantActive");
    QTEST(ui.pending(), "wantPending");
    QCOMPARE(ui.elapsed().size(), ui.pending().size());
    // For a real row, the current index must match the selection as well.
    if (wantSelected != -2) {
        QCOMPARE(ui.selectedRow(), wantSelected);
        if (wantSelected >= 0)
            QCOMPARE(ui.w->list1()->currentIndex().row(), wantSelected);
    }
    QTEST(ui.focusName(), "wantFocus");
    QTEST(ui.w->text1()->text(), "wantText1");
    // When focus ends on Text1, its whole text must be selected so that the next typing replaces
    // it.
    if (ui.focusName() == QLatin1String("Text1"))
        QCOMPARE(ui.w->text1()->selectedText(), ui.w->text1()->text());
    QTEST(ui.w->status(), "wantStatus");
}

// Every case runs once with Enter and once with a double-click.
void TestEditingCommands::promote_data()
{
    QTest::addColumn<bool>("byDoubleClick");
    QTest::addColumn<QString>("active");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("wantActive");
    QTest::addColumn<QStringList>("wantPending");

    for (bool click : {false, true}) {
        const QString how = click ? QStringLiteral("double-click: ") : QStringLiteral("Enter: ");
        QTest::newRow(qPrintable(how + "active item goes to the top"))
            << click << "a" << 2 << "z" << QStringList{"a", "x", "y"};
        // "\t a " is cleaned to "a" when it moves to the top of the pending list.
        QTest::newRow(qPrintable(how + "active item is cleaned on the way"))
            << click << "\t a " << 1 << "y" << QStringList{"a", "x", "z"};
        // A blank active box is dropped instead of being pushed, so only x and z remain.
        QTest::newRow(qPrintable(how + "blank active box is dropped"))
            << click << "  " << 1 << "y" << QStringList{"x", "z"};
    }
    // Row -1 aims below the items with nothing selected, and nothing changes.
    QTest::newRow("double-click below the items with nothing selected")
        << true << "a" << -1 << "a" << QStringList{"x", "y", "z"};
}

void TestEditingCommands::promote()
{
    QFETCH(bool, byDoubleClick);
    QFETCH(QString, active);
    QFETCH(int, row);

    EditWindow ui(active, {"x", "y", "z"});
    ui.w->setStatus(QStringLiteral("before"));
    if (byDoubleClick) {
        ui.doubleClickRow(row);
    } else {
        ui.select(row);
        ui.listKey(Qt::Key_Return);
    }

    QTEST(ui.schedule().active(), "wantActive");
    QTEST(ui.pending(), "wantPending");
    QCOMPARE(ui.elapsed().size(), ui.pending().size());
    // A promotion always empties the status and leaves focus on List1.
    QCOMPARE(ui.w->status(), QString());
    QCOMPARE(ui.focusName(), QStringLiteral("List1"));
    // The promoted item is gone; whatever moved under the mouse must not become selected.
    QCOMPARE(ui.selectedRow(), -1);
}

void TestEditingCommands::newItemsGetElapsedValuesAtTheirRow_data()
{
    // false selects CountingMethod::WhileActive, true selects CountingMethod::Always.
    QTest::addColumn<bool>("countAlways");
    QTest::newRow("count while active") << false;
    QTest::newRow("count always") << true;
}

// The rows of the elapsed values must follow every add, insert, delete and move of the items:
// start stamps under the count-always method make each row's value tell where it came from.
void TestEditingCommands::newItemsGetElapsedValuesAtTheirRow()
{
    QFETCH(bool, countAlways);

    EditWindow ui;
    ui.schedule().setCountingMethod(countAlways ? CountingMethod::Always
                                                : CountingMethod::WhileActive);
    // Returns the current stamp under count-always and "0" otherwise. Under WhileActive every
    // value is "0", so only the counts and positions are checked.
    auto fresh = [&] { return countAlways ? stamp(ui.clock) : QStringLiteral("0"); };

    ui.type(QStringLiteral("a"));
    QTest::keyClick(ui.w->text1(), Qt::Key_Return);
    QCOMPARE(ui.schedule().activeElapsed(), fresh());
    // No time passes between adding a and adding x, so t0 is x's value.
    const QString t0 = fresh();
    ui.type(QStringLiteral("x"));
    QTest::keyClick(ui.w->text1(), Qt::Key_Return);
    ui.clock.advance(60);
    const QString t1 = fresh();
    ui.type(QStringLiteral("y"));
    QTest::keyClick(ui.w->text1(), Qt::Key_Return);
    ui.clock.advance(60);
    const QString t2 = fresh();
    // "n" is inserted before row 0 at t2. The values shift with their items, giving t2, t0, t1.
    ui.select(0);
    ui.type(QStringLiteral("n"));
    QTest::mouseClick(ui.w->button(2), Qt::LeftButton);
    QCOMPARE(ui.pending(), (QStringList{"n", "x", "y"}));
    QCOMPARE(ui.elapsed(), (QStringList{t2, t0, t1}));

    ui.select(0);
    // The selection follows the moved item, so two presses take n from row 0 to row 1 and then to
    // row 2.
    ui.listKey(Qt::Key_Down, Qt::ControlModifier);
    ui.listKey(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(ui.pending(), (QStringList{"x", "y", "n"}));
    QCOMPARE(ui.elapsed(), (QStringList{t0, t1, t2}));

    ui.select(1);
    ui.type(QStringLiteral("changed"));
    // The changed row keeps y's value t1, and deleting row 0 takes x's t0 away with it.
    QTest::mouseClick(ui.w->button(1), Qt::LeftButton);
    ui.select(0);
    ui.listKey(Qt::Key_Delete);
    QCOMPARE(ui.pending(), (QStringList{"changed", "n"}));
    QCOMPARE(ui.elapsed(), (QStringList{t1, t2}));
}

// Under the count-while-active method the former active item takes its seconds with it; the
// promoted item brings its own accumulated seconds along.
void TestEditingCommands::promoteBanksActivePeriod()
{
    // y is promoted after 10 seconds. a goes to the top carrying 10, y arrives with 0, and
    // activeSince is reset to now.
    EditWindow ui(QStringLiteral("a"), {"x", "y"});
    ui.clock.advance(10);
    ui.select(1);
    ui.listKey(Qt::Key_Return);
    QCOMPARE(ui.pending(), (QStringList{"a", "x"}));
    QCOMPARE(ui.elapsed(), (QStringList{"10", "0"}));
    QCOMPARE(ui.schedule().activeElapsed(), QStringLiteral("0"));
    QCOMPARE(ui.schedule().activeSince(), stamp(ui.clock));

    // After 36000 seconds, a is promoted back and brings its 10. y is banked at the top with
    // 36000.
    ui.clock.advance(36000);
    ui.select(0);
    ui.listKey(Qt::Key_Return);
    QCOMPARE(ui.schedule().active(), QStringLiteral("a"));
    QCOMPARE(ui.elapsed(), (QStringList{"36000", "0"}));
    QCOMPARE(ui.schedule().activeElapsed(), QStringLiteral("10"));

    // Five seconds later, y comes back with 36000, and a is pushed with its previous 10 plus 5,
    // which is 15.
    ui.clock.advance(5);
    ui.select(0);
    ui.listKey(Qt::Key_Return);
    QCOMPARE(ui.pending(), (QStringList{"a", "x"}));
    QCOMPARE(ui.elapsed(), (QStringList{"15", "0"}));
    QCOMPARE(ui.schedule().activeElapsed(), QStringLiteral("36000"));
}

void TestEditingCommands::movesAndPromotionsReachTheEndOfAHugeList()
{
    QStringList items;
    // 100000 rows, so the moves and the promotion hit the last index of a large model.
    for (int i = 0; i < 100000; ++i)
        items.append(QString::number(i));
    EditWindow ui(QStringLiteral("a"), items);
    const int last = 99999;

    ui.select(last);
    // Ctrl+Up on row 99999 swaps it with row 98, and Ctrl+Down swaps them back.
    ui.listKey(Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(ui.schedule().pendingText(last - 1), QStringLiteral("99999"));
    QCOMPARE(ui.schedule().pendingText(last), QStringLiteral("99998"));
    QCOMPARE(ui.selectedRow(), last - 1);
    ui.listKey(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(ui.schedule().pendingText(last), QStringLiteral("99999"));
    QCOMPARE(ui.selectedRow(), last);

    // Promoting "99999" removes one row, and "a" enters at row 0. The count stays at 100000, and
    // every other row shifts down one, so row 99999 now holds "99998".
    ui.listKey(Qt::Key_Return);
    QCOMPARE(ui.schedule().active(), QStringLiteral("99999"));
    QCOMPARE(ui.schedule().pendingCount(), 100000);
    QCOMPARE(ui.schedule().pendingText(0), QStringLiteral("a"));
    QCOMPARE(ui.schedule().pendingText(last), QStringLiteral("99998"));
}

// Answers are consumed in order by the questions that clearAll triggers. wantQuestions lists the
// dialogs that must have been shown, and wantListCleared chooses between the emptied branch and
// the kept branch.
void TestEditingCommands::clearAll_data()
{
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QList<MessageButton>>("answers");
    QTest::addColumn<QList<MessageRequest>>("wantQuestions");
    QTest::addColumn<bool>("wantListCleared");
    QTest::addColumn<QString>("wantMemo");
    QTest::addColumn<QString>("wantStatus");

    using Answers = QList<MessageButton>;
    using Questions = QList<MessageRequest>;
    const MessageButton yes = MessageButton::Yes;
    const MessageButton no = MessageButton::No;
    const QString cleared = QStringLiteral("リストを空にしました。");
    const QString memoCleared = QStringLiteral("メモを空にしました。");
    const QStringList xy{"x", "y"};

    // An empty schedule asks nothing, reports that the list is empty, and keeps the memo.
    QTest::newRow("empty schedule: nothing asked") << AssistLevel::High << "" << QStringList{}
                                                   << "m" << Answers{} << Questions{} << true << "m"
                                                   << "リストは空です。";
    // Blanks in the active box are emptied without a question. The memo stays and the status ends
    // up empty.
    QTest::newRow("only blanks in the active box: emptied without asking")
        << AssistLevel::High << " \t" << QStringList{} << "m" << Answers{} << Questions{} << true
        << "m"
        << "";

    // At High, the memo question follows the clear question only when the memo is not empty. Its
    // answer decides both the memo and the status.
    QTest::newRow("high: both questions answered yes")
        << AssistLevel::High << "a" << xy << "m" << Answers{yes, yes}
        << Questions{clearQuestion(), memoQuestion()} << true << "" << memoCleared;
    QTest::newRow("high: memo kept")
        << AssistLevel::High << "a" << xy << "m" << Answers{yes, no}
        << Questions{clearQuestion(), memoQuestion()} << true << "m" << cleared;
    QTest::newRow("high: no memo, no memo question")
        << AssistLevel::High << "a" << xy << "" << Answers{yes} << Questions{clearQuestion()}
        << true << "" << cleared;
    // Middle asks only the clear question and then empties the memo too.
    QTest::newRow("middle: memo emptied without asking")
        << AssistLevel::Middle << "a" << xy << "m" << Answers{yes} << Questions{clearQuestion()}
        << true << "" << memoCleared;
    // Declining at Middle or High keeps the list and the memo, and empties the status.
    QTest::newRow("middle: declined") << AssistLevel::Middle << "a" << xy << "m" << Answers{no}
                                      << Questions{clearQuestion()} << false << "m"
                                      << "";
    QTest::newRow("high: declined") << AssistLevel::High << "a" << xy << "m" << Answers{no}
                                    << Questions{clearQuestion()} << false << "m"
                                    << "";
    // Low asks nothing and empties both the list and the memo.
    QTest::newRow("low: nothing asked") << AssistLevel::Low << "a" << xy << "m" << Answers{}
                                        << Questions{} << true << "" << memoCleared;
}

void TestEditingCommands::clearAll()
{
    QFETCH(AssistLevel, level);
    QFETCH(QString, active);
    QFETCH(QStringList, pending);
    QFETCH(QString, memo);
    QFETCH(QList<MessageButton>, answers);
    QFETCH(bool, wantListCleared);

    EditWindow ui;
    ui.schedule().load({active, pending, memo});
    // The identity is set before the command and checked unchanged at the end, so clearing must
    // not reset it.
    ui.schedule().setIdentity(ListIdentity::yotei());
    setAssistLevel(*ui.w, level);
    ui.type(QStringLiteral("typed"));
    ui.w->list1()->setFocus();
    ui.w->setStatus(QStringLiteral("before"));
    // Answers are queued before the command runs, because the command asks its questions while it
    // runs.
    for (MessageButton answer : answers)
        ui.dialogs.queueAnswer(answer);
    trigger(*ui.w, QStringLiteral("kuria"));

    QTEST(ui.dialogs.messages, "wantQuestions");
    QCOMPARE(ui.dialogs.unanswered, 0);
    // Clearing also empties Text1 and Text2. Declining leaves the typed text in Text1.
    if (wantListCleared) {
        QCOMPARE(ui.schedule().active(), QString());
        QCOMPARE(ui.pending(), QStringList());
        QCOMPARE(ui.elapsed(), QStringList());
        QCOMPARE(ui.w->text2()->text(), QString());
        QCOMPARE(ui.w->text1()->text(), QString());
    } else {
        QCOMPARE(ui.schedule().active(), active);
        QCOMPARE(ui.pending(), pending);
        QCOMPARE(ui.w->text1()->text(), QStringLiteral("typed"));
    }
    QTEST(ui.schedule().memo(), "wantMemo");
    QTEST(ui.w->status(), "wantStatus");
    QCOMPARE(ui.schedule().identity(), ListIdentity::yotei());
    QCOMPARE(ui.focusName(), QStringLiteral("List1"));
}

QTEST_MAIN(TestEditingCommands)
#include "tst_editingcommands.moc"
