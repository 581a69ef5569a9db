/*
 * Tests the alarm timer and the timer setting dialog. Most tests build a GuiFixture at fixed times
 * on a single day. They either call checkAlarms directly or let alarmTimer tick fast in the real
 * event loop, then compare the scripted message boxes, the schedule's active and pending texts,
 * and the status. The dialogs.onShow hook samples the window while a box is open. Modal dialogs
 * are driven from a zero-delay single shot queued before the command that opens them; it runs
 * inside the dialog's own event loop and finds the dialog by object name.
 */
#include "GuiFixture.h"
#include "core/menu/MenuName.h"
#include "gui/platform/ItemInputBox.h"
#include "gui/platform/TopLayer.h"
#include "gui/timer/TimerCommands.h"
#include "gui/timer/TimerSettingDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// A full-width space, which separates a time prefix from the title in the items and in the
// expected texts.
const QString space = QStringLiteral("　");

MessageRequest timerBox(const QString &text)
{
    return {QStringLiteral("タイマー"), text, MessageIcon::Information, MessageButton::Ok,
            MessageButton::Ok};
}

// Every time falls on the same day, so only hour, minute and second vary between tests.
QDateTime at(int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 12, 13), QTime(hour, minute, second));
}

// A started window at 9:05 with the timer switched on and the message boxes cleared.
void startWithTimer(GuiFixture &fx)
{
    // 9:05:10 makes every item prefixed 9:5 or 9時5分 due.
    fx.clock.set(at(9, 5, 10));
    QVERIFY(fx.start());
    // The alarm timer is started explicitly after setTimerOn, and boxes from the start-up are
    // cleared so that only reminder boxes are counted.
    fx.window->options().setTimerOn(true);
    alarmTimer(*fx.window)->start();
    fx.dialogs.clear();
}

TimerCommands &timerCommands(Form1 &window)
{
    // Requires the window to have a TimerCommands child at some depth.
    return *window.findChild<TimerCommands *>();
}

bool onTop(Form1 &window)
{
    // Reads the flag from the native window handle, so the window must already have one.
    return window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

template <typename T> T *child(QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QString::fromLatin1(name));
}

QStringList entries(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

// A snapshot of the timer dialog as the user sees it, compared field by field in dialogModes.
struct DialogView
{
    QString hourLabel;
    QString minuteLabel;
    int hourCount = 0;
    QString hour;
    int hourIndex = 0;
    QString minute;
    bool twentyFourHourEnabled = false;
};

DialogView viewOf(QWidget &dialog)
{
    const auto *hours = child<QComboBox>(dialog, "Combo1");
    const auto *minutes = child<QComboBox>(dialog, "Combo2");
    return {child<QLabel>(dialog, "Label1")->text(),
            child<QLabel>(dialog, "Label2")->text(),
            hours->count(),
            hours->currentText(),
            hours->currentIndex(),
            minutes->currentText(),
            child<QCheckBox>(dialog, "Check1")->isEnabled()};
}

} // namespace

class TestTimerCommands : public QObject
{
    Q_OBJECT

private slots:
    void switchTimer();
    void optionGroups_data();
    void optionGroups();
    void tickAnnouncesAndChangesBeforeTheBox();
    void remindersGoOnWhileABoxIsOpen();
    void alarmWhileADialogHasTheActiveItem_data();
    void alarmWhileADialogHasTheActiveItem();
    void noDueItemLeavesEverythingAlone();
    void forcedMethodBringsTheWindowUp_data();
    void forcedMethodBringsTheWindowUp();
    void undoInTheRemindersMinute_data();
    void undoInTheRemindersMinute();
    void focusGoesBackAfterTheBox();
    void settingButtonRoutes_data();
    void settingButtonRoutes();
    void dialogModes();
    void dialogWritesPrefix_data();
    void dialogWritesPrefix();
    void dialogRefusesZeroDelayAndStartsFreshEachTime();
};

