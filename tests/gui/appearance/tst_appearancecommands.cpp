/*
 * Tests the appearance menu of the main window by starting a fresh GuiFixture per slot, triggering
 * entries by their menu name and checking widget state, geometry, opacity, palettes, status text
 * and any dialogs the fixture captured. The covered commands are compact mode, transparency, the
 * cradle and its watch timer, always-on-top, option groups, colour schemes, feature switches and
 * the login-start entry. The helpers in the anonymous namespace reduce window state to comparable
 * values; ModeState and its toString let one QCOMPARE report every flag at once. Order matters in
 * many slots: compact mode must be on before cradle moves or watch checks apply, and waits longer
 * than the watch interval are needed before asserting that the watch stayed quiet.
 */
#include "GuiFixture.h"
#include "core/appearance/WindowModes.h"
#include "core/menu/FeatureSwitches.h"
#include "core/menu/MenuName.h"
#include "gui/platform/ItemInputBox.h"
#include "gui/tools/MemoWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace {

// Scales the 0.0–1.0 opacity to 0–255 with rounding: 0.75 gives 191.25, so 191; 0.5 gives 127.5,
// so 128, which is what the transparency rows expect.
int opacityOf(const Form1 &window)
{
    return qRound(window.windowOpacity() * 255);
}

// Reads the widget's own palette, so it shows what a colour scheme set on that widget rather than
// the application default.
QColor colorOf(const QWidget *widget, QPalette::ColorRole role)
{
    return widget->palette().color(role);
}

// Everything the compact toggle changes, as one value so that a failing row shows the whole state.
struct ModeState
{
    bool statusBarVisible;
    bool list1Visible;
    bool list1Enabled;
    bool text1Enabled;
    bool buttonsEnabled;
    // True only when the active box is visible, enabled and its whole rectangle lies inside the
    // window, so a compact height too small to show it fails.
    bool text2Usable;
    bool menuBarVisible;
    // Field-by-field equality, which QCOMPARE needs to compare two states.
    bool operator==(const ModeState &) const = default;
};

ModeState modeState(const Form1 &window)
{
    // Starts true and stays true only if all four command buttons, numbered 1 to 4, are enabled.
    bool buttons = true;
    for (int number = 1; number <= 4; ++number)
        buttons = buttons && commandButton(window, number)->isEnabled();
    // The active box's rectangle mapped into window coordinates, so it can be tested against
    // window.rect() below.
    const QRect text2 =
        QRect(activeBox(window)->mapTo(&window, QPoint(0, 0)), activeBox(window)->size());
    return {window.statusBar()->isVisible(),
            pendingList(window)->isVisible(),
            pendingList(window)->isEnabled(),
            inputBox(window)->isEnabled(),
            buttons,
            activeBox(window)->isVisible() && activeBox(window)->isEnabled() &&
                window.rect().contains(text2),
            window.menuBar()->isVisible()};
}

// Normal mode has everything shown and usable; compact mode hides the status bar and list,
// disables input and buttons, and keeps only the active box and the menu bar.
constexpr ModeState normalState{true, true, true, true, true, true, true};
constexpr ModeState compactState{false, false, false, false, false, true, true};

// QTest picks up this overload to print ModeState on a failed comparison; it returns a heap copy
// from qstrdup, which QTest frees with delete[].
char *toString(const ModeState &s)
{
    return qstrdup(QStringLiteral("status %1 list1 %2/%3 text1 %4 buttons %5 text2 %6 menu %7")
                       .arg(s.statusBarVisible)
                       .arg(s.list1Visible)
                       .arg(s.list1Enabled)
                       .arg(s.text1Enabled)
                       .arg(s.buttonsEnabled)
                       .arg(s.text2Usable)
                       .arg(s.menuBarVisible)
                       .toUtf8()
                       .constData());
}

// A started, shown main window.
bool startShown(GuiFixture &fx)
{
    // A fixture that fails to start returns false so callers can QVERIFY the whole helper.
    if (!fx.start())
        return false;
    // Waits until the window is mapped, because geometry, position and focus checks are
    // meaningless before that.
    return QTest::qWaitForWindowExposed(fx.window.get());
}

