/*
 * Exercises the schedule window's editing commands through real key presses and clicks: add,
 * insert, change, list keys, promotion by Enter or double-click, and clearing everything.
 * EditWindow starts the fixture, loads an active item and pending items, and shows the window so
 * focus can be checked. Each test sets the status to "before", acts, then compares the active
 * item, pending texts, elapsed values, status, Text1, selection and focus. Most tests are table
 * driven: a builder returns row structs, the _data slot passes them to addRows, and the test
 * fetches one whole struct as row. Every test checks that elapsed values stay as many as pending
 * items.
 */
#include "GuiFixture.h"
#include "TestRows.h"
#include "gui/platform/ItemInputBox.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// A started window with the given schedule, shown and active so that focus can be checked.
struct EditWindow : GuiFixture
{
    Form1 *w = nullptr;
    bool shownActive = false;

    // shownActive records whether the window ever became active, since focusName is only
    // meaningful when it did.
    explicit EditWindow(const QString &active = {}, const QStringList &pending = {})
    {
        start();
        w = window.get();
        // The third load field is the memo, left empty here; clearAll loads its own memo the same
        // way.
        w->schedule().load({active, pending, QString()});
        w->show();
        shownActive = QTest::qWaitForWindowActive(w);
    }

    ScheduleList &schedule() { return w->schedule(); }
    // Texts and elapsed values are read from the same pending model, so comparing their sizes
    // shows they stayed in step.
    QStringList pending() const { return w->schedule().pending()->texts(); }
    QStringList elapsed() const { return w->schedule().pending()->elapsedValues(); }