void TestTimerCommands::switchTimer()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    QVERIFY(!alarmTimer(window)->isActive());
    // A plain start leaves the timer off, with a five-second interval.
    QCOMPARE(alarmTimer(window)->interval(), 5000);

    fx.trigger(MenuName::taima);
    QVERIFY(window.options().isMarked(MenuName::taima));
    QVERIFY(alarmTimer(window)->isActive());
    QCOMPARE(window.status(), QStringLiteral("タイマーをONにしました。"));

    fx.trigger(MenuName::taima);
    QVERIFY(!window.options().isMarked(MenuName::taima));
    QVERIFY(!alarmTimer(window)->isActive());
    QCOMPARE(window.status(), QStringLiteral("タイマーをOFFにしました。"));
}

void TestTimerCommands::optionGroups_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("wantStatus");
    QTest::addColumn<QStringList>("wantChecked");

    const QString again = QStringLiteral("既に選択されています。");
    // Two groups each keep one mark: the notify method (daiarogu, kdaiarogu) and what follows a
    // reminder (tzumihuka, tyosakujyo, tjisakujyo). daiarogu and tzumihuka are marked after a
    // fresh start, so choosing either of them again only reports that it is already chosen.
    QTest::newRow("forced method") << "kdaiarogu" << QStringLiteral("通知方法を変更しました。")
                                   << QStringList{"kdaiarogu", "tzumihuka"};
    QTest::newRow("plain method again")
        << "daiarogu" << again << QStringList{"daiarogu", "tzumihuka"};
    QTest::newRow("remove") << "tyosakujyo" << QStringLiteral("通知後処理を変更しました。")
                            << QStringList{"daiarogu", "tyosakujyo"};
    QTest::newRow("strip") << "tjisakujyo" << QStringLiteral("通知後処理を変更しました。")
                           << QStringList{"daiarogu", "tjisakujyo"};
    QTest::newRow("mark again") << "tzumihuka" << again << QStringList{"daiarogu", "tzumihuka"};
}

void TestTimerCommands::optionGroups()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, wantChecked);

    GuiFixture fx;
    QVERIFY(fx.start());
    fx.trigger(entry);
    QTEST(fx.window->status(), "wantStatus");
    QStringList checked;
    for (const char *name : {MenuName::daiarogu, MenuName::kdaiarogu, MenuName::tzumihuka,
                             MenuName::tyosakujyo, MenuName::tjisakujyo}) {
        if (fx.window->options().isMarked(name))
            checked.append(name);
    }
    QCOMPARE(checked, wantChecked);
}

void TestTimerCommands::tickAnnouncesAndChangesBeforeTheBox()
{
    GuiFixture fx;
    startWithTimer(fx);
    Form1 &window = *fx.window;
    fx.trigger(MenuName::tyosakujyo);
    // The active item is due at 9:05 as well. It cannot be removed, so it is marked instead, and a
    // note line follows it in the box.
    const QString active = QStringLiteral("9時5分") + space + QStringLiteral("朝会");
    // 9時50分 is not due at 9:05, because the minutes must be equal: 50 is not 5.
    window.schedule().load({active, {"9:5t 電話", "9時50分 後で", "9:5t 折り返し"}, {}});

    struct
    {
        QString status;
        QString active;
        QStringList pending;
        bool timerActive = false;
    } seen;
    // Runs while the box is up, so it captures the window as the user sees it behind the box.
    fx.dialogs.onShow = [&] {
        seen = {window.status(), activeBox(window)->text(), window.schedule().pending()->texts(),
                alarmTimer(window)->isActive()};
    };
    timerCommands(window).checkAlarms();

    // The active item comes first, then each due pending item in list order, each line ending in
    // CRLF.
    const QString message =
        active + QStringLiteral("\r\n") +
        QStringLiteral("　※アクティブな予定のため、削除できませんでした。\r\n") +
        QStringLiteral("9:5t 電話\r\n9:5t 折り返し\r\n");
    QCOMPARE(fx.dialogs.messages, QList<MessageRequest>{timerBox(message)});
    QCOMPARE(seen.status, QStringLiteral("タイマー通知中"));
    // Before the box shows, the active item already carries the announced mark and the due pending
    // items are gone.
    QCOMPARE(seen.active, QStringLiteral("(通知済)") + active);
    QCOMPARE(seen.pending, QStringList{"9時50分 後で"});
    QCOMPARE(window.schedule().pendingCount(), 1);
    QVERIFY(seen.timerActive); // the reminder box never stops the ticks
    QCOMPARE(window.status(), QString());
    QVERIFY(alarmTimer(window)->isActive());
}

