/*
 * Qt Test suite for the auto-arrange dialog: it opens the dialog through the main window's menu or
 * builds it directly, drives its buttons and rating labels by object name, and checks the
 * schedule, status line, message requests, alarm timer and window flags afterwards. The
 * anonymous-namespace helpers read the dialog back: shownRatings decodes the label colours, stored
 * reads the session's saved ratings, and drawn with contrast measures rendered pixels. whenOpen
 * queues its script on a zero-delay timer before triggering the menu, so the script runs only
 * while the dialog that trigger opened is showing.
 */
#include "GuiFixture.h"
#include "ListTestHelpers.h"
#include "core/menu/MenuName.h"
#include "gui/arrange/AutoArrangeDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

using namespace ListTestHelpers;

namespace {

// Background that shownRatings and digitsStandOutOnTheirSquares expect on a chosen label, paired
// with white text.
const QColor chosenBackground(128, 128, 255);
// Caption and question compared exactly against the recorded MessageRequest entries.
const QString title = QStringLiteral("オートアレンジ");
const QString question =
    QStringLiteral("オートアレンジを実行しますか？自動で予定の順番を並べ替えます。");

// A failed check here returns from this helper only; QtTest has recorded the failure, but the
// caller carries on.
void click(QWidget &dialog, const char *name)
{
    auto *button = dialog.findChild<QPushButton *>(name);
    QVERIFY2(button, name);
    QVERIFY2(button->isEnabled(), name);
    button->click();
}

// Labels are named row plus zero-based index, e.g. row "Labelh" and index 2 give "Labelh(2)";
// returns null when no such child exists.
QLabel *ratingLabel(QWidget &dialog, const QString &row, int index)
{
    return dialog.findChild<QLabel *>(QStringLiteral("%1(%2)").arg(row).arg(index));
}

// Ratings are 1 to 5 while label indexes start at 0, so rating 5 clicks "Labelk(4)".
void clickRating(QWidget &dialog, const QString &row, int rating)
{
    QLabel *label = ratingLabel(dialog, row, rating - 1);
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);
}