    void type(const QString &text)
    {
        // Focus first, then clear, so the new text replaces anything typed earlier.
        inputBox(*w)->setFocus();
        inputBox(*w)->clear();
        // Tabs and characters beyond ASCII reach the box by pasting; the rest is typed.
        const bool typeable = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            // Only printable ASCII (0x20 to 0x7e) is typed with keyClicks; a tab or an ideographic
            // space makes the whole text go in through insert.
            return c.unicode() >= 0x20 && c.unicode() < 0x7f;
        });
        if (typeable)
            QTest::keyClicks(inputBox(*w), text);
        else
            inputBox(*w)->insert(text);
    }
    // Row -1 clears the selection model; any other row is made current through setCurrentIndex.
    void select(int row)
    {
        if (row < 0)
            pendingList(*w)->selectionModel()->clear();
        else
            pendingList(*w)->setCurrentIndex(pendingList(*w)->model()->index(row, 0));
    }
    // Reports the first selected row, or -1 when nothing is selected, the same convention select
    // uses.
    int selectedRow() const
    {
        const QModelIndexList rows = pendingList(*w)->selectionModel()->selectedIndexes();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    // Returns a marker when the window never became active, so focus checks fail with a readable
    // value instead of comparing against whatever held focus.
    QString focusName() const
    {
        if (!shownActive)
            return QStringLiteral("<window never became active>");
        const QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // Focuses the list before the key, so the key event is delivered to List1 as a user's would
    // be.
    void listKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        pendingList(*w)->setFocus();
        QTest::keyClick(pendingList(*w), key, modifiers);
    }
    void doubleClickRow(int row)
    {
        QListView *list = pendingList(*w);
        // A negative row aims at a point 5 pixels above the viewport's bottom edge, which is empty
        // space below the few items these tests load.
        const QPoint at = row < 0
                              ? QPoint(10, list->viewport()->height() - 5)
                              : list->visualRect(w->schedule().pending()->index(row, 0)).center();
        // A single click comes before the double-click, the sequence a real double-click produces.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
};

// Expected question before emptying the list: Yes or No, with No as the default.
MessageRequest clearQuestion()
{
    return {QStringLiteral("全てクリア"),
            QStringLiteral("リストを空にしますか？"),
            MessageIcon::Question, MessageButton::Yes | MessageButton::No, MessageButton::No};
}

// Follow-up question about the memo, which defaults to Yes, unlike the clear question.
MessageRequest memoQuestion()
{
    return {QStringLiteral("メモクリア"),
            QStringLiteral("メモの内容も空にしますか？"),
            MessageIcon::Question, MessageButton::Yes | MessageButton::No, MessageButton::Yes};
}

using Action = std::function<void(EditWindow &)>;

// Add is command button number 3.
const Action clickAdd = [](EditWindow &ui) {
    QTest::mouseClick(commandButton(*ui.w, 3), Qt::LeftButton);
};

// Builds an action pressing key with modifiers in Text1, so each Enter variant can be tried as a
// way of adding.
Action keyInText1(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return [=](EditWindow &ui) { QTest::keyClick(inputBox(*ui.w), key, modifiers); };
}

// One add case: the starting active and pending items, the typed text and the press that submits
// it, then the active item, pending items, status and Text1 expected afterwards.
struct AddRow
{
    QString name;
    QString active;
    QStringList pending;
    QString typed;
    Action press;
    QString wantActive;
    QStringList wantPending;
    QString wantStatus;
    QString wantText1;
};

QList<AddRow> addRowsTable()
{
    // Status for blank-only input; the tab and ideographic-space rows show both count as blanks.
    const QString spaces = QStringLiteral("スペースしか入力されていません。");
    // An item typed after "a" reaches the end of the pending items.
    auto pressing = [](const QString &name, const Action &press) {
        return AddRow{.name = name,
                      .active = "a",
                      .pending = {},
                      .typed = "new",
                      .press = press,
                      .wantActive = "a",
                      .wantPending = {"new"},
                      .wantStatus = "",
                      .wantText1 = ""};
    };
    // Blank input is refused and left in Text1. Accepted text loses its surrounding spaces and its
    // tabs, so " n\tew " becomes new. It becomes the active item only when the schedule is empty;
    // otherwise it is appended, even when the active box holds only blanks.
    return {
        {.name = "nothing typed",
         .active = "a",
         .pending = {},
         .typed = "",
         .press = clickAdd,
         .wantActive = "a",
         .wantPending = {},
         .wantStatus = "追加する予定のタイトルを入力して下さい。",
         .wantText1 = ""},
        {.name = "only spaces and tabs stay in the box",
         .active = "a",
         .pending = {},
         .typed = " \t ",
         .press = clickAdd,
         .wantActive = "a",
         .wantPending = {},
         .wantStatus = spaces,
         .wantText1 = " \t "},
        {.name = "ideographic spaces count as spaces",
         .active = "a",
         .pending = {},
         .typed = QStringLiteral("\u3000 "),
         .press = keyInText1(Qt::Key_Return),
         .wantActive = "a",
         .wantPending = {},
         .wantStatus = spaces,
         .wantText1 = QStringLiteral("\u3000 ")},
        {.name = "empty schedule: becomes the active item",
         .active = "",
         .pending = {},
         .typed = " n\tew ",
         .press = clickAdd,
         .wantActive = "new",
         .wantPending = {},
         .wantStatus = "",
         .wantText1 = ""},
        {.name = "appended after the pending items",
         .active = "a",
         .pending = {"x"},
         .typed = " new ",
         .press = clickAdd,
         .wantActive = "a",
         .wantPending = {"x", "new"},
         .wantStatus = "",
         .wantText1 = ""},
        {.name = "blank active box is kept; item goes to the pending items",
         .active = "  ",
         .pending = {},
         .typed = "new",
         .press = clickAdd,
         .wantActive = "  ",
         .wantPending = {"new"},
         .wantStatus = "",
         .wantText1 = ""},
        pressing("Enter", keyInText1(Qt::Key_Return)),
        pressing("Shift+Enter", keyInText1(Qt::Key_Return, Qt::ShiftModifier)),
        pressing("Ctrl+Enter", keyInText1(Qt::Key_Return, Qt::ControlModifier)),
        pressing("Alt+keypad Enter",
                 keyInText1(Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier)),
    };
}

// buttonNumber 2 inserts and 1 changes. selected -1 means no row is selected, and wantFocus is the
// object name expected to hold focus.
struct InsertChangeRow
{
    QString name;
    int buttonNumber = 0;
    QStringList pending;
    int selected = -1;
    QString typed;
    QStringList wantPending;
    QString wantStatus;
    QString wantFocus;
    QString wantText1;
    int wantSelected = -1;
};

QList<InsertChangeRow> insertChangeRows()
{
    const QStringList xyz{"x", "y", "z"};
    const QString text1 = QStringLiteral("Text1");
    const QString list1 = QStringLiteral("List1");
    const QString empty = QStringLiteral("リストは空です。");
    const QString noTitle = QStringLiteral("予定のタイトルを入力して下さい。");
    const QString spaces = QStringLiteral("スペースしか入力されていません。");

    QList<InsertChangeRow> rows;
    // The checks both buttons share, in the order they are made.
    for (const auto &[number, verb] : {std::pair(2, "insert"), std::pair(1, "change")}) {
        // Checked for both buttons: an empty list is reported first, then empty text, then blank
        // text, all before the selection is looked at. Focus stays in Text1 and the typed text is
        // kept.
        const QList<InsertChangeRow> refused{
            {.name = "no pending items, although an active item exists",
             .pending = {},
             .selected = -1,
             .typed = "n",
             .wantPending = {},
             .wantStatus = empty,
             .wantFocus = text1,
             .wantText1 = "n",
             .wantSelected = -1},
            {.name = "no pending items comes before nothing typed",
             .pending = {},
             .selected = -1,
             .typed = "",
             .wantPending = {},
             .wantStatus = empty,
             .wantFocus = text1,
             .wantText1 = "",
             .wantSelected = -1},
            {.name = "nothing typed comes before no selection",
             .pending = xyz,
             .selected = -1,
             .typed = "",
             .wantPending = xyz,
             .wantStatus = noTitle,
             .wantFocus = text1,
             .wantText1 = "",
             .wantSelected = -1},
            {.name = "only spaces comes before no selection",
             .pending = xyz,
             .selected = -1,
             .typed = " \t",
             .wantPending = xyz,
             .wantStatus = spaces,
             .wantFocus = text1,
             .wantText1 = " \t",
             .wantSelected = -1},
            {.name = "only spaces with a selection",
             .pending = xyz,
             .selected = 1,
             .typed = "  ",
             .wantPending = xyz,
             .wantStatus = spaces,
             .wantFocus = text1,
             .wantText1 = "  ",
             .wantSelected = 1},
        };
        // Each copy gets its verb as a prefix, so row names stay unique across the two buttons.
        for (InsertChangeRow row : refused) {
            row.name = QString::fromLatin1(verb) + ": " + row.name;
            row.buttonNumber = number;
            rows << row;
        }
    }
    // Without a selection, focus moves to List1 so the user can pick a row. Insert puts the
    // cleaned text before the selected row and leaves the new item selected with focus in Text1.
    // Change replaces the selected row, clears Text1 and keeps focus on the list.
    rows << InsertChangeRow{.name = "insert: no selection",
                            .buttonNumber = 2,
                            .pending = xyz,
                            .selected = -1,
                            .typed = "n",
                            .wantPending = xyz,
                            .wantStatus = "予定を挿入する場所を選択して下さい。",
                            .wantFocus = list1,
                            .wantText1 = "n",
                            .wantSelected = -1}
         << InsertChangeRow{.name = "insert before row 0 selects the new first item",
                            .buttonNumber = 2,
                            .pending = xyz,
                            .selected = 0,
                            .typed = " n\t",
                            .wantPending = {"n", "x", "y", "z"},
                            .wantStatus = "",
                            .wantFocus = text1,
                            .wantText1 = "",
                            .wantSelected = 0}
         << InsertChangeRow{.name = "insert before the last row",
                            .buttonNumber = 2,
                            .pending = xyz,
                            .selected = 2,
                            .typed = "n",
                            .wantPending = {"x", "y", "n", "z"},
                            .wantStatus = "",
                            .wantFocus = text1,
                            .wantText1 = "",
                            .wantSelected = 2}
         << InsertChangeRow{.name = "change: no selection",
                            .buttonNumber = 1,
                            .pending = xyz,
                            .selected = -1,
                            .typed = "n",
                            .wantPending = xyz,
                            .wantStatus = "変更する予定を選択して下さい。",
                            .wantFocus = list1,
                            .wantText1 = "n",
                            .wantSelected = -1}
         << InsertChangeRow{.name = "change the selected row",
                            .buttonNumber = 1,
                            .pending = xyz,
                            .selected = 1,
                            .typed = "\t n ",
                            .wantPending = {"x", "n", "z"},
                            .wantStatus = "",
                            .wantFocus = list1,
                            .wantText1 = "",
                            .wantSelected = 1};
    return rows;
}

// A key on the list with row `selected` selected, from active a with pending x, y, z and "typed"
// in Text1. The row stays selected, or the selection moves with the item.
struct ListKeyRow
{
    QString name;
    int selected = -1;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString wantActive;
    QStringList wantPending;
    int wantSelected = -1;
    QString wantFocus;
    QString wantText1;
    QString wantSelectedText; // selected in Text1
    QString wantStatus;
};

QList<ListKeyRow> listKeyRows()
{
    const QStringList xyz{"x", "y", "z"};
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const QString list1 = QStringLiteral("List1");
    const QString text1 = QStringLiteral("Text1");
    // "before" as the expected status means the key left the status untouched.
    const QString before = QStringLiteral("before");
    // The list handles the key itself: nothing of the schedule changes.
    auto listsOwn = [&](const QString &name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return ListKeyRow{.name = name,
                          .selected = 1,
                          .key = key,
                          .modifiers = modifiers,
                          .wantActive = "a",
                          .wantPending = xyz,
                          .wantSelected = 1,
                          .wantFocus = list1,
                          .wantText1 = "typed",
                          .wantSelectedText = "",
                          .wantStatus = before};
    };
    // Ctrl+Up and Ctrl+Down swap the selected item with its neighbour and the selection follows
    // it; at either end nothing moves. Ctrl+Enter, with either Enter key, copies the row's text
    // into Text1 in place of "typed", moves focus there and clears the status.
    return {
        {.name = "Ctrl+Up",
         .selected = 2,
         .key = Qt::Key_Up,
         .modifiers = ctrl,
         .wantActive = "a",
         .wantPending = {"x", "z", "y"},
         .wantSelected = 1,
         .wantFocus = list1,
         .wantText1 = "typed",
         .wantSelectedText = "",
         .wantStatus = before},
        {.name = "Ctrl+Up on the first row",
         .selected = 0,
         .key = Qt::Key_Up,
         .modifiers = ctrl,
         .wantActive = "a",
         .wantPending = xyz,
         .wantSelected = 0,
         .wantFocus = list1,
         .wantText1 = "typed",
         .wantSelectedText = "",
         .wantStatus = before},
        {.name = "Ctrl+Down",
         .selected = 0,
         .key = Qt::Key_Down,
         .modifiers = ctrl,
         .wantActive = "a",
         .wantPending = {"y", "x", "z"},
         .wantSelected = 1,
         .wantFocus = list1,
         .wantText1 = "typed",
         .wantSelectedText = "",
         .wantStatus = before},
        {.name = "Ctrl+Down on the last row",
         .selected = 2,
         .key = Qt::Key_Down,
         .modifiers = ctrl,
         .wantActive = "a",
         .wantPending = xyz,
         .wantSelected = 2,
         .wantFocus = list1,
         .wantText1 = "typed",
         .wantSelectedText = "",
         .wantStatus = before},
        // Quoting selects the whole text so that typing replaces it.
        {.name = "Ctrl+Enter quotes the row into Text1",
         .selected = 1,
         .key = Qt::Key_Return,
         .modifiers = ctrl,
         .wantActive = "a",
         .wantPending = xyz,
         .wantSelected = 1,
         .wantFocus = text1,
         .wantText1 = "y",
         .wantSelectedText = "y",
         .wantStatus = ""},
        {.name = "Ctrl+keypad Enter quotes too",
         .selected = 2,
         .key = Qt::Key_Enter,
         .modifiers = Qt::ControlModifier | Qt::KeypadModifier,
         .wantActive = "a",
         .wantPending = xyz,
         .wantSelected = 2,
         .wantFocus = text1,
         .wantText1 = "z",
         .wantSelectedText = "z",
         .wantStatus = ""},
        listsOwn("Shift+Enter is the list's own", Qt::Key_Return, Qt::ShiftModifier),
        listsOwn("Ctrl+Shift+Enter is the list's own", Qt::Key_Return,
                 Qt::ControlModifier | Qt::ShiftModifier),
    };
}

// Keys that take the selected item out of the list, leaving nothing selected.
struct TakingKeyRow
{
    QString name;
    int selected = -1;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString wantActive;
    QStringList wantPending;
};

// Delete, with or without modifiers, removes the selected item. Plain or keypad Enter promotes it,
// and the old active item a goes to the top of the pending items.
QList<TakingKeyRow> takingKeyRows()
{
    return {
        {.name = "Delete removes the row and leaves nothing selected",
         .selected = 1,
         .key = Qt::Key_Delete,
         .modifiers = Qt::NoModifier,
         .wantActive = "a",
         .wantPending = {"x", "z"}},
        {.name = "Delete with modifiers too",
         .selected = 2,
         .key = Qt::Key_Delete,
         .modifiers = Qt::ShiftModifier | Qt::AltModifier,
         .wantActive = "a",
         .wantPending = {"x", "y"}},
        {.name = "Enter promotes",
         .selected = 2,
         .key = Qt::Key_Return,
         .modifiers = Qt::NoModifier,
         .wantActive = "z",
         .wantPending = {"a", "x", "y"}},
        {.name = "keypad Enter promotes",
         .selected = 0,
         .key = Qt::Key_Enter,
         .modifiers = Qt::KeypadModifier,
         .wantActive = "x",
         .wantPending = {"a", "y", "z"}},
    };
}

using ListAction = std::function<void(EditWindow &, int row)>;

// row is the list row acted on; -1 makes doubleClickRow hit the empty space below the items.
struct PromoteRow
{
    QString name;
    ListAction promote;
    QString active;
    int row = -1;
    QString wantActive;
    QStringList wantPending;
};

QList<PromoteRow> promoteRows()
{
    // The row is selected first, because Enter acts on the selection.
    const ListAction enter = [](EditWindow &ui, int row) {
        ui.select(row);
        ui.listKey(Qt::Key_Return);
    };
    const ListAction doubleClick = [](EditWindow &ui, int row) { ui.doubleClickRow(row); };
    QList<PromoteRow> rows;
    // Both ways share three cases. The old active item goes first among the pending items with its
    // surrounding blanks removed. An active box holding only blanks is dropped instead of moved.
    for (const auto &[how, promote] :
         {std::pair("Enter: ", enter), std::pair("double-click: ", doubleClick)}) {
        const QString prefix = QString::fromLatin1(how);
        rows << PromoteRow{.name = prefix + "active item goes to the top",
                           .promote = promote,
                           .active = "a",
                           .row = 2,
                           .wantActive = "z",
                           .wantPending = {"a", "x", "y"}}
             << PromoteRow{.name = prefix + "active item is cleaned on the way",
                           .promote = promote,
                           .active = "\t a ",
                           .row = 1,
                           .wantActive = "y",
                           .wantPending = {"a", "x", "z"}}
             << PromoteRow{.name = prefix + "blank active box is dropped",
                           .promote = promote,
                           .active = "  ",
                           .row = 1,
                           .wantActive = "y",
                           .wantPending = {"x", "z"}};
    }
    // A double-click on empty space with nothing selected changes nothing.
    rows << PromoteRow{.name = "double-click below the items with nothing selected",
                       .promote = doubleClick,
                       .active = "a",
                       .row = -1,
                       .wantActive = "a",
                       .wantPending = {"x", "y", "z"}};
    return rows;
}

struct ClearRow
{
    QString name;
    AssistLevel level = AssistLevel::High;
    QString active;
    QStringList pending;
    QString memo;
    // Answers queued, in order, for the questions the clear command asks.
    QList<MessageButton> answers;
    // Every message expected, in order; compared with all messages recorded.
    QList<MessageRequest> wantQuestions;
    // Left out where the list is emptied.
    QString wantActive{};
    QStringList wantPending{};
    QString wantText1{};
    QString wantMemo;
    QString wantStatus;
};

QList<ClearRow> clearRows()
{
    const MessageButton yes = MessageButton::Yes;
    const MessageButton no = MessageButton::No;
    const QString cleared = QStringLiteral("リストを空にしました。");
    const QString memoCleared = QStringLiteral("メモを空にしました。");
    const QStringList xy{"x", "y"};
    // Declining keeps the items and the typed text.
    auto declined = [&](const QString &name, AssistLevel level) {
        return ClearRow{.name = name,
                        .level = level,
                        .active = "a",
                        .pending = xy,
                        .memo = "m",
                        .answers = {no},
                        .wantQuestions = {clearQuestion()},
                        .wantActive = "a",
                        .wantPending = xy,
                        .wantText1 = "typed",
                        .wantMemo = "m",
                        .wantStatus = ""};
    };
    // Confirmation is asked only at Middle and High. High asks about the memo as well when it is
    // not empty. Middle empties the memo without asking, and Low asks nothing and empties both. An
    // empty schedule is only reported, while an active box holding only blanks is emptied without
    // a question.
    return {
        {.name = "empty schedule: nothing asked",
         .level = AssistLevel::High,
         .active = "",
         .pending = {},
         .memo = "m",
         .answers = {},
         .wantQuestions = {},
         .wantMemo = "m",
         .wantStatus = "リストは空です。"},
        {.name = "only blanks in the active box: emptied without asking",
         .level = AssistLevel::High,
         .active = " \t",
         .pending = {},
         .memo = "m",
         .answers = {},
         .wantQuestions = {},
         .wantMemo = "m",
         .wantStatus = ""},
        {.name = "high: both questions answered yes",
         .level = AssistLevel::High,
         .active = "a",
         .pending = xy,
         .memo = "m",
         .answers = {yes, yes},
         .wantQuestions = {clearQuestion(), memoQuestion()},
         .wantMemo = "",
         .wantStatus = memoCleared},
        {.name = "high: memo kept",
         .level = AssistLevel::High,
         .active = "a",
         .pending = xy,
         .memo = "m",
         .answers = {yes, no},
         .wantQuestions = {clearQuestion(), memoQuestion()},
         .wantMemo = "m",
         .wantStatus = cleared},
        {.name = "high: no memo, no memo question",
         .level = AssistLevel::High,
         .active = "a",
         .pending = xy,
         .memo = "",
         .answers = {yes},
         .wantQuestions = {clearQuestion()},
         .wantMemo = "",
         .wantStatus = cleared},
        {.name = "middle: memo emptied without asking",
         .level = AssistLevel::Middle,
         .active = "a",
         .pending = xy,
         .memo = "m",
         .answers = {yes},
         .wantQuestions = {clearQuestion()},
         .wantMemo = "",
         .wantStatus = memoCleared},
        declined("middle: declined", AssistLevel::Middle),
        declined("high: declined", AssistLevel::High),
        {.name = "low: nothing asked",
         .level = AssistLevel::Low,
         .active = "a",
         .pending = xy,
         .memo = "m",
         .answers = {},
         .wantQuestions = {},
         .wantMemo = "",
         .wantStatus = memoCleared},
    };
}

} // namespace