void TestTimerCommands::remindersGoOnWhileABoxIsOpen()
{
    GuiFixture fx;
    startWithTimer(fx);
    Form1 &window = *fx.window;
    fx.trigger(MenuName::tjisakujyo);
    window.schedule().load({"x", {"9:5t 電話", "9:6t 会議"}, {}});
    // The real timer and event loop, only ticking faster than every five seconds.
    alarmTimer(window)->setInterval(20);

    // The first box is left open: the same minute ticks on, the next minute comes and goes.
    QStringList statusAtShow;
    QString statusAfterInnerBox;
    bool innerBoxWhileOpen = false;
    int shown = 0;
    // Only the first box waits; the second returns at once, as a box closed right away. qWaitFor
    // keeps the event loop turning inside the first box, so the 20 ms ticks go on while it is
    // open.
    fx.dialogs.onShow = [&] {
        statusAtShow.append(window.status());
        if (++shown > 1)
            return;
        // 100 ms more at 9:05 show that further ticks in the same minute bring no second box for
        // the stripped item.
        QTest::qWait(100);
        fx.clock.set(at(9, 6, 0));
        // Moving to 9:06 makes the meeting due, so a second box opens while the first is still
        // showing.
        innerBoxWhileOpen = QTest::qWaitFor([&] { return shown > 1; }, 2000);
        QTest::qWait(100);
        statusAfterInnerBox = window.status();
        // At 9:07 nothing is due, so the remaining ticks before the first box closes stay quiet.
        fx.clock.set(at(9, 7, 0));
    };
    // The first tick arrives through the event loop, and waiting for it runs the whole onShow.
    QTRY_VERIFY(shown > 0);
    QTest::qWait(100);

    QCOMPARE(fx.dialogs.messages,
             (QList<MessageRequest>{timerBox("9:5t 電話\r\n"), timerBox("9:6t 会議\r\n")}));
    QVERIFY(innerBoxWhileOpen);
    // In strip mode both items stay, without their time prefixes.
    QCOMPARE(window.schedule().pending()->texts(), (QStringList{"電話", "会議"}));
    QCOMPARE(statusAtShow, (QStringList{"タイマー通知中", "タイマー通知中"}));
    // The first box is still open when the second closes.
    QCOMPARE(statusAfterInnerBox, QStringLiteral("タイマー通知中"));
    QCOMPARE(window.status(), QString());
    QVERIFY(alarmTimer(window)->isActive());
}

void TestTimerCommands::alarmWhileADialogHasTheActiveItem_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("wantActive");
    QTest::addColumn<QStringList>("wantPending");
    QTest::addColumn<QString>("wantMessage");

    // Three cases. In remove mode, a titled active item is marked with the note. In strip mode, an
    // active item that is only a time prefix cannot be stripped to nothing, so it is marked with
    // the note. In strip mode, a titled active item loses its prefix with no note.
    const QString note = QStringLiteral("　※アクティブな予定のため、削除できませんでした。\r\n");
    const QString meeting = QStringLiteral("9時5分") + space + QStringLiteral("朝会");
    QTest::newRow("search, remove")
        << "kensaku"
        << "Form5"
        << "tyosakujyo" << meeting << QStringLiteral("(通知済)") + meeting << QStringList{"b"}
        << meeting + QStringLiteral("\r\n") + note + QStringLiteral("9:5t 電話\r\n");
    QTest::newRow("print settings, strip, prefix alone")
        << "insatsu"
        << "Form7"
        << "tjisakujyo"
        << "9時5分"
        << "(通知済)9時5分" << QStringList{"b", "電話"}
        << QStringLiteral("9時5分\r\n") + note + QStringLiteral("9:5t 電話\r\n");
    QTest::newRow("search, strip") << "kensaku"
                                   << "Form5"
                                   << "tjisakujyo" << meeting << "朝会" << QStringList{"b", "電話"}
                                   << meeting + QStringLiteral("\r\n9:5t 電話\r\n");
}