// The rating each row shows by its colours, "k,h,j"; "?" for a row that is not exactly one chosen
// label in white on the chosen colour with the other four in the dialog's own colours.
QString shownRatings(QWidget &dialog)
{
    QStringList shown;
    for (const QString row : {"Labelk", "Labelh", "Labelj"}) {
        int chosen = 0;
        bool consistent = true;
        for (int i = 0; i < 5; ++i) {
            const QPalette palette = ratingLabel(dialog, row, i)->palette();
            // A second chosen label sets chosen to -1, and -1 stays -1 on any later match, e.g.
            // labels 1 and 3 chosen give 2, then -1.
            if (palette.color(QPalette::Window) == chosenBackground &&
                palette.color(QPalette::WindowText) == QColor(Qt::white))
                chosen = chosen ? -1 : i + 1;
            else if (palette.color(QPalette::Window) != dialog.palette().color(QPalette::Window) ||
                     palette.color(QPalette::WindowText) !=
                         dialog.palette().color(QPalette::WindowText))
                consistent = false;
        }
        // "?" covers no chosen label (0), several (-1) or an unchosen label whose colours differ
        // from the dialog's.
        shown << (consistent && chosen > 0 ? QString::number(chosen) : QStringLiteral("?"));
    }
    return shown.join(',');
}

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(const QColor &a, const QColor &b)
{
    // Relative luminance: each sRGB channel is linearised, then weighted; white gives 1 and black
    // 0.
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Larger luminance over smaller keeps the ratio at least 1; white on black gives 1.05 / 0.05 =
    // 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A square as drawn: its background (a corner pixel) and the strongest contrast any pixel of the
// digit has with it.
struct DrawnSquare
{
    // Corner pixel (0,0) of the grabbed image, taken as the square's fill.
    QColor background;
    // Starts at 1, a colour's ratio with itself, so background pixels never raise it and a blank
    // square reports 1.
    double digitContrast = 1;
};

DrawnSquare drawn(QLabel *square)
{
    // grab() renders the label as currently painted, so palette changes only count once they have
    // been drawn.
    const QImage image = square->grab().toImage();
    DrawnSquare result{image.pixelColor(0, 0)};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            result.digitContrast =
                std::max(result.digitContrast, contrast(image.pixelColor(x, y), result.background));
    return result;
}

// A dark desktop's colours, as a dark theme hands them to the program.
QPalette darkPalette()
{
    // Starts from the application palette so every role not set below keeps its value; only the
    // Active and Inactive groups are changed.
    QPalette dark = QApplication::palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, QColor(0x32, 0x32, 0x32));
        dark.setColor(group, QPalette::WindowText, QColor(0xdd, 0xdd, 0xdd));
        dark.setColor(group, QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        dark.setColor(group, QPalette::Text, QColor(0xdd, 0xdd, 0xdd));
        dark.setColor(group, QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
        dark.setColor(group, QPalette::ButtonText, QColor(0xdd, 0xdd, 0xdd));
    }
    return dark;
}

// Reads what the session has stored for the item, in the order the tests compare against
// shownRatings' "k,h,j".
QString stored(const AutoArrangeDialog &dialog, int item)
{
    const AutoArrange::Ratings r = dialog.session().storedRatings(item);
    return QStringLiteral("%1,%2,%3").arg(r.deadline).arg(r.requiredTime).arg(r.importance);
}

// Runs script on the auto-arrange dialog once it is open; says whether it was found.
bool whenOpen(Form1 &window, std::function<void(AutoArrangeDialog &)> script)
{
    // Shared so the flag stays valid if the timer fires after whenOpen has returned, as it does
    // when no dialog ever opens.
    auto found = std::make_shared<bool>(false);
    // With window as context, the queued call is dropped if the window is destroyed first.
    QTimer::singleShot(0, &window, [&window, script, found] {
        // When trigger opened no "Form4" dialog, e.g. with fewer than two items, nothing runs and
        // found stays false.
        auto *dialog = window.findChild<AutoArrangeDialog *>("Form4");
        if (!dialog)
            return;
        *found = true;
        script(*dialog);
        // Closes a dialog the script left open, so the opening call inside trigger can return.
        if (dialog->isVisible())
            dialog->reject();
    });
    // Reading found after trigger returns shows whether the timer fired while the dialog was
    // showing.
    trigger(window, MenuName::autoarr);
    return *found;
}

} // namespace

// Each _data slot feeds rows to the test slot of the same name; every test starts its own
// GuiFixture.
class TestAutoArrangeDialog : public QObject
{
    Q_OBJECT

private slots:
    void fewerThanTwoItems_data();
    void fewerThanTwoItems();
    void ratingLabelsAndNavigation();
    void ratingsByKeyboard();
    void digitsStandOutOnTheirSquares_data();
    void digitsStandOutOnTheirSquares();
    void opensOnWholeScheduleWithTimerPaused_data();
    void opensOnWholeScheduleWithTimerPaused();
    void runReordersWithElapsedValues_data();
    void runReordersWithElapsedValues();
    void runAsksAtHighLevel();
};

void TestAutoArrangeDialog::fewerThanTwoItems_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("activeAfter");

    // Rows differ in what the schedule holds before; the blank active row shows whitespace-only
    // text is not an item.
    QTest::newRow("empty") << "" << QStringList() << false << "項目がありません。"
                           << "";
    QTest::newRow("active alone") << "A" << QStringList() << false << "項目が１つしかありません。"
                                  << "A";
    QTest::newRow("one pending item becomes active")
        << "" << QStringList{"B"} << false << "項目が１つしかありません。"
        << "B";
    QTest::newRow("blank active, one pending item")
        << "  " << QStringList{"B"} << false << "項目が１つしかありません。"
        << "B";
    QTest::newRow("compact, empty") << "" << QStringList() << true << "項目がありません。"
                                    << "";
    QTest::newRow("compact, active alone")
        << "A" << QStringList() << true << "項目が１つしかありません。"
        << "A";
}