// Registers each row struct so a whole row can sit in one QTest data column.
Q_DECLARE_METATYPE(AddRow)
Q_DECLARE_METATYPE(InsertChangeRow)
Q_DECLARE_METATYPE(ListKeyRow)
Q_DECLARE_METATYPE(TakingKeyRow)
Q_DECLARE_METATYPE(PromoteRow)
Q_DECLARE_METATYPE(ClearRow)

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
    void listKeysTakingTheItem_data();
    void listKeysTakingTheItem();
    void listKeysLeftToTheList_data();
    void listKeysLeftToTheList();
    void promote_data();
    void promote();
    void newItemsGetElapsedValuesAtTheirRow_data();
    void newItemsGetElapsedValuesAtTheirRow();
    void promoteBanksActivePeriod();
    void movesAndPromotionsReachTheEndOfAHugeList();
    void clearAll_data();
    void clearAll();
};

void TestEditingCommands::add_data()
{
    addRows(addRowsTable());
}

void TestEditingCommands::add()
{
    QFETCH(AddRow, row);

    EditWindow ui(row.active, row.pending);
    // A known status before acting shows whether the command set or cleared it.
    ui.w->setStatus(QStringLiteral("before"));
    ui.type(row.typed);
    row.press(ui);

    QCOMPARE(ui.schedule().active(), row.wantActive);
    QCOMPARE(ui.pending(), row.wantPending);
    QCOMPARE(ui.elapsed().size(), ui.pending().size());
    QCOMPARE(ui.w->status(), row.wantStatus);
    QCOMPARE(inputBox(*ui.w)->text(), row.wantText1);
    // Focus ends in Text1 whether the add was accepted or refused.
    QCOMPARE(ui.focusName(), QStringLiteral("Text1"));
}