void TestTimerCommands::alarmWhileADialogHasTheActiveItem()
{
    QFETCH(QString, command);
    QFETCH(QString, dialogName);
    QFETCH(QString, after);
    QFETCH(QString, active);

    GuiFixture fx;
    startWithTimer(fx);
    Form1 &window = *fx.window;
    fx.trigger(after);
    window.schedule().load({active, {"b", "9:5t 電話"}, {}});
    alarmTimer(window)->setInterval(20);

    bool found = false;
    // Queued before the command, this runs inside the modal dialog's event loop once the dialog is
    // open.
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = window.findChild<QDialog *>(dialogName);
        // If no dialog of that name is open, found stays false and the test fails after the
        // command.
        if (!dialog)
            return;
        found = true;
        // Real ticks while the dialog has the active item at the top of the pending items.
        const bool announced =
            QTest::qWaitFor([&] { return !fx.dialogs.messages.isEmpty(); }, 2000);
        // done, not reject: the print settings dialog refuses Escape and the close request.
        dialog->done(QDialog::Rejected);
        QVERIFY(announced);
    });
    fx.trigger(command);

    QVERIFY(found);
    // Exactly one box, because the 20 ms ticks after the first announcement in the same minute
    // bring nothing new.
    QCOMPARE(fx.dialogs.messages.size(), 1);
    QTEST(fx.dialogs.messages.first().text, "wantMessage");
    QTEST(window.schedule().active(), "wantActive");
    QTEST(window.schedule().pending()->texts(), "wantPending");
}

void TestTimerCommands::noDueItemLeavesEverythingAlone()
{
    GuiFixture fx;
    startWithTimer(fx);
    Form1 &window = *fx.window;
    // None of these is due at 9:05: a zero-padded minute, hour 19, a leading space, and an item
    // already marked as announced.
    window.schedule().load({"9時05分 a", {"19時5分 b", " 9:5t c", "(通知済)9:5t d"}, {}});
    window.setStatus(QStringLiteral("before"));
    timerCommands(window).checkAlarms();
    QVERIFY(fx.dialogs.messages.isEmpty());
    // With no box, the status is left as it was.
    QCOMPARE(window.status(), QStringLiteral("before"));
    QCOMPARE(window.schedule().active(), QStringLiteral("9時05分 a"));
    QCOMPARE(window.schedule().pendingCount(), 3);
}

void TestTimerCommands::forcedMethodBringsTheWindowUp_data()
{
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<bool>("keepOnTop");

    QTest::newRow("minimized") << true << false;
    QTest::newRow("behind others") << false << false;
    QTest::newRow("behind others, kept on top") << false << true;
}

void TestTimerCommands::forcedMethodBringsTheWindowUp()
{
    QFETCH(bool, minimized);
    QFETCH(bool, keepOnTop);

    GuiFixture fx;
    startWithTimer(fx);
    Form1 &window = *fx.window;
    // kdaiarogu is the forced notify method.
    fx.trigger(MenuName::kdaiarogu);
    // Both the stored option and the window flag are set, so the window starts in the on-top state
    // the option describes.
    window.options().setAlwaysOnTop(keepOnTop);
    TopLayer::setAlwaysOnTop(&window, keepOnTop);
    if (minimized)
        window.showMinimized();
    window.schedule().load({"9:5t x", {}, {}});

    bool minimizedAtShow = true;
    bool visibleAtShow = false;
    fx.dialogs.onShow = [&] {
        minimizedAtShow = window.isMinimized();
        visibleAtShow = window.isVisible();
    };
    timerCommands(window).checkAlarms();

    QCOMPARE(fx.dialogs.messages.size(), 1);
    // At the moment the box shows, the window is restored and visible in every row.
    QVERIFY(!minimizedAtShow);
    QVERIFY(visibleAtShow);
    // Lifted above the others for the box, but only stays there when the user keeps it there.
    QCOMPARE(onTop(window), keepOnTop);
}