void TestAutoArrangeDialog::fewerThanTwoItems()
{
    QFETCH(QString, active);
    QFETCH(QStringList, pending);
    QFETCH(bool, compact);
    QFETCH(QString, text);
    QFETCH(QString, activeAfter);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fillSchedule(window, active, pending);
    // Compact decides whether the notice comes as a message box or goes to the status line.
    window.options().setCompact(compact);
    // A recognisable status makes an unchanged status line visible in the compact rows.
    window.setStatus("before");

    // The script is empty; the point is that no dialog opens at all.
    QVERIFY(!whenOpen(window, [](AutoArrangeDialog &) {}));

    const QList<MessageRequest> boxes{
        {title, text, MessageIcon::Critical, MessageButton::Ok, MessageButton::Ok}};
    // Compact: one Critical box with only OK; otherwise no box at all.
    QCOMPARE(fx.dialogs.messages, compact ? boxes : QList<MessageRequest>());
    QCOMPARE(window.status(), compact ? "before" : text);
    // A lone pending item ends up active and the pending list is left empty in every row.
    QCOMPARE(window.schedule().active(), activeAfter);
    QCOMPARE(window.schedule().pendingCount(), 0);
}

void TestAutoArrangeDialog::ratingLabelsAndNavigation()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    fillSchedule(*fx.window, "", {"a", "b", "c"});
    // Built directly rather than through the menu, so the test runs in order without whenOpen.
    AutoArrangeDialog dialog(fx.window->context());
    dialog.show();
    auto *list = dialog.findChild<QListView *>("List1");
    const auto currentRow = [list] { return list->currentIndex().row(); };
    QCOMPARE(list->model()->rowCount(), 3);
    QCOMPARE(currentRow(), 0);
    // Every item starts at 3 in each row.
    QCOMPARE(shownRatings(dialog), "3,3,3");
    QCOMPARE(dialog.findChild<QComboBox *>("Combo1")->currentText(), "期限重視（推奨）");

    // A click changes what the row shows, not yet the item's stored ratings.
    clickRating(dialog, "Labelk", 5);
    clickRating(dialog, "Labelj", 1);
    QCOMPARE(shownRatings(dialog), "5,3,1");
    // A click only recolours labels; the session keeps 3,3,3 until navigation stores it.
    QCOMPARE(stored(dialog, 0), "3,3,3");

    click(dialog, "Command1"); // 前へ at the first item: nothing moves, nothing is stored
    QCOMPARE(currentRow(), 0);
    QCOMPARE(stored(dialog, 0), "3,3,3");
    QCOMPARE(shownRatings(dialog), "5,3,1");

    click(dialog, "Command2"); // 次へ stores and moves on
    QCOMPARE(currentRow(), 1);
    QCOMPARE(stored(dialog, 0), "5,3,1");
    QCOMPARE(shownRatings(dialog), "3,3,3");

    clickRating(dialog, "Labelh", 2);
    // Changing the list's current row stores the ratings shown for the row being left.
    list->setCurrentIndex(list->model()->index(2, 0)); // a click in the list stores too
    QCOMPARE(stored(dialog, 1), "3,2,3");
    // At the last item 次へ neither moves nor stores: item 2 stays 3,3,3 while 3,4,3 is shown.
    clickRating(dialog, "Labelh", 4);
    click(dialog, "Command2"); // 次へ at the last item: no wrap-around
    QCOMPARE(currentRow(), 2);
    QCOMPARE(stored(dialog, 2), "3,3,3");
    QCOMPARE(shownRatings(dialog), "3,4,3");

    // Leaving item 2 stores 3,4,3, and arriving at item 0 shows its stored 5,3,1.
    click(dialog, "Command1");
    click(dialog, "Command1");
    QCOMPARE(currentRow(), 0);
    QCOMPARE(stored(dialog, 2), "3,4,3");
    QCOMPARE(shownRatings(dialog), "5,3,1");
    // Exactly one row selected after all the moves.
    QCOMPARE(list->selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(fx.dialogs.messages.size(), 0);
}

