/*
 * Checks the search dialog (object name Form5) that MenuName::kensaku opens over the main window.
 * whenOpen queues a zero-delay timer before triggering the menu, so a test's script runs while the
 * dialog is up, then clicks Command3 if the dialog is still visible. After each press of Command2,
 * Shown records the status, the row selected in the pending list, Command2's caption, whether
 * Text1 and Check1 are editable, and whether Command1 is enabled. found() and nothing() build the
 * two expected states. The tests cover matching rules, wrapping and restarting, keyboard handling,
 * keeping a match visible, and how the main window's schedule, timer and window flags look during
 * and after the dialog.
 */
#include "GuiFixture.h"
#include "ListTestHelpers.h"
#include "core/menu/MenuName.h"
#include "gui/platform/ItemInputBox.h"
#include "gui/platform/TopLayer.h"
#include "gui/tools/SearchDialog.h"

#include <QCheckBox>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace ListTestHelpers;

namespace {

const QString notFound = QStringLiteral("検索文字列は見つかりませんでした。");
const QString searchCaption = QStringLiteral("検索(&S)");
const QString nextCaption = QStringLiteral("次を検索(&S)");

// All lookups go by object name and return null when no child matches.
QPushButton *button(QWidget &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(name);
}
ItemInputBox *textBox(QWidget &dialog)
{
    return dialog.findChild<ItemInputBox *>("Text1");
}
QCheckBox *exactSwitch(QWidget &dialog)
{
    return dialog.findChild<QCheckBox *>("Check1");
}

// Row of the first selected index in the pending list, or -1 when nothing is selected.
int mainSelection(Form1 &window)
{
    const QModelIndexList rows = pendingList(window)->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Runs script on the search dialog once it is open, then closes it; says whether it was found.
bool whenOpen(Form1 &window, std::function<void(SearchDialog &)> script)
{
    // Held by shared_ptr because the timer can fire after whenOpen has returned (when no dialog
    // opened), where a reference to a local would dangle.
    auto found = std::make_shared<bool>(false);
    // A zero-delay timer only fires once an event loop runs, so it reaches the dialog only if
    // trigger spins one while the dialog is open.
    QTimer::singleShot(0, &window, [&window, script, found] {
        auto *dialog = window.findChild<SearchDialog *>("Form5");
        // No dialog means found stays false; emptySchedule relies on this.
        if (!dialog)
            return;
        *found = true;
        script(*dialog);
        if (dialog->isVisible())
            button(*dialog, "Command3")->click();
    });
    trigger(window, MenuName::kensaku);
    // Read right after trigger returns, so it is true only if the script ran during the trigger.
    return *found;
}

// What the dialog and the main window show after one press of the search button.
struct Shown
{
    QString status;
    int selectedRow = -1;
    QString caption;
    bool conditionsEditable = true;
    bool resetEnabled = false;
    // Defaulted comparison lets QCOMPARE check whole lists of Shown.
    bool operator==(const Shown &) const = default;
};

Shown shown(Form1 &window, SearchDialog &dialog)
{
    return {dialog.status(), mainSelection(window), button(dialog, "Command2")->text(),
            textBox(dialog)->isEnabled() && exactSwitch(dialog)->isEnabled(),
            button(dialog, "Command1")->isEnabled()};
}

// After a match the caption switches to the next-search one, the conditions are locked and
// Command1 becomes available.
Shown found(const QString &status, int row)
{
    return {status, row, nextCaption, false, true};
}
// No match unlocks the conditions and restores the search caption; status defaults to the
// not-found text.
Shown nothing(const QString &status = notFound)
{
    return {status, -1, searchCaption, true, false};
}

} // namespace

Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(QList<Shown>)

namespace QTest {
// Makes QCOMPARE failures print Shown values; QTest frees the returned buffer with delete[], hence
// qstrdup.
template <> char *toString(const Shown &s)
{
    return qstrdup(qPrintable(QStringLiteral("{%1, row %2, %3, editable %4, reset %5}")
                                  .arg(s.status)
                                  .arg(s.selectedRow)
                                  .arg(s.caption)
                                  .arg(s.conditionsEditable)
                                  .arg(s.resetEnabled)));
}
} // namespace QTest

class TestSearchDialog : public QObject
{
    Q_OBJECT

private slots:
    void searchesThroughWholeSchedule_data();
    void searchesThroughWholeSchedule();
    void conditionsButtonStartsOver();
    void enterMovesToButtonOnlyWithText();
    void keysOfUnavailableOrUnfocusedButtonsDoNothing();
    void matchStaysInSight();
    void dialogLeavesTimerRunningAndRestoresActive_data();
    void dialogLeavesTimerRunningAndRestoresActive();
    void emptySchedule_data();
    void emptySchedule();
};

void TestSearchDialog::searchesThroughWholeSchedule_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("cleanedText");
    QTest::addColumn<QList<Shown>>("presses");