void TestTimerCommands::undoInTheRemindersMinute_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("pending");
    // Each row picks what follows a reminder and gives the pending list expected after the undo.
    QTest::newRow("marked") << QString::fromLatin1(MenuName::tzumihuka)
                            << QStringList{"(通知済)9:5t 電話", "b"};
    QTest::newRow("removed") << QString::fromLatin1(MenuName::tyosakujyo) << QStringList{"b"};
    QTest::newRow("time stripped")
        << QString::fromLatin1(MenuName::tjisakujyo) << QStringList{"電話", "b"};
}

// An item added, the reminder of another, OK, Ctrl+Z: the added item goes, the announced one
// keeps what the alarm did to it, and the ticks of the same minute bring no second box.
void TestTimerCommands::undoInTheRemindersMinute()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, pending);
    GuiFixture fx;
    startWithTimer(fx);
    Form1 &window = *fx.window;
    fx.trigger(entry);
    window.schedule().load({"a", {"9:5t 電話", "b"}, {}});
    // Typing c and clicking Command3 adds c as a third pending item; this is the step the undo
    // takes back.
    inputBox(window)->setText(QStringLiteral("c"));
    commandButton(window, 3)->click();
    QCOMPARE(window.schedule().pendingCount(), 3);
    timerCommands(window).checkAlarms();
    QCOMPARE(fx.dialogs.messages.size(), 1);

    fx.trigger(MenuName::undo);

    QCOMPARE(window.status(), QStringLiteral("元に戻しました。"));
    QCOMPARE(window.schedule().active(), QStringLiteral("a"));
    // The list holds what the alarm left, the item marked, removed or stripped as the row says,
    // and no c.
    QCOMPARE(window.schedule().pending()->texts(), pending);
    // Still within 9:05, so this check must not announce the item a second time.
    fx.clock.set(at(9, 5, 40));
    timerCommands(window).checkAlarms();
    QCOMPARE(fx.dialogs.messages.size(), 1);
}

// The memo editor had the focus as the reminder came; the window manager hands it to the box's
// parent, the main window, as the box closes. It goes back to the memo.
void TestTimerCommands::focusGoesBackAfterTheBox()
{
    GuiFixture fx;
    startWithTimer(fx);
    Form1 &window = *fx.window;
    window.schedule().load({"a", {"9:5t 電話"}, {}});
    QVERIFY(QTest::qWaitForWindowActive(&window));
    fx.trigger(MenuName::freememo);
    MemoWindow *memo = memoWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(memo));
    memo->textBox()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), memo->textBox());
    // Does what the window manager does as the box appears: it moves the activation and the focus
    // to the main window.
    fx.dialogs.onShow = [&] {
        window.activateWindow();
        activeBox(window)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), activeBox(window));
    };

    timerCommands(window).checkAlarms();

    QCOMPARE(fx.dialogs.messages.size(), 1);
    // After the box closes, the memo window is active again and its text box has the focus.
    QTRY_COMPARE(QApplication::activeWindow(), memo);
    QCOMPARE(QApplication::focusWidget(), memo->textBox());
}

void TestTimerCommands::settingButtonRoutes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("exeSwitch");
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<int>("fileDialogs");
    QTest::addColumn<bool>("dialogOpened");
    QTest::addColumn<QList<MessageRequest>>("wantBoxes");
    QTest::addColumn<QString>("wantStatus");

    const QString off = QStringLiteral("タイマー設定がoffになっています。");
    const QList<MessageRequest> offBox{{QStringLiteral("タイマー設定"), off,
                                        MessageIcon::Information, MessageButton::Ok,
                                        MessageButton::Ok}};
    const QList<MessageRequest> none;
    // Blank counts as empty, including a full-width space and a tab. With the usekinoue switch on,
    // Command4 opens one file dialog to choose a program instead of the timer dialog, and the
    // status ends empty. This comes before the timer's state is checked: the blank row has the
    // timer off.
    QTest::newRow("empty box chooses a program")
        << "" << true << true << AssistLevel::Middle << 1 << false << none << "";
    QTest::newRow("blank box chooses a program")
        << " 　\t" << true << false << AssistLevel::Middle << 1 << false << none << "";
    // Without the switch, even an empty box opens the timer dialog, which leaves the restarted
    // status behind.
    QTest::newRow("empty box without the switch opens the dialog")
        << "" << false << true << AssistLevel::Middle << 0 << true << none << "【タイマー再開】";
    QTest::newRow("text opens the dialog")
        << "会議" << true << true << AssistLevel::Middle << 0 << true << none << "【タイマー再開】";
    // With text and the timer off, high assist shows an information box and leaves the status
    // untouched; middle and low assist put the same text in the status instead.
    QTest::newRow("timer off, high")
        << "会議" << true << false << AssistLevel::High << 0 << false << offBox << "before";
    QTest::newRow("timer off, middle")
        << "会議" << true << false << AssistLevel::Middle << 0 << false << none << off;
    QTest::newRow("empty, no switch, timer off, low")
        << "" << false << false << AssistLevel::Low << 0 << false << none << off;
}

