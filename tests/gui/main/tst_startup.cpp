/*
 * Tests the main window's start-up and shutdown. Covered are the menu-to-command wiring, which
 * list opens for the fake clock's date, reading a list ahead on its own thread, and lists that
 * cannot be read. Also covered are settings defaults, loading and storing, window placement across
 * pixel ratios and screen edges, command-line switches, the wide layout and input-box focus. Every
 * test prepares files and settings in a GuiFixture before start(), which returns false when
 * start-up is refused. Dialog answers are queued on fx.dialogs in the order the boxes appear, and
 * the boxes shown are recorded for checking.
 */
#include "FailingDevice.h"
#include "GuiFixture.h"
#include "core/lists/ListPreload.h"
#include "core/lists/TextFile.h"
#include "core/menu/MenuName.h"
#include "core/schedule/ListIdentity.h"
#include "core/settings/SettingsStore.h"
#include "gui/main/MainMenu.h"
#include "gui/platform/ItemInputBox.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <future>
#include <stdexcept>

namespace {
// The window caption is this title followed by the list's label in brackets.
const QString title = QStringLiteral("ZUMokスケジューラー");

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // No entry of the menu stays disabled for want of a command.
    void everyEntryHasACommand()
    {
        // Separators (caption "-") have nothing to run, and entries that open a submenu count as
        // covered.
        GuiFixture fx;
        Form1 &window = fx.create();
        QStringList without;
        for (const MainMenu::Entry &entry : MainMenu::entries()) {
            const QString name = QString::fromLatin1(entry.name);
            const bool separator = qstrcmp(entry.caption, "-") == 0;
            if (!separator && !mainMenu(window)->menu(name) && !window.hasCommand(name))
                without.append(name);
        }
        QCOMPARE(without, QStringList());
    }

    // A misspelt entry name must never read as an unchecked entry.
    void unknownMenuEntryIsRefused()
    {
        GuiFixture fx;
        Form1 &window = fx.create();
        // An unknown name throws std::out_of_range from both the action lookup and the mark query,
        // rather than giving null or false; the known name saizen still gives an action.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, window.action(QStringLiteral("saizn")));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 window.options().isMarked(QStringLiteral("saizn")));
        QVERIFY(window.action(MenuName::saizen));
    }