void TestEditingCommands::insertAndChange_data()
{
    addRows(insertChangeRows());
}

void TestEditingCommands::insertAndChange()
{
    QFETCH(InsertChangeRow, row);

    EditWindow ui(QStringLiteral("a"), row.pending);
    // The row is selected before typing, so the selection is already in place when the button is
    // clicked with focus in Text1.
    ui.select(row.selected);
    ui.w->setStatus(QStringLiteral("before"));
    ui.type(row.typed);
    QTest::mouseClick(commandButton(*ui.w, row.buttonNumber), Qt::LeftButton);

    QCOMPARE(ui.schedule().active(), QStringLiteral("a"));
    QCOMPARE(ui.pending(), row.wantPending);
    QCOMPARE(ui.elapsed().size(), ui.pending().size());
    QCOMPARE(ui.w->status(), row.wantStatus);
    QCOMPARE(ui.focusName(), row.wantFocus);
    QCOMPARE(inputBox(*ui.w)->text(), row.wantText1);
    QCOMPARE(ui.selectedRow(), row.wantSelected);
}

void TestEditingCommands::listKeys_data()
{
    addRows(listKeyRows());
}

void TestEditingCommands::listKeys()
{
    QFETCH(ListKeyRow, row);

    EditWindow ui(QStringLiteral("a"), {"x", "y", "z"});
    ui.type(QStringLiteral("typed"));
    ui.select(row.selected);
    ui.w->setStatus(QStringLiteral("before"));
    ui.listKey(row.key, row.modifiers);

    QCOMPARE(ui.schedule().active(), row.wantActive);
    QCOMPARE(ui.pending(), row.wantPending);
    QCOMPARE(ui.elapsed().size(), ui.pending().size());
    QCOMPARE(ui.selectedRow(), row.wantSelected);
    // The current index must move with the selection, not only the selection model.
    QCOMPARE(pendingList(*ui.w)->currentIndex().row(), row.wantSelected);
    QCOMPARE(ui.focusName(), row.wantFocus);
    QCOMPARE(inputBox(*ui.w)->text(), row.wantText1);
    QCOMPARE(inputBox(*ui.w)->selectedText(), row.wantSelectedText);
    QCOMPARE(ui.w->status(), row.wantStatus);
}