void TestTimerCommands::settingButtonRoutes()
{
    QFETCH(QString, typed);
    QFETCH(bool, exeSwitch);
    QFETCH(bool, timerOn);
    QFETCH(AssistLevel, level);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fx.dialogs.clear();
    window.options().setFeatureOn(MenuName::usekinoue, exeSwitch);
    window.options().setTimerOn(timerOn);
    setAssistLevel(window, level);
    inputBox(window)->setText(typed);
    window.setStatus(QStringLiteral("before"));

    bool dialogOpened = false;
    // Runs inside the timer dialog's modal loop if one opens and rejects it at once.
    QTimer::singleShot(0, &window, [&] {
        if (auto *dialog = window.findChild<TimerSettingDialog *>("Form6")) {
            dialogOpened = true;
            dialog->reject();
        }
    });
    QTest::mouseClick(commandButton(window, 4), Qt::LeftButton);
    // Lets the queued lambda run even when no modal loop opened, so dialogOpened is decided either
    // way.
    QCoreApplication::processEvents();

    QTEST(int(fx.dialogs.fileDialogs.size()), "fileDialogs");
    QTEST(dialogOpened, "dialogOpened");
    QTEST(fx.dialogs.messages, "wantBoxes");
    QTEST(window.status(), "wantStatus");
}