// Tab reaches each rating row after 次へ; the digits and the arrows rate the row with the focus,
// which a focus frame shows.
void TestAutoArrangeDialog::ratingsByKeyboard()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    // Two items, so the menu opens the dialog.
    fillSchedule(window, "A", {"B"});

    // Values are gathered inside the script and compared after whenOpen, in the test function
    // itself.
    struct
    {
        QStringList focusNames;
        QStringList shown;
        QString storedFirst;
        bool frameShown = false;
    } seen;
    QVERIFY(whenOpen(window, [&](AutoArrangeDialog &dialog) {
        dialog.activateWindow();
        // Key clicks go to QApplication::focusWidget(), which needs the dialog to be the active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Direct-children lookup finds the row widget "Labelk", not its labels "Labelk(0)" to
        // "Labelk(4)".
        QWidget *rowK = dialog.findChild<QWidget *>("Labelk", Qt::FindDirectChildrenOnly);
        QVERIFY(rowK);
        // Snapshot without focus, compared later to detect the focus frame.
        const QImage unfocused = rowK->grab().toImage();
        dialog.findChild<QPushButton *>("Command2")->setFocus(Qt::TabFocusReason);
        // Starting at 次へ, each Tab reaches the next row: 5 rates Labelk, 1 rates Labelh, and Right
        // raises Labelj from 3 to 4.
        for (Qt::Key key : {Qt::Key_5, Qt::Key_1, Qt::Key_Right}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            seen.focusNames << (focused ? focused->objectName() : QString());
            QTest::keyClick(focused, key);
            seen.shown << shownRatings(dialog);
        }
        // Out of range and other keys change nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_6);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
        seen.shown << shownRatings(dialog);
        // Focus is returned to row k so its new image can be compared with the unfocused one.
        rowK->setFocus(Qt::TabFocusReason);
        seen.frameShown = rowK->grab().toImage() != unfocused;
        // 次へ stores what the keyboard set for item 0.
        click(dialog, "Command2");
        seen.storedFirst = stored(dialog, 0);
    }));

    QCOMPARE(seen.focusNames, (QStringList{"Labelk", "Labelh", "Labelj"}));
    QCOMPARE(seen.shown, (QStringList{"5,3,3", "5,1,3", "5,1,4", "5,1,4"}));
    QCOMPARE(seen.storedFirst, "5,1,4");
    QVERIFY(seen.frameShown);
}

void TestAutoArrangeDialog::digitsStandOutOnTheirSquares_data()
{
    QTest::addColumn<bool>("darkAtStart");
    QTest::addColumn<bool>("darkWhileOpen");
    // Columns give the palette when the dialog is built and after a rating is chosen.
    QTest::newRow("light desktop") << false << false;
    QTest::newRow("dark desktop") << true << true;
    QTest::newRow("desktop turns dark while open") << false << true;
    QTest::newRow("desktop turns light while open") << true << false;
}

// Every digit reads on its square (WCAG's 3:1 for large text: the digits are bold 14 points), and
// the squares not chosen keep the dialog's background, whatever the desktop's palette and
// whenever it changed.
void TestAutoArrangeDialog::digitsStandOutOnTheirSquares()
{
    QFETCH(bool, darkAtStart);
    QFETCH(bool, darkWhileOpen);
    const QPalette light = QApplication::palette();
    // Restores the starting palette on every exit, including a failed check, so later tests keep
    // the light palette.
    const auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });

    GuiFixture fx;
    QVERIFY(fx.start());
    fillSchedule(*fx.window, "", {"a", "b"});
    QApplication::setPalette(darkAtStart ? darkPalette() : light);
    AutoArrangeDialog dialog(fx.window->context());
    dialog.show();
    // A rating chosen before the palette change must keep its chosen colouring after it.
    clickRating(dialog, "Labelh", 1);
    QApplication::setPalette(darkWhileOpen ? darkPalette() : light);

    // Waits for the palette change to reach the dialog before grabbing pixels.
    QTRY_COMPARE(dialog.palette().color(QPalette::Window) == darkPalette().color(QPalette::Window),
                 darkWhileOpen);
    const QColor window = dialog.palette().color(QPalette::Window);
    for (const QString row : {"Labelk", "Labelh", "Labelj"}) {
        for (int i = 0; i < 5; ++i) {
            const DrawnSquare square = drawn(ratingLabel(dialog, row, i));
            const QString name =
                QStringLiteral("%1(%2): %3:1").arg(row).arg(i).arg(square.digitContrast, 0, 'f', 1);
            QVERIFY2(square.digitContrast >= 3, qPrintable(name));
            // Labelh was set to 1, index 0; the other rows keep the default 3, index 2.
            const bool chosen = i == (row == "Labelh" ? 0 : 2);
            // Exactly the chosen square's corner differs from the dialog's window colour.
            QVERIFY2((square.background == window) != chosen, qPrintable(name));
        }
    }
    QCOMPARE(shownRatings(dialog), "3,1,3");
}