void TestEditingCommands::listKeysTakingTheItem_data()
{
    addRows(takingKeyRows());
}

void TestEditingCommands::listKeysTakingTheItem()
{
    QFETCH(TakingKeyRow, row);

    EditWindow ui(QStringLiteral("a"), {"x", "y", "z"});
    ui.type(QStringLiteral("typed"));
    ui.select(row.selected);
    ui.w->setStatus(QStringLiteral("before"));
    ui.listKey(row.key, row.modifiers);

    QCOMPARE(ui.schedule().active(), row.wantActive);
    QCOMPARE(ui.pending(), row.wantPending);
    QCOMPARE(ui.elapsed().size(), ui.pending().size());
    // Taking the item leaves no row selected, keeps focus on the list and Text1 as typed, and
    // clears the status.
    QCOMPARE(ui.selectedRow(), -1);
    QCOMPARE(ui.focusName(), QStringLiteral("List1"));
    QCOMPARE(inputBox(*ui.w)->text(), QStringLiteral("typed"));
    QCOMPARE(ui.w->status(), QString());
}

void TestEditingCommands::listKeysLeftToTheList_data()
{
    // key is stored as an int and cast back to Qt::Key in the test.
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // Up and Down with Ctrl plus Shift or Alt do not move items. Delete and the Enter forms do
    // nothing to the schedule while no row is selected.
    QTest::newRow("Ctrl+Shift+Up is the list's own")
        << 2 << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Alt+Down is the list's own")
        << 0 << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("no selection: Delete") << -1 << int(Qt::Key_Delete) << none;
    QTest::newRow("no selection: Enter") << -1 << int(Qt::Key_Return) << none;
    QTest::newRow("no selection: Ctrl+Enter") << -1 << int(Qt::Key_Return) << ctrl;
}