void TestTimerCommands::dialogModes()
{
    // The dialog is built on its own, with a clock at 14:07:30, so that clock-time mode starts at
    // the current hour and minute.
    FakeClock clock(at(14, 7, 30));
    TimerSettingDialog dialog(clock);
    QCOMPARE(dialog.objectName(), QStringLiteral("Form6"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ZUMok -タイマー設定-"));
    auto *hours = child<QComboBox>(dialog, "Combo1");
    auto *minutes = child<QComboBox>(dialog, "Combo2");
    auto *twentyFour = child<QCheckBox>(dialog, "Check1");
    dialog.show();

    auto check = [&](const DialogView &want) {
        const DialogView view = viewOf(dialog);
        QCOMPARE(view.hourLabel, want.hourLabel);
        QCOMPARE(view.minuteLabel, want.minuteLabel);
        QCOMPARE(view.hourCount, want.hourCount);
        QCOMPARE(view.hour, want.hour);
        QCOMPARE(view.hourIndex, want.hourIndex);
        QCOMPARE(view.minute, want.minute);
        QCOMPARE(view.twentyFourHourEnabled, want.twentyFourHourEnabled);
    };

    // Delay mode has 11 hour entries starting at 0, with minute 3 chosen and the 24-hour box
    // disabled.
    check({"時間", "分後", 11, "0", 0, "3", false});
    QCOMPARE(entries(minutes), (QStringList{"3", "5", "10", "20", "30", "40", "50", "0"}));

    QTest::mouseClick(child<QRadioButton>(dialog, "Option2"), Qt::LeftButton);
    // In 12-hour clock-time mode there are 25 entries: the morning up to index 11, a separator at
    // 12 and the afternoon from 13. So 2 p.m. sits at 13 + 2 = 15. The minute is the clock's 7,
    // out of 60 entries.
    check({"時", "分", 25, "午後 2", 15, "7", true});
    QCOMPARE(entries(hours).mid(11, 3), (QStringList{"午前 11", "----------", "午後 12"}));
    QCOMPARE(minutes->count(), 60);

    // The separator never stays chosen: it sends the choice to the current hour.
    hours->setCurrentIndex(3);
    // From index 3, choosing the separator at index 12 lands on 15, the current hour, not back on
    // 3.
    hours->setCurrentIndex(12);
    QCOMPARE(hours->currentIndex(), 15);

    twentyFour->click();
    // In 24-hour mode there are 24 entries, with 14 at index 14, and the minute stays at 7.
    check({"時", "分", 24, "14", 14, "7", true});

    QTest::mouseClick(child<QRadioButton>(dialog, "Option1"), Qt::LeftButton);
    // Back in delay mode, the fields return to 0 and 3.
    check({"時間", "分後", 11, "0", 0, "3", false});
    QVERIFY(twentyFour->isChecked()); // disabled, but its mark stays
}

void TestTimerCommands::dialogWritesPrefix_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("clockTime");
    QTest::addColumn<bool>("twentyFourHour");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("wantText");

    // The prefix is the hour, 時, the minute without padding, 分 and a full-width space, followed by
    // the typed text unchanged. 23:50:40 plus 20 minutes gives 0:10, dropping the seconds and
    // wrapping past midnight.
    QTest::newRow("delay past midnight") << at(23, 50, 40) << "会議" << false << false << "0"
                                         << "20"
                                         << "0時10分　会議";
    // 9:05 plus 10 hours and 0 minutes gives 19:05, and the spaces around the typed text are kept.
    QTest::newRow("delay in hours") << at(9, 5) << " 会議 " << false << false << "10"
                                    << "0"
                                    << "19時5分　 会議 ";
    // An empty box still gets the prefix and separator: 9:05 plus 3 minutes gives 9時8分.
    QTest::newRow("empty box") << at(9, 5) << "" << false << false << "0"
                               << "3"
                               << "9時8分　";
    // 午後 12 is noon, giving 12時, and 午前 12 is midnight, giving 0時.
    QTest::newRow("noon") << at(9, 5) << "a" << true << false << "午後 12"
                          << "0"
                          << "12時0分　a";
    QTest::newRow("midnight") << at(9, 5) << "a" << true << false << "午前 12"
                              << "30"
                              << "0時30分　a";
    QTest::newRow("24-hour") << at(9, 5) << "a" << true << true << "23"
                             << "59"
                             << "23時59分　a";
    // An existing prefix is not replaced; the new one, 9:05 plus 5 minutes, goes in front of it.
    QTest::newRow("already timed") << at(9, 5) << "9時5分　a" << false << false << "0"
                                   << "5"
                                   << "9時10分　9時5分　a";
}

void TestTimerCommands::dialogWritesPrefix()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, typed);
    QFETCH(bool, clockTime);
    QFETCH(bool, twentyFourHour);
    QFETCH(QString, hour);
    QFETCH(QString, minute);

    GuiFixture fx;
    fx.clock.set(now);
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The switch is off so that Command4 opens the dialog even for an empty box. The timer and
    // on-top are switched on to show that both are suspended while the dialog is open.
    window.options().setFeatureOn(MenuName::usekinoue, false);
    window.options().setTimerOn(true);
    window.options().setAlwaysOnTop(true);
    TopLayer::setAlwaysOnTop(&window, true);
    alarmTimer(window)->start();
    inputBox(window)->setText(typed);

    struct
    {
        bool found = false;
        QString status;
        bool timerActive = true;
        bool onTop = true;
    } seen;
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = window.findChild<TimerSettingDialog *>("Form6");
        if (!dialog)
            return;
        // A snapshot taken while the dialog is open, before any control is touched.
        seen = {true, window.status(), alarmTimer(window)->isActive(), onTop(window)};
        if (clockTime)
            QTest::mouseClick(child<QRadioButton>(*dialog, "Option2"), Qt::LeftButton);
        if (twentyFourHour)
            child<QCheckBox>(*dialog, "Check1")->click();
        auto *hours = child<QComboBox>(*dialog, "Combo1");
        auto *minutes = child<QComboBox>(*dialog, "Combo2");
        hours->setCurrentIndex(hours->findText(hour));
        minutes->setCurrentIndex(minutes->findText(minute));
        QTest::mouseClick(child<QPushButton>(*dialog, "Command1"), Qt::LeftButton);
        // If OK left the dialog open, rejecting it keeps the modal loop from hanging the test.
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::mouseClick(commandButton(window, 4), Qt::LeftButton);

    QVERIFY(seen.found);
    QCOMPARE(seen.status, QStringLiteral("【タイマー停止中】"));
    // While the dialog is open, the alarm timer is stopped and the window is not kept on top.
    QVERIFY(!seen.timerActive);
    QVERIFY(!seen.onTop);
    QTEST(inputBox(window)->text(), "wantText");
    QCOMPARE(window.status(), QStringLiteral("【タイマー再開】"));
    QVERIFY(alarmTimer(window)->isActive());
    QVERIFY(onTop(window));
    // Afterwards the focus goes to Command3 and the dialog object no longer exists.
    QCOMPARE(window.focusWidget(), commandButton(window, 3));
    QVERIFY(!window.findChild<TimerSettingDialog *>("Form6"));
}