void TestAutoArrangeDialog::opensOnWholeScheduleWithTimerPaused_data()
{
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<bool>("run");
    QTest::addColumn<QString>("statusWhileOpen");
    QTest::addColumn<QString>("statusAfter");

    QTest::newRow("timer off, cancelled") << false << false << ""
                                          << "";
    QTest::newRow("timer off, run") << false << true << ""
                                    << "オートアレンジが完了しました。";
    QTest::newRow("timer on, cancelled") << true << false << "【タイマー停止中】"
                                         << "【タイマー再開】";
    QTest::newRow("timer on, run") << true << true << "【タイマー停止中】"
                                   << "【タイマー再開】";
}

void TestAutoArrangeDialog::opensOnWholeScheduleWithTimerPaused()
{
    QFETCH(bool, timerOn);
    QFETCH(bool, run);
    QFETCH(QString, statusWhileOpen);
    QFETCH(QString, statusAfter);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    // At Middle level 実行 asks nothing: no message request is expected.
    setAssistLevel(window, AssistLevel::Middle);
    window.options().setTimerOn(timerOn);
    // Set so the test can see the main window lose stay-on-top while the dialog is open and regain
    // it after.
    window.options().setAlwaysOnTop(true);
    if (timerOn)
        alarmTimer(window)->start();
    // Spaces around A: the dialog lists it as "A".
    fillSchedule(window, " A ", {"B", "C"});
    // A selection in the main list, expected to be cleared while the dialog is open.
    pendingList(window)->setCurrentIndex(pendingList(window)->model()->index(1, 0));
    window.setStatus("before");

    struct
    {
        QStringList items;
        QString active;
        QStringList pending;
        QString status;
        bool timerActive = true;
        bool mainSelection = true;
        bool onTop = true;
    } seen;
    // While open, the active item sits at the head of the pending list and the timer is stopped.
    QVERIFY(whenOpen(window, [&](AutoArrangeDialog &dialog) {
        auto *list = dialog.findChild<QListView *>("List1");
        for (int i = 0; i < list->model()->rowCount(); ++i)
            seen.items << list->model()->index(i, list->modelColumn()).data().toString();
        seen.active = window.schedule().active();
        seen.pending = window.schedule().pending()->texts();
        seen.status = window.status();
        seen.timerActive = alarmTimer(window)->isActive();
        seen.mainSelection = pendingList(window)->selectionModel()->hasSelection();
        seen.onTop = window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        // Ratings that put C first, if the arrangement runs; A and B tie, and ties are never
        // exchanged directly, so B comes before A then.
        click(dialog, "Command2");
        click(dialog, "Command2");
        clickRating(dialog, "Labelk", 5);
        // Command3 closes without arranging; Command4 (実行) runs.
        click(dialog, run ? "Command4" : "Command3");
    }));

    QCOMPARE(seen.items, (QStringList{"A", "B", "C"}));
    QCOMPARE(seen.active, "");
    QCOMPARE(seen.pending, (QStringList{"A", "B", "C"}));
    QCOMPARE(seen.status, statusWhileOpen);
    QVERIFY(!seen.timerActive);
    QVERIFY(!seen.mainSelection);
    QVERIFY(!seen.onTop);
    // With the timer on, the resume notice replaces the completion message even after a run.
    QCOMPARE(window.status(), statusAfter);
    QCOMPARE(alarmTimer(window)->isActive(), timerOn);
    QVERIFY(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // Cancelling restores A as active and B, C as pending.
    QCOMPARE(window.schedule().active(), run ? "C" : "A");
    QCOMPARE(window.schedule().pending()->texts(),
             run ? QStringList({"B", "A"}) : QStringList({"B", "C"}));
    QCOMPARE(fx.dialogs.messages.size(), 0);
}

void TestAutoArrangeDialog::runReordersWithElapsedValues_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("secondRatings"); // "k,h,j" of item Y; item X is rated 5,1,1
    QTest::addColumn<QStringList>("order");

    // Scores 511 and 455 under 期限最優先, 18 and 27 under 期限重視.
    QTest::newRow("deadline first") << 1 << "4,5,5" << QStringList{"X", "Y", "Z"};
    QTest::newRow("deadline weighted") << 0 << "4,5,5" << QStringList{"Y", "X", "Z"};
    // 7, 14 and 9: Z is left at 3,3,3.
    QTest::newRow("equal") << 2 << "4,5,5" << QStringList{"Y", "Z", "X"};
    // X 7, Y 9, Z 9: ties are never exchanged directly, so Z ends before Y.
    QTest::newRow("equal, tie") << 2 << "3,3,3" << QStringList{"Z", "Y", "X"};
}