// Where the selection goes is the list view's business; the schedule stays as it was.
void TestEditingCommands::listKeysLeftToTheList()
{
    QFETCH(int, selected);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    EditWindow ui(QStringLiteral("a"), {"x", "y", "z"});
    ui.type(QStringLiteral("typed"));
    ui.select(selected);
    ui.w->setStatus(QStringLiteral("before"));
    ui.listKey(Qt::Key(key), modifiers);

    QCOMPARE(ui.schedule().active(), QStringLiteral("a"));
    QCOMPARE(ui.pending(), (QStringList{"x", "y", "z"}));
    QCOMPARE(ui.elapsed().size(), ui.pending().size());
    QCOMPARE(ui.focusName(), QStringLiteral("List1"));
    QCOMPARE(inputBox(*ui.w)->text(), QStringLiteral("typed"));
    // The status too is left untouched.
    QCOMPARE(ui.w->status(), QStringLiteral("before"));
}

void TestEditingCommands::promote_data()
{
    addRows(promoteRows());
}

void TestEditingCommands::promote()
{
    QFETCH(PromoteRow, row);

    EditWindow ui(row.active, {"x", "y", "z"});
    ui.w->setStatus(QStringLiteral("before"));
    row.promote(ui, row.row);

    QCOMPARE(ui.schedule().active(), row.wantActive);
    QCOMPARE(ui.pending(), row.wantPending);
    QCOMPARE(ui.elapsed().size(), ui.pending().size());
    // Promotion clears the status.
    QCOMPARE(ui.w->status(), QString());
    QCOMPARE(ui.focusName(), QStringLiteral("List1"));
    // The promoted item is gone; whatever moved under the mouse must not become selected.
    QCOMPARE(ui.selectedRow(), -1);
}