void TestTimerCommands::dialogRefusesZeroDelayAndStartsFreshEachTime()
{
    GuiFixture fx;
    fx.clock.set(at(9, 5));
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.options().setTimerOn(true);
    inputBox(window)->setText(QStringLiteral("会議"));

    struct
    {
        QString dialogStatus;
        bool stayedOpen = false;
        DialogView view;
    } first, second;
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = window.findChild<TimerSettingDialog *>("Form6");
        if (!dialog)
            return;
        // Switching to clock time and back returns the delay fields to hour 0; with minute 0 as
        // well, the delay is zero.
        QTest::mouseClick(child<QRadioButton>(*dialog, "Option2"), Qt::LeftButton);
        QTest::mouseClick(child<QRadioButton>(*dialog, "Option1"), Qt::LeftButton);
        auto *minutes = child<QComboBox>(*dialog, "Combo2");
        minutes->setCurrentIndex(minutes->findText("0"));
        QTest::mouseClick(child<QPushButton>(*dialog, "Command1"), Qt::LeftButton);
        // The refusal shows in the dialog's own status bar, and the dialog stays open with minute
        // 0 still chosen.
        first.dialogStatus = child<QStatusBar>(*dialog, "StatusBar1")->currentMessage();
        first.stayedOpen = dialog->isVisible();
        first.view = viewOf(*dialog);
        // Command2 closes the dialog without writing a prefix.
        QTest::mouseClick(child<QPushButton>(*dialog, "Command2"), Qt::LeftButton);
    });
    QTest::mouseClick(commandButton(window, 4), Qt::LeftButton);

    QCOMPARE(first.dialogStatus, QStringLiteral("0分後は指定できません。"));
    QVERIFY(first.stayedOpen);
    QCOMPARE(first.view.minute, QStringLiteral("0"));
    QCOMPARE(inputBox(window)->text(), QStringLiteral("会議"));
    QCOMPARE(window.focusWidget(), commandButton(window, 3));

    // The next opening knows nothing of the last; the close box leaves the input alone too.
    inputBox(window)->setFocus();
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = window.findChild<TimerSettingDialog *>("Form6");
        if (!dialog)
            return;
        second.dialogStatus = child<QStatusBar>(*dialog, "StatusBar1")->currentMessage();
        // Only marks that the dialog was found; it is closed below through its close box.
        second.stayedOpen = true;
        second.view = viewOf(*dialog);
        dialog->close();
    });
    QTest::mouseClick(commandButton(window, 4), Qt::LeftButton);
    QVERIFY(second.stayedOpen);
    QCOMPARE(second.dialogStatus, QString());
    // A fresh dialog in delay mode at 0 and 3 with no status, even though the first opening ended
    // at minute 0.
    QCOMPARE(second.view.hour, QStringLiteral("0"));
    QCOMPARE(second.view.minute, QStringLiteral("3"));
    QCOMPARE(second.view.hourLabel, QStringLiteral("時間"));
    QCOMPARE(inputBox(window)->text(), QStringLiteral("会議"));
    // The focus lands on Command3 even though the input box had it before the dialog opened.
    QCOMPARE(window.focusWidget(), commandButton(window, 3));
}

QTEST_MAIN(TestTimerCommands)
#include "tst_timercommands.moc"