// Converts the stored cradle coordinates to pixels with the window's dpi, the position compact
// mode is expected to park the window at.
QPoint cradlePixels(const Form1 &window)
{
    return WindowModes::cradlePixels(window.options().cradleLeft(), window.options().cradleTop(),
                                     window.dpi());
}
} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name.
class TestAppearanceCommands : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a transparency entry with the 0–255 opacity it must give in compact mode.
    void compactModeShrinksTheWindowAndComesBack_data()
    {
        QTest::addColumn<QString>("transparency");
        QTest::addColumn<int>("compactOpacity");
        QTest::newRow("0%") << "trm0" << 255;
        QTest::newRow("25%") << "trm25" << 191;
        QTest::newRow("50%") << "trm50" << 128;
    }
    void compactModeShrinksTheWindowAndComesBack()
    {
        QFETCH(QString, transparency);
        GuiFixture fx;
        QVERIFY(startShown(fx));
        Form1 &window = *fx.window;
        // The normal frame is kept so that leaving compact mode can be checked to restore it
        // exactly.
        const QRect normal = window.frameGeometry();
        fx.trigger(transparency);
        // Outside compact mode the choice only waits for the next compact-on.
        QCOMPARE(opacityOf(window), 255);

        // Compact on keeps the width and top-left corner, sets the outer height from the twips
        // constant, and applies the transparency chosen earlier.
        fx.trigger(MenuName::compact);
        QVERIFY(window.options().isMarked(MenuName::compact));
        QCOMPARE(modeState(window), compactState);
        QCOMPARE(window.frameGeometry().height(),
                 window.twipsToPixels(WindowModes::compactOuterHeight));
        QCOMPARE(window.frameGeometry().width(), normal.width());
        QCOMPARE(window.frameGeometry().topLeft(), normal.topLeft());
        QTEST(opacityOf(window), "compactOpacity");
        QCOMPARE(window.status(), QString());

        // A status is set first so the check below proves that leaving compact mode clears it.
        window.setStatus(QStringLiteral("前の結果"));
        fx.trigger(MenuName::compact);
        QVERIFY(!window.options().isMarked(MenuName::compact));
        QCOMPARE(modeState(window), normalState);
        QCOMPARE(window.frameGeometry(), normal);
        QCOMPARE(opacityOf(window), 255);
        QCOMPARE(window.status(), QString());
        // The cradle is off in a fresh fixture, so the watch timer must not run after compact mode
        // ends.
        QVERIFY(!cradleTimer(window)->isActive());
    }

    // The box left with the focus in compact mode holds the active item: no key may replace it
    // whole, and the input box has the focus again once the window is normal.
    void compactModeLeavesTheActiveItemAlone()
    {
        GuiFixture fx;
        QVERIFY(startShown(fx));
        Form1 &window = *fx.window;
        // Focus only moves within an active window, so the test waits until the window manager
        // activates it.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.schedule().setActive(QStringLiteral("大事な予定"));
        inputBox(window)->setFocus();
        QTRY_VERIFY(inputBox(window)->hasFocus());

        fx.trigger(MenuName::compact);
        // Focus changes arrive through events, hence the retrying comparison.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(activeBox(window)));
        // With no selection and the cursor at 0, a key inserts before the text: pressing X gives
        // "x大事な予定" instead of replacing the item.
        QVERIFY(!activeBox(window)->hasSelectedText());
        QCOMPARE(activeBox(window)->cursorPosition(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
        QCOMPARE(window.schedule().active(), QStringLiteral("x大事な予定"));

        // A selection made in compact mode must be dropped on the way back, or the next key could
        // replace the item.
        activeBox(window)->selectAll();
        fx.trigger(MenuName::compact);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(inputBox(window)));
        QVERIFY(!activeBox(window)->hasSelectedText());
        QCOMPARE(activeBox(window)->cursorPosition(), 0);
    }

    void transparencyChosenInCompactModeShowsAtOnce()
    {
        // Unlike the normal mode, where the choice waits, a transparency chosen in compact mode
        // takes effect at once: 50% gives 128.
        GuiFixture fx;
        QVERIFY(startShown(fx));
        Form1 &window = *fx.window;
        fx.trigger(MenuName::compact);
        fx.trigger(MenuName::trm50);
        QCOMPARE(opacityOf(window), 128);
        QCOMPARE(window.status(), QStringLiteral("透過率を変更しました。"));
    }

    // The cradle watch offers the way back once the compact window has moved away, the way back
    // parks it again, and leaving compact mode at the cradle centres the window.
    void cradleWatchOffersTheWayBack()
    {
        GuiFixture fx;
        fx.writeSettings({{"onoff/cradleon", "True"},
                          {"WinPos/cradlepost", "1500"},
                          {"WinPos/cradleposl", "3015"}});
        QVERIFY(startShown(fx));
        Form1 &window = *fx.window;
        QAction *crset = window.action(MenuName::crset);
        // With the cradle on, the way-back entry shows but stays disabled until the compact window
        // leaves the cradle.
        QVERIFY(crset->isVisible());
        QVERIFY(!crset->isEnabled());

        fx.trigger(MenuName::compact);
        // Compact mode parks the window at the stored cradle and starts a 300 ms watch.
        QCOMPARE(window.pos(), cradlePixels(window));
        QVERIFY(cradleTimer(window)->isActive());
        QCOMPARE(cradleTimer(window)->interval(), 300);
        // 700 ms covers two ticks with the window still in place, so the entry must still be
        // disabled.
        QTest::qWait(700);
        QVERIFY(!crset->isEnabled());

        window.move(window.pos() + QPoint(40, 0));
        // A 40 pixel move must enable the entry within a few ticks; the timeout allows for slow
        // event delivery.
        QTRY_VERIFY_WITH_TIMEOUT(crset->isEnabled(), 2000);
        fx.trigger(MenuName::crset);
        QCOMPARE(window.pos(), cradlePixels(window));
        QVERIFY(!crset->isEnabled());
        QVERIFY(cradleTimer(window)->isActive());

        // Leaving compact mode while parked centres the frame on the screen; one pixel of slack
        // allows for odd sizes.
        fx.trigger(MenuName::compact);
        const QRect screen = window.screen()->geometry();
        QVERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(window.frameGeometry().center().y() - screen.center().y()) <= 1);
        QVERIFY(!cradleTimer(window)->isActive());
        QVERIFY(!crset->isEnabled());
        QVERIFY(crset->isVisible());
    }

    void compactOffAwayFromTheCradleKeepsThePosition()
    {
        GuiFixture fx;
        fx.writeSettings({{"onoff/cradleon", "True"}});
        QVERIFY(startShown(fx));
        Form1 &window = *fx.window;
        fx.trigger(MenuName::compact);
        // A cradle never set is the top left corner.
        QCOMPARE(window.pos(), QPoint(0, 0));
        // Moved off the cradle, so leaving compact mode must not centre the window.
        window.move(120, 80);
        fx.trigger(MenuName::compact);
        QCOMPARE(window.pos(), QPoint(120, 80));
    }

    // The whole frame stays on the screen: a cradle stored near the corner of a larger desktop
    // parks the compact window in this screen's corner (and the watch takes that for the cradle),
    // and the window made normal again at the bottom edge grows upwards.
    void compactWindowStaysOnTheScreen()
    {
        GuiFixture fx;
        fx.writeSettings({{"onoff/cradleon", "True"},
                          {"WinPos/cradlepost", "11850"},
                          {"WinPos/cradleposl", "11700"}});
        QVERIFY(startShown(fx));
        Form1 &window = *fx.window;
        // The available geometry excludes panels, so the frame must fit within what the desktop
        // leaves free.
        const QRect screen = window.screen()->availableGeometry();
        fx.trigger(MenuName::compact);
        // The stored cradle lies beyond this screen, so the frame is clamped into the bottom-right
        // corner.
        QCOMPARE(window.frameGeometry().bottomRight(), screen.bottomRight());
        QTest::qWait(700);
        // After two ticks the entry is still disabled, which shows the watch treats the clamped
        // position as the cradle.
        QVERIFY(!window.action(MenuName::crset)->isEnabled());

        window.move(window.pos() - QPoint(100, 0));
        QTRY_VERIFY_WITH_TIMEOUT(window.action(MenuName::crset)->isEnabled(), 2000);
        fx.trigger(MenuName::compact);
        // Grown back at the bottom edge, the window keeps its bottom on the screen's bottom and
        // extends upwards; the retry covers a resize applied later.
        QTRY_COMPARE(window.frameGeometry().bottom(), screen.bottom());
        QVERIFY(screen.contains(window.frameGeometry()));
    }

    void minimizedWindowIsNeverOfferedTheWayBack()
    {
        GuiFixture fx;
        fx.writeSettings({{"onoff/cradleon", "True"}});
        QVERIFY(startShown(fx));
        Form1 &window = *fx.window;
        fx.trigger(MenuName::compact);
        window.move(200, 200);
        // A minimized window away from the cradle must not enable the way back, even after two
        // watch ticks.
        window.showMinimized();
        QVERIFY(window.isMinimized());
        QTest::qWait(700);
        QVERIFY(!window.action(MenuName::crset)->isEnabled());
    }

    void cradleOnAndOff()
    {
        GuiFixture fx;
        QVERIFY(startShown(fx));
        Form1 &window = *fx.window;
        QAction *crset = window.action(MenuName::crset);
        QVERIFY(!crset->isVisible());
        const QPoint before = window.pos();

        // Outside compact mode: the entry shows but nothing moves or watches.
        fx.trigger(MenuName::cradleon);
        QCOMPARE(window.status(), QStringLiteral("クレードルをONにしました。"));
        QVERIFY(crset->isVisible());
        QVERIFY(!crset->isEnabled());
        QCOMPARE(window.pos(), before);
        QVERIFY(!cradleTimer(window)->isActive());

        // In compact mode the window goes to the cradle and the watch starts.
        fx.trigger(MenuName::cradleon);
        QCOMPARE(window.status(), QStringLiteral("クレードルをOFFにしました。"));
        QVERIFY(!crset->isVisible());
        // With the cradle off, compact mode leaves the window where it was.
        fx.trigger(MenuName::compact);
        QCOMPARE(window.pos(), before);
        // Turning the cradle on in compact mode moves the window to the never-set cradle at 0,0
        // and starts the watch; turning it off stops the watch and hides the entry.
        fx.trigger(MenuName::cradleon);
        QCOMPARE(window.pos(), QPoint(0, 0));
        QVERIFY(cradleTimer(window)->isActive());
        fx.trigger(MenuName::cradleon);
        QVERIFY(!cradleTimer(window)->isActive());
        QVERIFY(!crset->isVisible());
    }

    void cradleSetStoresTheRoundedPositionQuietly()
    {
        GuiFixture fx;
        QVERIFY(startShown(fx));
        Form1 &window = *fx.window;
        window.move(101, 203);
        window.setStatus(QStringLiteral("前の結果"));
        fx.trigger(MenuName::cradleset);
        // Pixels to twips at the window's dpi: at 96 dpi this is 15, so 101 pixels gives 1515
        // before cradleCoordinate rounds it.
        const double toTwips = 1440.0 / window.dpi();
        QCOMPARE(window.options().cradleLeft(), WindowModes::cradleCoordinate(101 * toTwips));
        QCOMPARE(window.options().cradleTop(), WindowModes::cradleCoordinate(203 * toTwips));
        QCOMPARE(window.pos(), QPoint(101, 203));
        // Setting the cradle neither moves the window, nor changes the status, nor shows a dialog.
        QCOMPARE(window.status(), QStringLiteral("前の結果"));
        QVERIFY(fx.dialogs.messages.isEmpty());
    }

    void alwaysOnTopKeepsBothWindowsAbove()
    {
        GuiFixture fx;
        QVERIFY(startShown(fx));
        Form1 &window = *fx.window;
        // Reads the flag from the native window when there is one, since that is where a flag
        // change is applied; otherwise from the widget.
        auto onTop = [](QWidget *w) {
            return w->windowHandle() ? w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint)
                                     : w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        };
        // Always-on-top is marked in a fresh fixture, so the first trigger turns it off for both
        // the main and memo windows.
        QVERIFY(window.options().isMarked(MenuName::saizen));
        fx.trigger(MenuName::saizen);
        QCOMPARE(window.status(), QStringLiteral("設定をOFFにしました。"));
        QVERIFY(!onTop(&window));
        QVERIFY(!onTop(memoWindow(window)));
        fx.trigger(MenuName::saizen);
        QCOMPARE(window.status(), QStringLiteral("最前に設定しました。"));
        QVERIFY(onTop(&window));
        QVERIFY(onTop(memoWindow(window)));
    }

    // Each row gives a group entry, the status after choosing it, and the status after choosing
    // the already marked entry again.
    void optionGroupEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("again");
        QTest::newRow("colour scheme") << "ccsky"
                                       << "配色を変更しました。"
                                       << "既に選択されています。";
        QTest::newRow("assist level") << "alhigh"
                                      << "アシストレベルを変更しました。"
                                      << "既に設定されています。";
        QTest::newRow("transparency") << "trm25"
                                      << "透過率を変更しました。"
                                      << "既に設定されています。";
    }
    void optionGroupEntries()
    {
        QFETCH(QString, entry);
        GuiFixture fx;
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        fx.trigger(entry);
        QTEST(window.status(), "changed");
        // Choosing the marked entry again only reports that it is already set and keeps it marked.
        fx.trigger(entry);
        QTEST(window.status(), "again");
        QVERIFY(window.options().isMarked(entry));
    }

    void colourSchemes()
    {
        GuiFixture fx;
        QVERIFY(startShown(fx));
        Form1 &window = *fx.window;
        QWidget *client = window.centralWidget();
        const QPalette desktop = QApplication::palette();
        // Normal, the stored default, takes the desktop's colours.
        QCOMPARE(colorOf(activeBox(window), QPalette::Base), desktop.color(QPalette::Button));
        QCOMPARE(colorOf(pendingList(window), QPalette::Base), desktop.color(QPalette::Base));

        fx.trigger(MenuName::ccchalkboard);
        QCOMPARE(colorOf(client, QPalette::Window), QColor(128, 64, 0));
        QCOMPARE(colorOf(pendingList(window), QPalette::Base), QColor(0, 128, 0));
        QCOMPARE(colorOf(pendingList(window), QPalette::Text), QColor(Qt::white));
        QCOMPARE(colorOf(inputBox(window), QPalette::Base), QColor(0, 128, 0));
        QCOMPARE(colorOf(activeBox(window), QPalette::Text), QColor(Qt::white));

        // Compact mode: Chalkboard turns all green; a new scheme touches only the window and
        // Text2, and the rest follows when the window grows again.
        fx.trigger(MenuName::compact);
        QCOMPARE(colorOf(client, QPalette::Window), QColor(0, 128, 0));
        fx.trigger(MenuName::ccpeach);
        QCOMPARE(colorOf(client, QPalette::Window), QColor(255, 192, 255));
        QCOMPARE(colorOf(activeBox(window), QPalette::Base), QColor(255, 128, 255));
        QCOMPARE(colorOf(activeBox(window), QPalette::Text), QColor(225, 47, 217));
        QCOMPARE(colorOf(pendingList(window), QPalette::Base), QColor(0, 128, 0));
        fx.trigger(MenuName::compact);
        QCOMPARE(colorOf(client, QPalette::Window), QColor(255, 128, 255));
        QCOMPARE(colorOf(pendingList(window), QPalette::Base), QColor(255, 192, 255));
        QCOMPARE(colorOf(inputBox(window), QPalette::Text), QColor(255, 192, 255));
    }

    // Seasons reads the date when the scheme is applied; New Year's Day uses the desktop's text
    // colour as a background.
    void seasonsAtStartFollowTheDate()
    {
        GuiFixture fx;
        // The fixture's clock fixes the date the Seasons scheme reads when it is applied at start.
        fx.clock.set(QDateTime(QDate(2027, 1, 1), QTime(9, 0)));
        // The stored setting marks the Seasons scheme, as the first check confirms.
        fx.writeSettings({{"onoff/tsettei", "116212"}});
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        QVERIFY(window.options().isMarked(MenuName::ccseasons));
        QCOMPARE(colorOf(activeBox(window), QPalette::Base),
                 QApplication::palette().color(QPalette::Text));
        QCOMPARE(colorOf(pendingList(window), QPalette::Text), QColor(255, 0, 0));
    }

    void featureSwitchesShowAndHideTheirEntries_data()
    {
        // Each row lists the feature switches to turn off, one at a time, in order.
        QTest::addColumn<QStringList>("off");
        QTest::newRow("window state") << QStringList{"usekinouw"};
        QTest::newRow("memo") << QStringList{"usekinoum"};
        QTest::newRow("elapsed") << QStringList{"usekinouk"};
        QTest::newRow("exe") << QStringList{"usekinoue"};
        QTest::newRow("print") << QStringList{"usekinoup"};
        QTest::newRow("saving") << QStringList{"usekinouh"};
        QTest::newRow("other") << QStringList{"usekinouo"};
        QTest::newRow("other and memo") << QStringList{"usekinouo", "usekinoum"};
    }
    void featureSwitchesShowAndHideTheirEntries()
    {
        QFETCH(QStringList, off);
        GuiFixture fx;
        // The cradle is turned on so that its way-back entry is visible and counted among the
        // entries all shown at start.
        fx.writeSettings({{"onoff/cradleon", "True"}});
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        // Collects every governed entry with whether its action is visible, in the order
        // FeatureSwitches lists them.
        auto visibility = [&window] {
            QList<FeatureSwitches::Visibility> shown;
            for (const FeatureSwitches::Switch &feature : FeatureSwitches::switches())
                for (const FeatureSwitches::Governed &governed : feature.entries)
                    shown.append({governed.entry, window.action(governed.entry)->isVisible()});
            return shown;
        };
        // Asks FeatureSwitches::apply for the same list, computed from the window's current marks,
        // so the window must follow the shared rule.
        auto expected = [&window] {
            return FeatureSwitches::apply(
                       [&window](const QString &name) { return window.options().isMarked(name); })
                .entries;
        };
        const auto allShown = visibility();
        for (const auto &entry : allShown)
            QVERIFY2(entry.visible, qPrintable(entry.entry));

        for (const QString &name : off) {
            fx.trigger(name);
            QCOMPARE(window.status(), QStringLiteral("設定を変更しました。"));
        }
        for (const QString &name : off)
            QVERIFY(!window.options().isMarked(name));
        QCOMPARE(visibility(), expected());
        // Guards against a row whose switches change nothing visible.
        QVERIFY(visibility() != allShown);

        // Triggering each switch again turns it back on, and every entry must show once more.
        for (const QString &name : off)
            fx.trigger(name);
        QCOMPARE(visibility(), allShown);
    }

    void memoSwitchHidesTheMemoWindowButKeepsTheMemo()
    {
        GuiFixture fx;
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        memoWindow(window)->show();
        memoWindow(window)->textBox()->setPlainText(QStringLiteral("覚え書き"));
        // Turning the memo switch off hides the memo window and its menu entry but keeps the memo
        // text in the list.
        fx.trigger(MenuName::usekinoum);
        QVERIFY(!memoWindow(window)->isVisible());
        QCOMPARE(window.schedule().memo(), QStringLiteral("覚え書き"));
        QVERIFY(!window.action(MenuName::freememo)->isVisible());
    }

    void windowStateSwitchCannotBeTurnedOffInCompactMode()
    {
        GuiFixture fx;
        QVERIFY(startShown(fx));
        Form1 &window = *fx.window;
        fx.trigger(MenuName::compact);
        window.setStatus(QStringLiteral("前の結果"));
        fx.trigger(MenuName::usekinouw);
        // The refusal is a single exclamation dialog with OK, and it leaves the switch marked, the
        // compact entry visible and the status untouched.
        QCOMPARE(fx.dialogs.messages.size(), 1);
        QCOMPARE(fx.dialogs.messages.first(),
                 (MessageRequest{QStringLiteral("エラー"),
                                 QStringLiteral("コンパクトモードの時は、この機能をOFFにすること"
                                                "は出来ません。"),
                                 MessageIcon::Exclamation, MessageButton::Ok, MessageButton::Ok}));
        QVERIFY(window.options().isMarked(MenuName::usekinouw));
        QVERIFY(window.action(MenuName::compact)->isVisible());
        QCOMPARE(window.status(), QStringLiteral("前の結果"));

        // In the normal mode the entries go, and what they set stays in force.
        fx.trigger(MenuName::compact);
        // In the normal mode the switch goes off: its entries hide, but always-on-top stays marked
        // and still applied to the native window.
        fx.trigger(MenuName::usekinouw);
        QVERIFY(!window.action(MenuName::saizen)->isVisible());
        QVERIFY(window.options().isMarked(MenuName::saizen));
        QVERIFY(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // Every entry of the menu has its command now.
    void noEntryStaysDisabledForWantOfACommand()
    {
        GuiFixture fx;
        QVERIFY(fx.start());
        // Each named entry must be enabled in a freshly started window.
        for (const char *name :
             {MenuName::compact, MenuName::saizen, MenuName::cradleon, MenuName::cradleset,
              MenuName::ccnormal, MenuName::ccseasons, MenuName::alhigh, MenuName::allow,
              MenuName::trm0, MenuName::trm50, MenuName::usekinouw, MenuName::usekinouo})
            QVERIFY2(fx.window->action(name)->isEnabled(), name);
    }

    // ログイン時に起動 writes the entry and takes it away again; the mark shows the file, also
    // when the user removed it by hand.
    void loginStartEntryComesAndGoes()
    {
        GuiFixture fx;
        // XDG_CONFIG_HOME points into the fixture's root so the autostart entry is written there;
        // it is unset at the end so later slots use the default again.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(fx.root.filePath("config")));
        const QString entry = fx.root.filePath("config/autostart/zumok.desktop");
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        QAction *mark = window.action(MenuName::loginkidou);
        QVERIFY(mark->isCheckable());
        QVERIFY(!mark->isChecked());

        fx.trigger(MenuName::loginkidou);
        QCOMPARE(window.status(), "ログイン時に起動するように設定しました。");
        QVERIFY(QFileInfo(entry).isFile());
        QVERIFY(mark->isChecked());
        QFile written(entry);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(written.readAll());
        // The Exec line must name this running binary, and the Name line the program's title.
        QVERIFY2(text.contains("\nExec=" + QCoreApplication::applicationFilePath() + "\n"),
                 qPrintable(text));
        QVERIFY(text.contains("\nName=ZUMokスケジューラー\n"));

        fx.trigger(MenuName::loginkidou);
        QCOMPARE(window.status(), "ログイン時に起動しないように設定しました。");
        QVERIFY(!QFileInfo::exists(entry));
        QVERIFY(!mark->isChecked());

        // Removed by hand while checked: the next click writes it again.
        fx.trigger(MenuName::loginkidou);
        QVERIFY(QFile::remove(entry));
        // The mark follows the file on disk, so after removing the file by hand the menu state is
        // read again before checking.
        window.refreshMenuState();
        QVERIFY(!mark->isChecked());
        fx.trigger(MenuName::loginkidou);
        QVERIFY(QFileInfo(entry).isFile());
        QVERIFY(mark->isChecked());
        QVERIFY(fx.dialogs.messages.isEmpty());
        qunsetenv("XDG_CONFIG_HOME");
    }

    void loginStartEntryThatCannotBeWrittenIsReported()
    {
        GuiFixture fx;
        const QString config = fx.root.filePath("config");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        QVERIFY(QDir().mkpath(config));
        // A file where the autostart folder belongs.
        QFile blocker(config + "/autostart");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(fx.start());

        fx.trigger(MenuName::loginkidou);
        const QString headline = QStringLiteral("ログイン時に起動する設定にできませんでした。");
        QCOMPARE(fx.window->status(), headline);
        QCOMPARE(fx.dialogs.messages.size(), 1);
        // The dialog repeats the status headline, then the autostart path that could not be
        // written, each line ended by CRLF.
        QVERIFY(fx.dialogs.messages.first().text.startsWith(headline + "\r\n" + config +
                                                            "/autostart\r\n"));
        // A failed write leaves the entry unchecked.
        QVERIFY(!fx.window->action(MenuName::loginkidou)->isChecked());
        qunsetenv("XDG_CONFIG_HOME");
    }
};

// QTEST_MAIN builds the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestAppearanceCommands)
#include "tst_appearancecommands.moc"