    // A second command on an entry would run besides the first at every click.
    void secondCommandForAnEntryIsRefused()
    {
        GuiFixture fx;
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        int runs = 0;
        // Binding a second command throws std::logic_error. The trigger afterwards runs only the
        // entry's own command, and runs stays 0 to prove the rejected lambda was not stored.
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 window.bindCommand(MenuName::freememo, [&runs] { ++runs; }));
        fx.trigger(MenuName::freememo);
        QCOMPARE(runs, 0);
    }

    // The clock says 13 December 2026.
    void opensTodaysList_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("listTitle");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("statusText");
        // readAhead selects whether the list is read before start() on its own thread or while the
        // window is built.
        QTest::addColumn<bool>("readAhead");
        // Each case twice: read as the window is built, and read ahead on a thread of its own
        // as the program does.
        const auto add = [](const char *name, const QStringList &files, const QString &caption,
                            const QString &listTitle, const QString &path, const QString &active,
                            const QString &statusText) {
            // Doubles each case, so the two ways of reading must give the same window.
            for (const bool readAhead : {false, true}) {
                QTest::addRow("%s%s", name, readAhead ? ", read ahead" : "")
                    << files << caption << listTitle << path << active << statusText << readAhead;
            }
        };
        // Only yotei.txt is present, so it is opened under its own name.
        add("yotei", {"yotei.txt"}, title + " [yotei.txt]", "自動呼び出しの「yotei.txt」",
            "yotei.txt", "yotei.txt", "リストを開きました。");
        // A file named for today's date wins over yotei.txt, and the caption shows the day's label
        // instead of the file name.
        add("kanji form beats yotei", {"2026年12月13日.txt", "yotei.txt"},
            title + " [13日のリスト]", "日付指定呼び出しの「2026年12月13日.txt」",
            "2026年12月13日.txt", "2026年12月13日.txt", "リストを開きました。");
        add("dash form", {"2026-12-13.txt"}, title + " [13日のリスト]",
            "日付指定呼び出しの「2026-12-13.txt」", "2026-12-13.txt", "2026-12-13.txt",
            "リストを開きました。");
        // Files for the day before and the day after are ignored, leaving a new list; the path
        // column then holds the new-list label.
        add("other days do not count", {"2026-12-12.txt", "2026年12月14日.txt"},
            title + " [新規リスト]", "新規リスト", "新規リスト", "",
            "自動的に開くリストはありません。");
        // Both date forms for today present: neither is opened, nor is yotei.txt, and a box and
        // the status report the clash.
        add("both forms open neither", {"2026-12-13.txt", "2026年12月13日.txt", "yotei.txt"},
            title + " [新規リスト]", "新規リスト", "新規リスト", "",
            "今日の予定が複数存在しています。");
    }
    void opensTodaysList()
    {
        QFETCH(QStringList, files);
        GuiFixture fx;
        // The start-up message that leaves the list step's status text standing.
        fx.writeSettings({{"onoff/tsettei", "111215"}});
        // Each file's active item is its own name, so the test sees which one was read.
        for (const QString &name : files)
            fx.writeFile(name, name.toUtf8() + "\r\nnext\r\n\r\n/memo\r\nnote\r\n");
        QFETCH(bool, readAhead);
        // The read ahead has to be set up before start() so that it is running while the window is
        // built.
        if (readAhead)
            fx.readAhead();
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        QTEST(window.windowTitle(), "caption");
        QTEST(window.schedule().listTitle(), "listTitle");
        QTEST(window.schedule().currentListPath(), "path");
        QTEST(activeBox(window)->text(), "active");
        QTEST(window.status(), "statusText");
        // A row counts as opened when the active box is not empty; every written file supplies
        // exactly one pending item, next, and the memo note.
        const bool opened = !activeBox(window)->text().isEmpty();
        QCOMPARE(pendingList(window)->model()->rowCount(), opened ? 1 : 0);
        QCOMPARE(window.schedule().memo(), opened ? QStringLiteral("note") : QString());
        // The one item read from the file starts with 0 elapsed.
        QCOMPARE(window.schedule().pending()->elapsedValues(),
                 opened ? QStringList{"0"} : QStringList{});
        // Only the row with three files has both date forms for today, so only it expects the
        // error box; its text is not the status line's text.
        if (files.size() == 3) {
            QCOMPARE(fx.dialogs.messages.size(), 1);
            const MessageRequest box = fx.dialogs.messages.first();
            QCOMPARE(box.title, QStringLiteral("エラー"));
            QCOMPARE(box.text, QStringLiteral(
                                   "今日の予定が複数存在します。\r\nどちらも開かずに起動します。"));
            QCOMPARE(box.icon, MessageIcon::Critical);
            QCOMPARE(box.buttons, MessageButtons(MessageButton::Ok));
        } else {
            QVERIFY(fx.dialogs.messages.isEmpty());
        }
    }

    // A long list read ahead: the window shows its first lines while the rest is read, then
    // stands exactly as when the list was read before the window showed.
    void longListShowsItsFirstLinesUntilReadWhole()
    {
        // Grows the file until it reaches ListPreload::longList bytes. After the loop, items is
        // one more than the number of numbered lines, which is why the full pending list has items
        // - 1 rows (first is the active item).
        QByteArray bytes = "first\r\n";
        int items = 1;
        for (; bytes.size() < ListPreload::longList; ++items)
            bytes += "item " + QByteArray::number(items) + "\r\n";
        bytes += "\r\n/memo\r\nnote\r\n";
        // Both fixtures get the same settings and file, so before, read without a read-ahead, is
        // the reference the read-ahead window must match.
        const auto prepared = [&bytes](GuiFixture &fx) {
            fx.writeSettings({{"onoff/tsettei", "111215"}, {"onoff/taima", "True"}});
            fx.writeFile(QStringLiteral("yotei.txt"), bytes);
        };
        GuiFixture before;
        prepared(before);
        QVERIFY(before.start());

        GuiFixture fx;
        prepared(fx);
        // The reading waits until the window has been looked at (or, should it never be shown
        // before the list is read, for long enough to tell).
        std::promise<void> looked;
        // The reader blocks on the shared future for up to 5 seconds before loading, which keeps
        // the window showing only the first lines while the timer below looks at it.
        fx.readAhead([seen = looked.get_future().share()](const QString &path) {
            seen.wait_for(std::chrono::seconds(5));
            return ListFile::load(path);
        });
        struct Shown
        {
            bool visible = false;
            int rows = 0;
            QString active, caption, memo;
            bool namesTheFile = true, alarm = true;
        } shown;
        // A zero timer fires when the event loop first runs; the checks after start() rely on that
        // happening within start(). set_value then releases the reader.
        QTimer::singleShot(0, [&] {
            Form1 &window = *fx.window;
            shown = {window.isVisible(),          pendingList(window)->model()->rowCount(),
                     activeBox(window)->text(),   window.windowTitle(),
                     window.schedule().memo(),    !window.schedule().identity().isNewList(),
                     window.isAlarmCheckRunning()};
            looked.set_value();
        });
        QVERIFY(fx.start());
        QVERIFY(shown.visible);
        // More than 100 rows but fewer than the whole list: the first lines are shown, not all of
        // them.
        QVERIFY(shown.rows > 100);
        QVERIFY(shown.rows < items - 1);
        QCOMPARE(shown.active, QStringLiteral("first"));
        QCOMPARE(shown.caption, title + " [yotei.txt]");
        QCOMPARE(shown.memo, QString());
        // Not the file's until it is read whole: nothing could save the first lines over it.
        QVERIFY(!shown.namesTheFile);
        // The alarm check is stored as on, yet it stays off until the list is read whole.
        QVERIFY(!shown.alarm);

        Form1 &window = *fx.window;
        Form1 &expected = *before.window;
        // Once read whole, every visible part equals the reference window.
        QCOMPARE(pendingList(window)->model()->rowCount(), items - 1);
        QCOMPARE(pendingList(window)->model()->rowCount(),
                 pendingList(expected)->model()->rowCount());
        QCOMPARE(activeBox(window)->text(), activeBox(expected)->text());
        QCOMPARE(window.windowTitle(), expected.windowTitle());
        QCOMPARE(window.schedule().identity(), expected.schedule().identity());
        QCOMPARE(window.schedule().memo(), QStringLiteral("note"));
        QCOMPARE(window.status(), expected.status());
        QCOMPARE(window.isAlarmCheckRunning(), expected.isAlarmCheckRunning());
        QVERIFY(window.isAlarmCheckRunning());
        // Filling the list in pieces must leave it unmodified with nothing to undo; otherwise
        // closing could offer to save or undo the load itself.
        QVERIFY(!window.schedule().isModified());
        QVERIFY(!window.schedule().canUndo());
        QVERIFY(fx.dialogs.messages.isEmpty());
    }

    void bothFormsAtLowLevelOnlySetTheStatus()
    {
        GuiFixture fx;
        // Unlike the clashing row of opensTodaysList, there is no yotei.txt here, and with this
        // settings value no box is recorded, only the status text.
        fx.writeFile("2026-12-13.txt", "a\r\n");
        fx.writeFile("2026年12月13日.txt", "b\r\n");
        fx.writeSettings({{"onoff/tsettei", "111315"}});
        QVERIFY(fx.start());
        QVERIFY(fx.dialogs.messages.isEmpty());
        QCOMPARE(fx.window->status(), QStringLiteral("今日の予定が複数存在しています。"));
    }

    void unreadableListsDoNotStopTheStart()
    {
        GuiFixture fx;
        // A folder named like today's list does not count; yotei.txt of binary junk still opens.
        QDir(fx.programFolder()).mkdir(QStringLiteral("2026-12-13.txt"));
        // The explicit length of 12 keeps the leading zero byte, which a plain C-string
        // constructor would stop at.
        fx.writeFile("yotei.txt", QByteArray("\x00\xff\x81\r\n\x80\x80 ok\r\n", 12));
        QVERIFY(fx.start());
        QCOMPARE(fx.window->schedule().currentListPath(), QStringLiteral("yotei.txt"));
        QVERIFY(fx.window->isVisible());
        // Start-up must leave the file's bytes as they were, junk included.
        QCOMPARE(fx.readFile("yotei.txt"), QByteArray("\x00\xff\x81\r\n\x80\x80 ok\r\n", 12));
    }

    // A list that cannot be read to its end opens as a list without file, so that Ctrl+S asks
    // for a name instead of cutting the file down to what was read.
    void readErrorOpensAsNewList()
    {
        GuiFixture fx;
        fx.writeFile("yotei.txt", "a\r\nb\r\nc\r\n");
        // The start-up message that leaves the list step's text standing.
        fx.writeSettings({{"onoff/tsettei", "111215"}});
        // Every file opened during start() gets a device that yields the given text and then
        // fails.
        TextFile::setOpenerForTests([](const QString &) {
            return std::unique_ptr<QIODevice>(new FailingDevice("a\r\nb\r\n"));
        });
        const bool started = fx.start();
        // The real opener is restored before QVERIFY, so a failing start cannot leave the fake one
        // in place for later tests.
        TextFile::setOpenerForTests({});
        QVERIFY(started);
        QCOMPARE(fx.window->status(), QStringLiteral("リストを最後まで読めませんでした。"));
        // The box adds the list's full path under the status line's text.
        QCOMPARE(fx.dialogs.messages,
                 QList<MessageRequest>{errorBox(u"リストを最後まで読めませんでした。\r\n"_qs +
                                                fx.pathOf("yotei.txt"))});
        QVERIFY(fx.window->schedule().identity().isNewList());
        QCOMPARE(fx.window->schedule().active(), QStringLiteral("a"));
        // Saving a list without a file opens a file dialog; the fake dialog cancels, and the file
        // on disk keeps all three lines.
        fx.trigger(MenuName::uwagakih); // asks for a name; cancelled
        QCOMPARE(fx.dialogs.fileDialogs.size(), 1);
        QCOMPARE(fx.readFile("yotei.txt"), QByteArray("a\r\nb\r\nc\r\n"));
    }

    void emptyStoreGivesDefaults()
    {
        GuiFixture fx;
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        // The checkable, named actions expected to be checked in an empty store; every other
        // checkable action with a name must be unchecked.
        const QStringList checked = {"saizen",    "usekinouw", "usekinoum", "usekinouk",
                                     "usekinoue", "usekinoup", "usekinouh", "usekinouo",
                                     "daiarogu",  "tzumihuka", "ccnormal",  "almiddle",
                                     "kchoho1",   "kmsg2",     "trm0"};
        for (QAction *action : window.findChildren<QAction *>()) {
            if (action->objectName().isEmpty() || !action->isCheckable())
                continue;
            QCOMPARE(action->isChecked(), checked.contains(action->objectName()));
        }
        // With an empty store the alarm timer is stopped and crset is hidden.
        QVERIFY(!alarmTimer(window)->isActive());
        QVERIFY(!window.action(MenuName::crset)->isVisible());
        QVERIFY(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // After start-up the window keeps itself on top and gives focus to the active box.
        QCOMPARE(QApplication::focusWidget(), activeBox(window));
        // Centred on the screen.
        const QRect screen = window.screen()->geometry();
        // The 2-pixel tolerance allows for rounding when the window is centred.
        QVERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 2);
    }

    void storedSettingsReachTheMenu()
    {
        GuiFixture fx;
        // Mixes valid, off and unreadable values; the cradle positions include a negative one,
        // which must survive as qint16.
        fx.writeSettings({{"onoff/saizen", "False"},
                          {"onoff/taima", "True"},
                          {"onoff/cradleon", "True"},
                          {"onoff/usekinouh", "False"},
                          {"onoff/usekinoum", "False"},
                          {"onoff/usekinouo", "garbage"},
                          {"onoff/tsettei", "2"},
                          {"WinPos/cradlepost", "120"},
                          {"WinPos/cradleposl", "-45"}});
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        QVERIFY(!window.action(MenuName::saizen)->isChecked());
        QVERIFY(alarmTimer(window)->isActive());
        // With cradleon stored as True, crset is shown but not enabled.
        QVERIFY(window.action(MenuName::crset)->isVisible());
        QVERIFY(!window.action(MenuName::crset)->isEnabled());
        // The entries tied to the switched-off and unreadable keys are hidden.
        QVERIFY(!window.action(MenuName::hozonas)->isVisible());
        QVERIFY(!window.action(MenuName::tsuikah)->isVisible());
        QVERIFY(!window.action(MenuName::rand)->isVisible()); // an unreadable switch is off
        QVERIFY(!window.action(MenuName::sen3)->isVisible());
        QVERIFY(window.action(MenuName::kdaiarogu)->isChecked());
        QVERIFY(window.action(MenuName::almiddle)->isChecked());
        QCOMPARE(window.options().cradleTop(), qint16(120));
        QCOMPARE(window.options().cradleLeft(), qint16(-45));
    }

    void shutdownWritesTheSettings()
    {
        GuiFixture fx;
        fx.writeSettings({{"onoff/tsettei", "2"}, {"WinPos/Left", "1500"}, {"WinPos/Top", "900"}});
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        // Stored positions are in twips and convert to pixels through twipsToPixels.
        QCOMPARE(window.frameGeometry().topLeft(),
                 QPoint(window.twipsToPixels(1500), window.twipsToPixels(900)));
        window.options().setTimerOn(true);
        // Changes only the cradle's top and keeps its left.
        window.options().setCradlePost(window.options().cradleLeft(), 7);
        window.move(window.twipsToPixels(3000), window.twipsToPixels(600));
        QVERIFY(window.close());
        // The short stored value is written back in full.
        QCOMPARE(fx.storedValue("onoff/tsettei"), QStringLiteral("2112121"));
        QCOMPARE(fx.storedValue("onoff/taima"), QStringLiteral("True"));
        QCOMPARE(fx.storedValue("onoff/saizen"), QStringLiteral("True"));
        QCOMPARE(fx.storedValue("onoff/cradleon"), QStringLiteral("False"));
        // The new place is written back in twips.
        QCOMPARE(fx.storedValue("WinPos/Left"), QStringLiteral("3000"));
        QCOMPARE(fx.storedValue("WinPos/Top"), QStringLiteral("600"));
        QCOMPARE(fx.storedValue("WinPos/cradlepost"), QStringLiteral("7"));
        QVERIFY(fx.dialogs.messages.isEmpty()); // no question below the high level
    }

    // An option changed during the run is in the store at once, as the shutdown would write it:
    // a run that is killed keeps it. The window's place waits for the shutdown.
    void optionsAreStoredAsTheyChange_data()
    {
        // Columns: the entry fired, the settings key it changes and that key's expected stored
        // value.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("timer on") << QString::fromLatin1(MenuName::taima) << "onoff/taima"
                                  << "True";
        // Each option rewrites the whole onoff/tsettei value, not only its own part.
        QTest::newRow("colour scheme")
            << QString::fromLatin1(MenuName::ccchalkboard) << "onoff/tsettei"
            << "1132121";
        QTest::newRow("transparency") << QString::fromLatin1(MenuName::trm50) << "onoff/tsettei"
                                      << "1112123";
    }
    void optionsAreStoredAsTheyChange()
    {
        QFETCH(QString, entry);
        QFETCH(QString, key);
        QFETCH(QString, value);
        GuiFixture fx;
        fx.writeSettings({{"WinPos/Left", "1500"}, {"WinPos/Top", "900"}});
        QVERIFY(fx.start());
        // The window is moved before the option changes, so the checks below can tell whether the
        // place was written too.
        fx.window->move(fx.window->twipsToPixels(3000), fx.window->twipsToPixels(600));

        fx.trigger(entry);

        QCOMPARE(fx.storedValue(key), value);
        QCOMPARE(fx.storedValue("onoff/saizen"), QStringLiteral("True"));
        // The stored place stays at the old 1500, 900 even though the window has moved.
        QCOMPARE(fx.storedValue("WinPos/Left"), QStringLiteral("1500"));
        QCOMPARE(fx.storedValue("WinPos/Top"), QStringLiteral("900"));
    }

    // A place stored on a screen of pixel ratio 2 (192 dpi) is the same spot of the screen here,
    // at ratio 1: twice the twips. The file is at this screen's ratio from the first write on,
    // whether the run ends with a shutdown or only changes an option.
    void placesStoredAtAnotherPixelRatio()
    {
        GuiFixture fx;
        fx.writeSettings({{"WinPos/Left", "1500"},
                          {"WinPos/Top", "900"},
                          {"WinPos/PixelRatio", "2"},
                          {"WinPos/cradlepost", "120"},
                          {"WinPos/cradleposl", "-45"}});
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        // The conversion assumes this screen is at ratio 1; this check fails first if it is not.
        QCOMPARE(window.pixelRatio(), 1.0);
        QCOMPARE(window.frameGeometry().topLeft(),
                 QPoint(window.twipsToPixels(3000), window.twipsToPixels(1800)));
        QCOMPARE(window.options().cradleTop(), qint16(240));
        QCOMPARE(window.options().cradleLeft(), qint16(-90));

        fx.trigger(MenuName::taima);
        // The first write after start, here an option change, stores the place already converted
        // and marks the file as ratio 1.
        QCOMPARE(fx.storedValue("WinPos/PixelRatio"), QStringLiteral("1"));
        QCOMPARE(fx.storedValue("WinPos/Left"), QStringLiteral("3000"));
        QCOMPARE(fx.storedValue("WinPos/Top"), QStringLiteral("1800"));
        QCOMPARE(fx.storedValue("WinPos/cradlepost"), QStringLiteral("240"));

        window.move(window.twipsToPixels(600), window.twipsToPixels(300));
        QVERIFY(window.close());
        QCOMPARE(fx.storedValue("WinPos/PixelRatio"), QStringLiteral("1"));
        QCOMPARE(fx.storedValue("WinPos/Left"), QStringLiteral("600"));
        QCOMPARE(fx.storedValue("WinPos/Top"), QStringLiteral("300"));
        // The cradle's left stays in its converted value through the shutdown.
        QCOMPARE(fx.storedValue("WinPos/cradleposl"), QStringLiteral("-90"));
    }

    void windowKeptReachable_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // The expected frame corner in twips; centred when nothing.
        QTest::addColumn<std::optional<QPoint>>("expected");
        // Only the top is out, so it is pulled to 0 and the left is kept.
        QTest::newRow("title bar above the screen")
            << 1500 << -300 << std::optional(QPoint(1500, 0));
        // Only the left is out, so it is pulled to 0 and the top is kept.
        QTest::newRow("partly beyond the left edge")
            << -1500 << 600 << std::optional(QPoint(0, 600));
        QTest::newRow("wholly beyond the left edge") << -10000 << 600 << std::optional<QPoint>();
        QTest::newRow("far beyond the screen") << 60000 << 60000 << std::optional<QPoint>();
        QTest::newRow("far right") << 60000 << 600 << std::optional<QPoint>();
    }
    // The frame, title bar included, stays reachable, and a window that would meet no screen at
    // all comes back to the middle; three runs leave the stored place as the first one left it.
    void windowKeptReachable()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(std::optional<QPoint>, expected);
        GuiFixture fx;
        fx.writeSettings(
            {{"WinPos/Left", QString::number(left)}, {"WinPos/Top", QString::number(top)}});
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        const QRect screen = window.screen()->availableGeometry();
        if (expected) {
            // QTRY_COMPARE waits, because the window manager may place the window after start()
            // has returned.
            QTRY_COMPARE(
                window.frameGeometry().topLeft(),
                QPoint(window.twipsToPixels(expected->x()), window.twipsToPixels(expected->y())));
        } else {
            // Centred before the window manager's frame was known: off by that frame at most.
            const int frame = window.frameGeometry().height() - window.geometry().height();
            const QPoint off = window.frameGeometry().center() - screen.center();
            QTRY_VERIFY2(
                qAbs(off.x()) <= frame && qAbs(off.y()) <= frame,
                qPrintable(QStringLiteral("%1, %2 from the middle").arg(off.x()).arg(off.y())));
        }
        QVERIFY(window.close());
        const QString storedLeft = fx.storedValue("WinPos/Left");
        const QString storedTop = fx.storedValue("WinPos/Top");
        // Three more start-and-close runs must read back and write the same place, so the
        // correction does not creep from run to run.
        for (int run = 0; run < 3; ++run) {
            QVERIFY(fx.start());
            QVERIFY(fx.window->close());
            QCOMPARE(fx.storedValue("WinPos/Left"), storedLeft);
            QCOMPARE(fx.storedValue("WinPos/Top"), storedTop);
        }
    }

    // Where a compact window parked at the bottom edge was closed: the normal window is taller,
    // and comes up until its lower border is on the screen.
    void windowBelowTheBottomEdgeComesUp()
    {
        GuiFixture fx;
        // The top is far enough down that a window of normal height would end below the screen.
        fx.writeSettings({{"WinPos/Left", "1500"}, {"WinPos/Top", "8400"}});
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        const QRect screen = window.screen()->availableGeometry();
        // The frame's bottom lands exactly on the available area's bottom, and the left is kept as
        // stored.
        QTRY_COMPARE(window.frameGeometry().bottom(), screen.bottom());
        QCOMPARE(window.frameGeometry().left(), window.twipsToPixels(1500));
    }

    void positionNotANumberKeepsTheDesignedPlace()
    {
        GuiFixture fx;
        fx.writeSettings({{"WinPos/Left", "abc"}, {"WinPos/Top", "?"}});
        QVERIFY(fx.start());
        // Unreadable coordinates leave the window at 5205, 3840 twips.
        QCOMPARE(fx.window->frameGeometry().topLeft(),
                 QPoint(fx.window->twipsToPixels(5205), fx.window->twipsToPixels(3840)));
        QVERIFY(!fx.window->windowIcon().isNull());
    }

    void noRegistryRunUsesThenRemovesTheSettings()
    {
        GuiFixture fx;
        fx.writeSettings({{"onoff/taima", "True"}});
        // The settings are read and then the file is deleted during start-up.
        QVERIFY(fx.start(QStringLiteral("/noregistry")));
        QVERIFY(fx.window->options().isMarked(MenuName::taima));
        QVERIFY(!QFile::exists(fx.settingsPath()));
        // An option change under /noregistry must not write the file again.
        fx.trigger(MenuName::ccpeach);
        QVERIFY(!QFile::exists(fx.settingsPath()));
        // rejikesi is disabled under /noregistry, and closing writes nothing either.
        QVERIFY(!fx.window->action(MenuName::rejikesi)->isEnabled());
        QVERIFY(fx.window->close());
        QVERIFY(!QFile::exists(fx.settingsPath()));
    }

    void removeSettingsAndExit()
    {
        GuiFixture fx;
        fx.writeSettings({{"onoff/taima", "True"}});
        QVERIFY(fx.start());
        // At the high level rejikesi asks before exiting.
        setAssistLevel(*fx.window, AssistLevel::High);
        fx.dialogs.queueAnswer(MessageButton::No);
        fx.trigger(MenuName::rejikesi);
        // Declined: the program goes on and the settings stay.
        QVERIFY(fx.window->isVisible());
        // A declined rejikesi is left unmarked.
        QVERIFY(!fx.window->options().isMarked(MenuName::rejikesi));
        QVERIFY(QFile::exists(fx.settingsPath()));
        const MessageRequest question = fx.dialogs.messages.value(0);
        QCOMPARE(question.title, QStringLiteral("終了確認"));
        QCOMPARE(question.text, QStringLiteral("アプリケーションを終了しますか？"));
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(question.buttons, MessageButton::Yes | MessageButton::No);
        QCOMPARE(question.defaultButton, MessageButton::Yes);

        // With Yes the window closes and the settings file is removed.
        fx.dialogs.queueAnswer(MessageButton::Yes);
        fx.trigger(MenuName::rejikesi);
        QVERIFY(!fx.window->isVisible());
        QVERIFY(!QFile::exists(fx.settingsPath()));
    }

    void forcedCloseAsksNothing()
    {
        GuiFixture fx;
        QVERIFY(fx.start());
        setAssistLevel(*fx.window, AssistLevel::High);
        // A forced close skips the exit question even at the high level, yet the settings are
        // still written.
        fx.window->markForcedClose();
        QVERIFY(fx.window->close());
        QVERIFY(fx.dialogs.messages.isEmpty());
        QCOMPARE(fx.storedValue("onoff/tsettei"), QStringLiteral("1111121"));
    }

    void invalidCommandLine_data()
    {
        QTest::addColumn<QString>("commandLine");
        // noRegistryBefore marks command lines in which /noregistry comes before the invalid part,
        // so it has already taken effect.
        QTest::addColumn<bool>("noRegistryBefore");
        // Switches are matched case-sensitively and must be separated by spaces; a tab does not
        // count as a separator.
        QTest::newRow("capitals") << "/WIDEMODE" << false;
        QTest::newRow("tab") << "/widemode\t/noregistry" << false;
        QTest::newRow("junk after a valid switch") << "/noregistry -x" << true;
    }
    void invalidCommandLine()
    {
        QFETCH(QString, commandLine);
        QFETCH(bool, noRegistryBefore);
        GuiFixture fx;
        fx.writeSettings({{"onoff/taima", "True"}});
        // Start-up fails, shows one error box and closes the window.
        QVERIFY(!fx.start(commandLine));
        QCOMPARE(fx.dialogs.messages.size(), 1);
        const MessageRequest box = fx.dialogs.messages.first();
        QCOMPARE(box.title, QStringLiteral("エラー"));
        QCOMPARE(box.text,
                 QStringLiteral("コマンドラインが不正です。\r\nプログラムを終了します。"));
        QCOMPARE(box.icon, MessageIcon::Critical);
        QVERIFY(!fx.window->isVisible());
        // The close went through the shutdown: settings saved, or removed for "/noregistry".
        QCOMPARE(QFile::exists(fx.settingsPath()), !noRegistryBefore);
    }

    void invalidCommandLineDeclinedExitKeepsRunning()
    {
        GuiFixture fx;
        fx.writeSettings({{"onoff/tsettei", "1111"}});
        // The first answer closes the command-line error box, and the second declines the exit
        // confirmation.
        fx.dialogs.queueAnswer(MessageButton::Ok);
        fx.dialogs.queueAnswer(MessageButton::No);
        // Declining the exit lets start() succeed despite the bad command line.
        QVERIFY(fx.start(QStringLiteral("-x")));
        QVERIFY(fx.window->isVisible());
        QCOMPARE(fx.dialogs.messages.size(), 2);
        QCOMPARE(fx.dialogs.messages.at(1).title, QStringLiteral("終了確認"));
    }

    void wideMode_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<int>("steps");
        QTest::newRow("normal") << "" << 0;
        QTest::newRow("wide") << "/widemode" << 1;
        // Each /widemode adds 1500 twips, even when repeated: twice gives 4785 + 3000 = 7785.
        QTest::newRow("twice") << "/widemode /widemode" << 2;
    }
    void wideMode()
    {
        QFETCH(QString, commandLine);
        QFETCH(int, steps);
        GuiFixture fx;
        QVERIFY(fx.start(commandLine));
        Form1 &window = *fx.window;
        const int inner = window.centralWidget()->width();
        QCOMPARE(window.innerWidthTwips(), 4785 + 1500 * steps);
        QCOMPARE(inner, window.twipsToPixels(4785 + 1500 * steps));
        const QPushButton *first = commandButton(window, 1);
        const QPushButton *last = commandButton(window, 4);
        // Flush right under the input box; in the normal layout flush left too.
        QVERIFY(qAbs(inner - (last->geometry().right() + 1) - window.twipsToPixels(90)) <= 1);
        if (steps == 0)
            QVERIFY(qAbs(first->x() - window.twipsToPixels(90)) <= 1);
        else
            QVERIFY(first->x() > window.twipsToPixels(1500));
        // The input box and the pending list share their right edge in every layout.
        QCOMPARE(inputBox(window)->geometry().right(), pendingList(window)->geometry().right());
    }

    void inputBoxSelectsAllOnFocus()
    {
        GuiFixture fx;
        QVERIFY(fx.start());
        fx.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fx.window.get()));
        inputBox(*fx.window)->setText(QStringLiteral("予定"));
        // Tab from the active box passes the pending list and lands on the input box, which
        // selects all its text.
        QTest::keyClick(activeBox(*fx.window), Qt::Key_Tab);
        QTest::keyClick(pendingList(*fx.window), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), inputBox(*fx.window));
        QCOMPARE(inputBox(*fx.window)->selectedText(), QStringLiteral("予定"));
        pendingList(*fx.window)->setFocus(Qt::OtherFocusReason);
        // A click that brings focus from another widget selects the whole text too.
        QTest::mouseClick(inputBox(*fx.window), Qt::LeftButton);
        QCOMPARE(inputBox(*fx.window)->selectedText(), QStringLiteral("予定"));
        // Enter with any modifier neither adds a character nor leaves the box.
        for (auto modifier : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier})
            QTest::keyClick(inputBox(*fx.window), Qt::Key_Return, modifier);
        QCOMPARE(QApplication::focusWidget(), inputBox(*fx.window));
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is defined
// in this .cpp.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