    const QStringList pending{"report outline", "Lunch"};
    // While the dialog is open, row 0 is "Report", row 1 is "report outline" and row 2 is "Lunch".
    // A case-blind "report" hits row 0 and then row 1, misses at the end, and the next press
    // starts again at row 0.
    QTest::newRow("contained, then next, then none, then from the top")
        << "Report" << pending << "report" << false << "report"
        << QList<Shown>{found("1番目の項目の中に見つかりました。", 0),
                        found("2番目の項目の中に見つかりました。", 1), nothing(),
                        found("1番目の項目の中に見つかりました。", 0)};
    // "report" equals no row exactly once case counts, and containment does not count in exact
    // mode.
    QTest::newRow("exact needs the same case")
        << "Report" << pending << "report" << true << "report" << QList<Shown>{nothing()};
    // Only row 0 equals "Report", so the second press finds nothing.
    QTest::newRow("exact") << "Report" << pending << "Report" << true << "Report"
                           << QList<Shown>{found("1番目の項目と一致しました。", 0), nothing()};
    // Whitespace-only text is cleaned to empty and asks for a search string instead of searching.
    QTest::newRow("blank text") << "Report" << pending << " \t  " << false << ""
                                << QList<Shown>{nothing("検索文字列を指定して下さい。")};
    // With the tab removed, "outline" is found inside row 1.
    QTest::newRow("tab inside is removed first")
        << "Report" << pending << "out\tline" << false << "outline"
        << QList<Shown>{found("2番目の項目の中に見つかりました。", 1)};
    // Case-blind matching also covers full-width letters.
    QTest::newRow("full-width letters of either case")
        << "ＡＢＣ" << QStringList{"x"} << "ａｂｃ" << false << "ａｂｃ"
        << QList<Shown>{found("1番目の項目の中に見つかりました。", 0)};
    // With no active item there is no extra row, so "a x" sits at row 0 and is numbered 1.
    QTest::newRow("no active item: the first pending item is number 1")
        << "" << QStringList{"a x", "b x"} << "x" << false << "x"
        << QList<Shown>{found("1番目の項目の中に見つかりました。", 0),
                        found("2番目の項目の中に見つかりました。", 1)};
}

void TestSearchDialog::searchesThroughWholeSchedule()
{
    QFETCH(QString, active);
    QFETCH(QStringList, pending);
    QFETCH(QString, text);
    QFETCH(bool, exact);
    QFETCH(QString, cleanedText);
    QFETCH(QList<Shown>, presses);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fillSchedule(window, active, pending);

    QList<Shown> seen;
    QString textAfter;
    QVERIFY(whenOpen(window, [&](SearchDialog &dialog) {
        QVERIFY(textBox(dialog)->text().isEmpty());
        // Fresh dialog: empty status, no selection, search caption, conditions editable, reset
        // disabled.
        QCOMPARE(shown(window, dialog), nothing(""));
        textBox(dialog)->setText(text);
        exactSwitch(dialog)->setChecked(exact);
        for (qsizetype i = 0; i < presses.size(); ++i) {
            button(dialog, "Command2")->click();
            seen << shown(window, dialog);
        }
        textAfter = textBox(dialog)->text();
    }));

    QCOMPARE(seen, presses);
    QCOMPARE(textAfter, cleanedText);
    // The found row is not kept: row 0 becomes the active item again, shifting every row.
    QCOMPARE(mainSelection(window), -1);
    // With no active item beforehand, row 0 held the first pending item, so that item is the one
    // that comes back as active.
    QCOMPARE(window.schedule().active(), active.isEmpty() ? pending.first() : active);
}

// All three rows contain "item". Two presses reach row 1, Command1 resets to the opening state
// with focus on the text box, and the next press starts again at row 0.
void TestSearchDialog::conditionsButtonStartsOver()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fillSchedule(window, "item", {"other item", "third item"});

    QList<Shown> seen;
    bool textFocused = false;
    QVERIFY(whenOpen(window, [&](SearchDialog &dialog) {
        dialog.activateWindow();
        textBox(dialog)->setText("item");
        button(dialog, "Command2")->click();
        button(dialog, "Command2")->click();
        seen << shown(window, dialog);
        button(dialog, "Command1")->click();
        seen << shown(window, dialog);
        textFocused = dialog.focusWidget() == textBox(dialog);
        button(dialog, "Command2")->click();
        seen << shown(window, dialog);
    }));

    QCOMPARE(seen, (QList<Shown>{found("2番目の項目の中に見つかりました。", 1), nothing(""),
                                 found("1番目の項目の中に見つかりました。", 0)}));
    QVERIFY(textFocused);
}