void TestAutoArrangeDialog::runReordersWithElapsedValues()
{
    QFETCH(int, mode);
    QFETCH(QString, secondRatings);
    QFETCH(QStringList, order);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    ScheduleList &schedule = window.schedule();
    fillSchedule(window, "X", {"Y", "Z"});
    // X has been active for 90 seconds; the pending items carry their own totals.
    fx.clock.advance(90);
    schedule.pending()->setElapsed(0, "20");
    schedule.pending()->setElapsed(1, "30");
    // Each item's elapsed total must travel with it to its new place.
    const QHash<QString, QString> elapsedOf{{"X", "90"}, {"Y", "20"}, {"Z", "30"}};

    QVERIFY(whenOpen(window, [&](AutoArrangeDialog &dialog) {
        clickRating(dialog, "Labelk", 5);
        clickRating(dialog, "Labelh", 1);
        clickRating(dialog, "Labelj", 1);
        click(dialog, "Command2");
        const QStringList y = secondRatings.split(',');
        clickRating(dialog, "Labelk", y[0].toInt());
        clickRating(dialog, "Labelh", y[1].toInt());
        clickRating(dialog, "Labelj", y[2].toInt());
        // Index 0 is 期限重視, 1 期限最優先 and 2 the equal weighting, as the row names show.
        dialog.findChild<QComboBox *>("Combo1")->setCurrentIndex(mode);
        // Y's ratings are only shown, not stored: 実行 must count them all the same.
        click(dialog, "Command4");
    }));

    QCOMPARE(schedule.active(), order[0]);
    QCOMPARE(schedule.pending()->texts(), order.mid(1));
    // The new active item takes its own total, pending items theirs by position.
    QCOMPARE(schedule.activeElapsed(), elapsedOf[order[0]]);
    QCOMPARE(schedule.elapsedValue(0), elapsedOf[order[1]]);
    QCOMPARE(schedule.elapsedValue(1), elapsedOf[order[2]]);
}

void TestAutoArrangeDialog::runAsksAtHighLevel()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    setAssistLevel(window, AssistLevel::High);
    fillSchedule(window, "A", {"B"});
    // Answers are consumed in order: No to the first question, Yes to the second.
    fx.dialogs.queueAnswer(MessageButton::No);
    fx.dialogs.queueAnswer(MessageButton::Yes);

    struct
    {
        bool openAfterNo = false;
        QString statusAfterNo;
        QStringList pendingAfterNo;
    } seen;
    QVERIFY(whenOpen(window, [&](AutoArrangeDialog &dialog) {
        click(dialog, "Command2");
        clickRating(dialog, "Labelj", 5);
        // No keeps the dialog open and leaves status and schedule as they were while open.
        click(dialog, "Command4");
        seen.openAfterNo = dialog.isVisible();
        seen.statusAfterNo = window.status();
        seen.pendingAfterNo = window.schedule().pending()->texts();
        // Yes runs with B's importance at 5, so B ends active ahead of A.
        click(dialog, "Command4");
    }));

    QVERIFY(seen.openAfterNo);
    QCOMPARE(seen.statusAfterNo, "");
    QCOMPARE(seen.pendingAfterNo, (QStringList{"A", "B"}));
    const MessageRequest ask{title, question, MessageIcon::Question,
                             MessageButton::Yes | MessageButton::No, MessageButton::No};
    QCOMPARE(fx.dialogs.messages, (QList<MessageRequest>{ask, ask}));
    QCOMPARE(window.schedule().active(), "B");
    QCOMPARE(window.schedule().pending()->texts(), QStringList{"A"});
    QCOMPARE(window.status(), "オートアレンジが完了しました。");
}

// Creates the application object and runs each private slot with its data rows.
QTEST_MAIN(TestAutoArrangeDialog)
#include "tst_autoarrangedialog.moc"