void TestEditingCommands::newItemsGetElapsedValuesAtTheirRow_data()
{
    QTest::addColumn<CountingMethod>("method");
    QTest::addColumn<QString>("fresh"); // a new item's value; "{stamp}" stands for the clock
    // Under WhileActive a new item starts at zero. Under Always it holds the clock's stamp at the
    // moment it was added.
    QTest::newRow("count while active") << CountingMethod::WhileActive << "0";
    QTest::newRow("count always") << CountingMethod::Always << "{stamp}";
}

// The rows of the elapsed values must follow every add, insert, delete and move of the items:
// start stamps under the count-always method make each row's value tell where it came from.
void TestEditingCommands::newItemsGetElapsedValuesAtTheirRow()
{
    QFETCH(CountingMethod, method);
    QFETCH(QString, fresh);

    EditWindow ui;
    ui.schedule().setCountingMethod(method);
    // Evaluated at each call, so values taken after clock.advance carry the later stamp.
    auto freshValue = [&] { return QString(fresh).replace("{stamp}", stamp(ui.clock)); };

    ui.type(QStringLiteral("a"));
    QTest::keyClick(inputBox(*ui.w), Qt::Key_Return);
    QCOMPARE(ui.schedule().activeElapsed(), freshValue());
    // Taken at the same clock time as x is added below, so x's value equals t0.
    const QString t0 = freshValue();
    ui.type(QStringLiteral("x"));
    QTest::keyClick(inputBox(*ui.w), Qt::Key_Return);
    ui.clock.advance(60);
    const QString t1 = freshValue();
    ui.type(QStringLiteral("y"));
    QTest::keyClick(inputBox(*ui.w), Qt::Key_Return);
    ui.clock.advance(60);
    const QString t2 = freshValue();
    ui.select(0);
    ui.type(QStringLiteral("n"));
    // Inserting before row 0 puts n first with the newest value t2, while x and y keep t0 and t1.
    QTest::mouseClick(commandButton(*ui.w, 2), Qt::LeftButton);
    QCOMPARE(ui.pending(), (QStringList{"n", "x", "y"}));
    QCOMPARE(ui.elapsed(), (QStringList{t2, t0, t1}));

    ui.select(0);
    // Two Ctrl+Down moves carry n, and t2 with it, to the end.
    ui.listKey(Qt::Key_Down, Qt::ControlModifier);
    ui.listKey(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(ui.pending(), (QStringList{"x", "y", "n"}));
    QCOMPARE(ui.elapsed(), (QStringList{t0, t1, t2}));

    ui.select(1);
    ui.type(QStringLiteral("changed"));
    // Change keeps row 1's value t1 under the new text. Deleting row 0 then removes x together
    // with t0.
    QTest::mouseClick(commandButton(*ui.w, 1), Qt::LeftButton);
    ui.select(0);
    ui.listKey(Qt::Key_Delete);
    QCOMPARE(ui.pending(), (QStringList{"changed", "n"}));
    QCOMPARE(ui.elapsed(), (QStringList{t1, t2}));
}

// Under the count-while-active method the former active item takes its seconds with it; the
// promoted item brings its own accumulated seconds along.
void TestEditingCommands::promoteBanksActivePeriod()
{
    EditWindow ui(QStringLiteral("a"), {"x", "y"});
    ui.clock.advance(10);
    ui.select(1);
    // After 10 seconds, promoting y banks a's 10 seconds with a, while y starts from 0, counted
    // from now.
    ui.listKey(Qt::Key_Return);
    QCOMPARE(ui.pending(), (QStringList{"a", "x"}));
    QCOMPARE(ui.elapsed(), (QStringList{"10", "0"}));
    QCOMPARE(ui.schedule().activeElapsed(), QStringLiteral("0"));
    QCOMPARE(ui.schedule().activeSince(), stamp(ui.clock));

    ui.clock.advance(36000);
    ui.select(0);
    // Promoting a after 36000 more seconds: y moves to the top of the pending items with its
    // 36000, and a resumes with its banked 10.
    ui.listKey(Qt::Key_Return);
    QCOMPARE(ui.schedule().active(), QStringLiteral("a"));
    QCOMPARE(ui.elapsed(), (QStringList{"36000", "0"}));
    QCOMPARE(ui.schedule().activeElapsed(), QStringLiteral("10"));

    ui.clock.advance(5);
    ui.select(0);
    // Five more seconds on a raise its value to 15, while y comes back with its 36000.
    ui.listKey(Qt::Key_Return);
    QCOMPARE(ui.pending(), (QStringList{"a", "x"}));
    QCOMPARE(ui.elapsed(), (QStringList{"15", "0"}));
    QCOMPARE(ui.schedule().activeElapsed(), QStringLiteral("36000"));
}

void TestEditingCommands::movesAndPromotionsReachTheEndOfAHugeList()
{
    QStringList items;
    // 100000 items put the moves and the promotion at the far end of a long list.
    for (int i = 0; i < 100000; ++i)
        items.append(QString::number(i));
    EditWindow ui(QStringLiteral("a"), items);
    const int last = 99999;

    ui.select(last);
    // Ctrl+Up on row 99999 swaps it with 99998 and the selection follows; Ctrl+Down then swaps
    // them back.
    ui.listKey(Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(ui.schedule().pendingText(last - 1), QStringLiteral("99999"));
    QCOMPARE(ui.schedule().pendingText(last), QStringLiteral("99998"));
    QCOMPARE(ui.selectedRow(), last - 1);
    ui.listKey(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(ui.schedule().pendingText(last), QStringLiteral("99999"));
    QCOMPARE(ui.selectedRow(), last);

    // Enter promotes the last item and a joins the top, so the count stays 100000 and the last row
    // now holds 99998.
    ui.listKey(Qt::Key_Return);
    QCOMPARE(ui.schedule().active(), QStringLiteral("99999"));
    QCOMPARE(ui.schedule().pendingCount(), 100000);
    QCOMPARE(ui.schedule().pendingText(0), QStringLiteral("a"));
    QCOMPARE(ui.schedule().pendingText(last), QStringLiteral("99998"));
}

void TestEditingCommands::clearAll_data()
{
    addRows(clearRows());
}

void TestEditingCommands::clearAll()
{
    QFETCH(ClearRow, row);

    EditWindow ui;
    // Loaded directly so a memo can be included; the identity set next must survive the clear, as
    // the final check shows.
    ui.schedule().load({row.active, row.pending, row.memo});
    ui.schedule().setIdentity(ListIdentity::yotei());
    setAssistLevel(*ui.w, row.level);
    ui.type(QStringLiteral("typed"));
    // Focus starts on the list, and the test expects it to end there.
    pendingList(*ui.w)->setFocus();
    ui.w->setStatus(QStringLiteral("before"));
    for (MessageButton answer : row.answers)
        ui.dialogs.queueAnswer(answer);
    trigger(*ui.w, QStringLiteral("kuria"));

    QCOMPARE(ui.dialogs.messages, row.wantQuestions);
    // Every queued answer must have been used, so a question that was not asked also fails here.
    QCOMPARE(ui.dialogs.unanswered, 0);
    QCOMPARE(ui.schedule().active(), row.wantActive);
    // The active box must show the same text as the schedule's active item.
    QCOMPARE(activeBox(*ui.w)->text(), row.wantActive);
    QCOMPARE(ui.pending(), row.wantPending);
    QCOMPARE(ui.elapsed().size(), row.wantPending.size());
    QCOMPARE(inputBox(*ui.w)->text(), row.wantText1);
    QCOMPARE(ui.schedule().memo(), row.wantMemo);
    QCOMPARE(ui.w->status(), row.wantStatus);
    QCOMPARE(ui.schedule().identity(), ListIdentity::yotei());
    QCOMPARE(ui.focusName(), QStringLiteral("List1"));
}

QTEST_MAIN(TestEditingCommands)
#include "tst_editingcommands.moc"