// Enter in an empty box does nothing. With text, Enter only moves focus to Command2 without
// searching, as the still-empty status shows.
void TestSearchDialog::enterMovesToButtonOnlyWithText()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fillSchedule(window, "item", {});

    struct
    {
        QWidget *focusAfterEmptyEnter = nullptr;
        QString statusAfterEmptyEnter;
        QWidget *focusAfterEnter = nullptr;
        QString statusAfterEnter;
        QString statusAfterSecondEnter;
        QWidget *text = nullptr;
        QWidget *button = nullptr;
    } seen;
    QVERIFY(whenOpen(window, [&](SearchDialog &dialog) {
        seen.text = textBox(dialog);
        seen.button = button(dialog, "Command2");
        dialog.activateWindow();
        textBox(dialog)->setFocus();
        QTest::keyClick(textBox(dialog), Qt::Key_Return);
        seen.focusAfterEmptyEnter = dialog.focusWidget();
        seen.statusAfterEmptyEnter = dialog.status();
        QTest::keyClicks(textBox(dialog), "it");
        QTest::keyClick(textBox(dialog), Qt::Key_Return);
        seen.focusAfterEnter = dialog.focusWidget();
        seen.statusAfterEnter = dialog.status();
        // The next Enter presses the focused button.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        seen.statusAfterSecondEnter = dialog.status();
    }));

    QCOMPARE(seen.focusAfterEmptyEnter, seen.text);
    QCOMPARE(seen.statusAfterEmptyEnter, "");
    QCOMPARE(seen.focusAfterEnter, seen.button);
    QCOMPARE(seen.statusAfterEnter, "");
    QCOMPARE(seen.statusAfterSecondEnter, "1番目の項目の中に見つかりました。");
}

// Enter on the check box must not press a button that merely had the focus before, and the Alt
// key of the disabled 条件設定 must not reach the box as a typed letter.
void TestSearchDialog::keysOfUnavailableOrUnfocusedButtonsDoNothing()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fillSchedule(window, "item", {});

    struct
    {
        bool openAfterEnterOnSwitch = false;
        bool switchChecked = true;
        QString textAfterAltR;
        bool openAfterAltR = false;
    } seen;
    QVERIFY(whenOpen(window, [&](SearchDialog &dialog) {
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        textBox(dialog)->setFocus();
        textBox(dialog)->setText("report");
        // Selecting everything means a typed "r" would replace the whole text, so any leak of
        // Alt+R would be plain in the comparison.
        textBox(dialog)->selectAll();
        QTest::keyClick(textBox(dialog), Qt::Key_R, Qt::AltModifier);
        seen.textAfterAltR = textBox(dialog)->text();
        seen.openAfterAltR = dialog.isVisible();
        // Every button has had the focus once.
        for (const char *name : {"Command2", "Command3"})
            button(dialog, name)->setFocus(Qt::TabFocusReason);
        exactSwitch(dialog)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(exactSwitch(dialog), Qt::Key_Return);
        seen.openAfterEnterOnSwitch = dialog.isVisible();
        seen.switchChecked = exactSwitch(dialog)->isChecked();
    }));

    QCOMPARE(seen.textAfterAltR, "report");
    QVERIFY(seen.openAfterAltR);
    QVERIFY(seen.openAfterEnterOnSwitch);
    // Enter neither toggled the box nor closed the dialog.
    QVERIFY(!seen.switchChecked);
}

// Opened in the middle of the screen the dialog stands over the list; a match far down must be
// seen: the list scrolls to it and the dialog steps aside, still on the screen.
void TestSearchDialog::matchStaysInSight()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    QStringList pending;
    // With "first" at row 0 while the dialog is open, "item 55" sits at row 55, the index checked
    // below.
    for (int i = 1; i <= 60; ++i)
        pending << QStringLiteral("item %1").arg(i);
    fillSchedule(window, "first", pending);
    window.show();
    TopLayer::centerOnScreen(&window);

    struct
    {
        bool coveredAtOpening = false;
        bool rowInView = false;
        bool listCovered = true;
        bool onScreen = false;
    } seen;
    QVERIFY(whenOpen(window, [&](SearchDialog &dialog) {
        QListView *list = pendingList(window);
        // Mapped to global coordinates so it can be compared with the dialog's frame geometry.
        const QRect listArea(list->viewport()->mapToGlobal(QPoint(0, 0)), list->viewport()->size());
        seen.coveredAtOpening = dialog.frameGeometry().intersects(listArea);
        textBox(dialog)->setText("item 55");
        button(dialog, "Command2")->click();
        const QModelIndex found = list->model()->index(55, 0);
        seen.rowInView = list->viewport()->rect().contains(list->visualRect(found));
        seen.listCovered = dialog.frameGeometry().intersects(listArea);
        seen.onScreen = window.screen()->availableGeometry().contains(dialog.frameGeometry());
    }));

    QVERIFY(seen.coveredAtOpening);
    QVERIFY(seen.rowInView);
    QVERIFY(!seen.listCovered);
    QVERIFY(seen.onScreen);
}

void TestSearchDialog::dialogLeavesTimerRunningAndRestoresActive_data()
{
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<bool>("onTop");

    QTest::newRow("timer on, on top") << true << true;
    QTest::newRow("timer off, not on top") << false << false;
}

// While the dialog is open, the active item joins the pending list at row 0 with its elapsed value
// kept, the selection and status are cleared, and the window stops staying on top. The alarm timer
// keeps its state throughout. Afterwards the active item, pending list, elapsed value and on-top
// flag come back, but the status stays empty.
void TestSearchDialog::dialogLeavesTimerRunningAndRestoresActive()
{
    QFETCH(bool, timerOn);
    QFETCH(bool, onTop);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    window.options().setTimerOn(timerOn);
    window.options().setAlwaysOnTop(onTop);
    if (timerOn)
        alarmTimer(window)->start();
    TopLayer::setAlwaysOnTop(&window, onTop);
    // The active item has been worked on for a minute; that minute is banked while it waits.
    fillSchedule(window, "A", {"B"});
    // Advancing the fixture clock by 60 shows up as "60" both in row 0 and as the restored active
    // elapsed value.
    fx.clock.advance(60);
    // Selects row 0 first so the empty selection seen later shows the dialog cleared it.
    pendingList(window)->setCurrentIndex(pendingList(window)->model()->index(0, 0));
    window.setStatus("before");

    struct
    {
        QString active;
        QStringList pending;
        QString elapsedOfRow0;
        bool timerActive = false;
        bool selection = true;
        QString status;
        bool onTop = true;
        bool centred = false;
    } seen;
    QVERIFY(whenOpen(window, [&](SearchDialog &dialog) {
        seen.active = window.schedule().active();
        seen.pending = window.schedule().pending()->texts();
        seen.elapsedOfRow0 = window.schedule().elapsedValue(0);
        seen.timerActive = alarmTimer(window)->isActive();
        seen.selection = pendingList(window)->selectionModel()->hasSelection();
        seen.status = window.status();
        seen.onTop = window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        const QRect screen = dialog.screen()->geometry();
        // Centred on the screen within 4 pixels either way.
        seen.centred = qAbs(dialog.frameGeometry().center().x() - screen.center().x()) <= 4 &&
                       qAbs(dialog.frameGeometry().center().y() - screen.center().y()) <= 4;
    }));

    QCOMPARE(seen.active, "");
    QCOMPARE(seen.pending, (QStringList{"A", "B"}));
    QCOMPARE(seen.elapsedOfRow0, "60");
    QCOMPARE(seen.timerActive, timerOn);
    QVERIFY(!seen.selection);
    QCOMPARE(seen.status, "");
    QVERIFY(!seen.onTop);
    QVERIFY(seen.centred);
    QCOMPARE(window.schedule().active(), "A");
    QCOMPARE(window.schedule().pending()->texts(), QStringList{"B"});
    QCOMPARE(window.schedule().activeElapsed(), "60");
    QCOMPARE(alarmTimer(window)->isActive(), timerOn);
    QCOMPARE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), onTop);
    QCOMPARE(window.status(), "");
}

void TestSearchDialog::emptySchedule_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<bool>("compact");

    QTest::newRow("empty") << "" << false;
    // A whitespace-only active item counts as no item at all.
    QTest::newRow("blank active item") << " \t" << false;
    QTest::newRow("compact") << "" << true;
}

// With nothing to search the dialog never opens. Compact mode reports through a message box and
// leaves the status alone; otherwise the status gets the text and no box appears. Either way the
// active item is kept as it was, blanks included.
void TestSearchDialog::emptySchedule()
{
    QFETCH(QString, active);
    QFETCH(bool, compact);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fillSchedule(window, active, {});
    window.options().setCompact(compact);
    window.setStatus("before");

    QVERIFY(!whenOpen(window, [](SearchDialog &) {}));

    const QString text = QStringLiteral("項目がありません。");
    const QList<MessageRequest> boxes{{QStringLiteral("文字列を検索"), text, MessageIcon::Critical,
                                       MessageButton::Ok, MessageButton::Ok}};
    QCOMPARE(fx.dialogs.messages, compact ? boxes : QList<MessageRequest>());
    QCOMPARE(window.status(), compact ? "before" : text);
    QCOMPARE(window.schedule().active(), active);
}

QTEST_MAIN(TestSearchDialog)
#include "tst_searchdialog.moc"
