/*
 * Tests the help menu's message boxes and the status text shown at start-up. Each test builds a
 * GuiFixture and sets its clock, settings file and data files before starting the window, because
 * the start-up reads them only then. Boxes are checked through the scripted dialogs, whose onShow
 * hook records what the window showed while a box was open.
 */
#include "GuiFixture.h"
#include "TestFiles.h"
#include "core/menu/MenuName.h"
#include "core/texts/HelpTexts.h"

#include <QAction>
#include <QTest>

namespace {

// What the user saw while a box was open.
struct Seen
{
    QString status;
    bool windowShown = false;
};
} // namespace

// The help menu, the choice of the start-up message, and the two start-up steps of the messages.
class TestStartupTexts : public QObject
{
    Q_OBJECT

private slots:
    // Each row names a menu entry, together with the title and text of the box it must show and
    // the status shown while that box is open.
    void helpBoxes_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("statusWhileOpen");
        QTest::newRow("help1")
            << "help1"
            << "リストの編集方法"
            << "[Delete]キー： 選択中の予定を削除する\r\n"
               "[Ctrl]+[Enter]キー： 選択中の予定タイトルを編集ボックスへ引用する\r\n"
               "[Enter]キー： "
               "選択中の予定をアクティブな予定（最上部）にする（ダブルクリックでも可）\r\n"
               "[Ctrl]+[↑]or[↓]キー： 選択中の予定を上下に１つ移動する"
            << "ヘルプ表示中";
        QTest::newRow("help5") << "help5"
                               << "経過時間"
                               << "予定を行うのにかかっている時間を表示します。\r\n"
                                  "経過時間はそれぞれの予定が個別に有しているので、\r\n"
                                  "予定のタイトルを変えたり、順番を変えたりするだけなら時間は継"
                                  "続してカウントされます。\r\n"
                                  "リストを保存する際、経過時間は保存されません。"
                               << "ヘルプ表示中";
        QTest::newRow("version") << "version"
                                 << "バージョン情報" << HelpTexts::versionTopic().text
                                 << "バージョン情報表示中";
    }
    void helpBoxes()
    {
        QFETCH(QString, entry);
        QFETCH(QString, statusWhileOpen);
        GuiFixture fx;
        QVERIFY(fx.start());
        Form1 &window = *fx.window;
        // Help reads as well in compact mode, where the status bar is hidden.
        fx.trigger(MenuName::compact);
        // A status set beforehand shows that the box replaces it while open and leaves the status
        // empty afterwards, rather than restoring it.
        window.setStatus(QStringLiteral("前の結果"));
        QString seen;
        // onShow runs while the box is up, so it captures the status at that moment.
        fx.dialogs.onShow = [&] { seen = window.status(); };
        fx.trigger(entry);
        QCOMPARE(fx.dialogs.messages.size(), 1);
        const MessageRequest box = fx.dialogs.messages.first();
        QTEST(box.title, "title");
        QTEST(box.text, "text");
        QCOMPARE(box.icon, MessageIcon::Information);
        QCOMPARE(box.buttons, MessageButtons(MessageButton::Ok));
        QCOMPARE(seen, statusWhileOpen);
        QCOMPARE(window.status(), QString());
    }

    // Every help box is titled with its entry's caption; the version text has its six lines.
    void everyBoxIsTitledWithItsCaption()
    {
        GuiFixture fx;
        QVERIFY(fx.start());
        QList<HelpTexts::Topic> topics = HelpTexts::helpTopics();
        topics.append(HelpTexts::versionTopic());
        for (const HelpTexts::Topic &topic : topics) {
            // Cleared for each topic so that the count of one box belongs to that entry alone.
            fx.dialogs.clear();
            fx.trigger(topic.entry);
            QCOMPARE(fx.dialogs.messages.size(), 1);
            // The expected title is read from the action itself, so the entry's caption and its
            // box title must change together.
            QCOMPARE(fx.dialogs.messages.first().title, fx.window->action(topic.entry)->text());
        }
        // The version text is split on CRLF; all six lines are counted, but only the first three
        // have fixed content.
        const QStringList lines = HelpTexts::versionTopic().text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.mid(0, 3), (QStringList{"【名称】ZUMokスケジューラー", "【バージョン】6.0",
                                               "【公開】2008/8/15"}));
    }

    void startupMessage_data()
    {
        // optionString is the stored value of onoff/tsettei. Its rows differ only in the last
        // character, which picks the start-up message: 1 none, 2 by hour, 3 date and time, 4 hours
        // left, 5 the list step's result.
        QTest::addColumn<QString>("optionString");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("withList");
        QTest::addColumn<QString>("statusText");
        const QDateTime saturdayNight(QDate(2026, 10, 31), QTime(23, 30));
        // With choice 1, even an opened list leaves the status empty.
        QTest::newRow("nothing clears the list step's text")
            << "111211" << saturdayNight << true << "";
        // The same choice names the following day at 23:30 and today at 10:59.
        QTest::newRow("by hour, late")
            << "111212" << saturdayNight << true << "こんばんは。明日は1日/日曜日です。";
        QTest::newRow("by hour, morning")
            << "111212" << QDateTime(QDate(2026, 12, 13), QTime(10, 59)) << false
            << "おはようございます。13日/日曜日です。";
        // Hour and minute are written without leading zeros, so 9:05 becomes 9時5分.
        QTest::newRow("date and time") << "111213" << QDateTime(QDate(2026, 12, 13), QTime(9, 5))
                                       << false << "現在は12月13日/日曜日9時5分です。";
        // At 10:30 on the last day of the year, 13.5 hours remain, and the message shows 13.
        QTest::newRow("hours left") << "111214" << QDateTime(QDate(2026, 12, 31), QTime(10, 30))
                                    << false << "今年は残り13時間です。";
        QTest::newRow("list step, opened")
            << "111215" << saturdayNight << true << "リストを開きました。";
        QTest::newRow("list step, none")
            << "111215" << saturdayNight << false << "自動的に開くリストはありません。";
    }
    void startupMessage()
    {
        QFETCH(QString, optionString);
        QFETCH(QDateTime, now);
        QFETCH(bool, withList);
        GuiFixture fx;
        fx.clock.set(now);
        fx.writeSettings({{"onoff/tsettei", optionString}});
        // Writing yotei.txt is what makes the list step report an opened list rather than none.
        if (withList)
            fx.writeFile("yotei.txt", "a\r\n");
        QVERIFY(fx.start());
        QTEST(fx.window->status(), "statusText");
    }

    // A new choice is stored at shutdown and greets at the next start.
    void newChoiceShowsAtTheNextStart()
    {
        GuiFixture fx;
        fx.clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 5)));
        QVERIFY(fx.start());
        // With no settings file, the by-hour message is what greets.
        QCOMPARE(fx.window->status(), QStringLiteral("おはようございます。13日/日曜日です。"));
        fx.trigger(MenuName::kmsg3);
        QCOMPARE(fx.window->status(), QStringLiteral("起動時のメッセージを変更しました。"));
        // Choosing the marked entry again changes nothing but the status, and only that entry
        // stays marked.
        fx.trigger(MenuName::kmsg3);
        QCOMPARE(fx.window->status(), QStringLiteral("既に選択されています。"));
        QVERIFY(fx.window->options().isMarked(MenuName::kmsg3));
        QVERIFY(!fx.window->options().isMarked(MenuName::kmsg2));
        // close() runs the shutdown, which stores the choice in the settings file that the next
        // start reads.
        QVERIFY(fx.window->close());

        // start() on the same fixture replaces the window with a new one built from that settings
        // file.
        QVERIFY(fx.start());
        QCOMPARE(fx.window->status(), QStringLiteral("現在は12月13日/日曜日9時5分です。"));
    }

    void todaysEvents_data()
    {
        QTest::addColumn<AssistLevel>("level");
        QTest::newRow("high") << AssistLevel::High;
        QTest::newRow("low") << AssistLevel::Low;
    }
    // Twelve events for today give boxes of five, five and two, in file order, at any assist
    // level, with the main window already shown.
    void todaysEvents()
    {
        QFETCH(AssistLevel, level);
        GuiFixture fx;
        // The stored option strings differ only in the fourth character, 1 for high and 3 for low,
        // which sets the assist level checked below.
        fx.writeSettings({{"onoff/tsettei", level == AssistLevel::High ? "111112" : "111312"}});
        // The next day's entry comes first and is skipped, so events are chosen by date match and
        // kept in file order.
        QString file = QStringLiteral("12/14\t明日の事\r\n");
        for (int i = 1; i <= 12; ++i)
            file += QStringLiteral("12/13\t行事%1\r\n").arg(i);
        // This last line holds only a day number and no text; the third expected box ends with one
        // more empty line than the other two.
        file += QStringLiteral("13\t\r\n");
        // The file is encoded with cp932 before it is written.
        fx.writeFile("date-data.txt", cp932(file));
        QList<bool> shownWhileOpen;
        // Records for each box whether the main window was visible when the box appeared.
        fx.dialogs.onShow = [&] { shownWhileOpen.append(fx.window->isVisible()); };
        QVERIFY(fx.start());
        QCOMPARE(fx.window->context().assistLevel(), level);

        const QString head = QStringLiteral("【2026年12月13日】今日は何の日？\r\n");
        const QStringList expected = {
            head + "行事1\r\n行事2\r\n行事3\r\n行事4\r\n行事5\r\n",
            head + "行事6\r\n行事7\r\n行事8\r\n行事9\r\n行事10\r\n",
            head + "行事11\r\n行事12\r\n\r\n",
        };
        QCOMPARE(fx.dialogs.messages.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const MessageRequest box = fx.dialogs.messages.at(i);
            QCOMPARE(box.title, QStringLiteral("今日のイベント通知"));
            QCOMPARE(box.text, expected.at(i));
            QCOMPARE(box.icon, MessageIcon::Information);
            QCOMPARE(box.buttons, MessageButtons(MessageButton::Ok));
        }
        QCOMPARE(shownWhileOpen, QList<bool>(3, true));
    }

    // The program told to end while the first box is open shows no further box.
    void closingDuringABoxEndsTheEvents()
    {
        GuiFixture fx;
        QString file;
        // Seven events would need two boxes, so a count of one shows that the rest were dropped.
        for (int i = 1; i <= 7; ++i)
            file += QStringLiteral("13日\t行事%1\r\n").arg(i);
        fx.writeFile("date-data.txt", cp932(file));
        // Closing from inside the first box's onShow, as the user ending the program while the box
        // is up.
        fx.dialogs.onShow = [&] { fx.window->close(); };
        QVERIFY(fx.start());
        QCOMPARE(fx.dialogs.messages.size(), 1);
    }

    void noEventsForTodayShowNoBox()
    {
        GuiFixture fx;
        // Neither dated entry falls on the fixture clock's day, so no box opens.
        fx.writeFile("date-data.txt", cp932(QStringLiteral("12/14\t明日\r\n01/05\tx\r\n")));
        QVERIFY(fx.start());
        QVERIFY(fx.dialogs.messages.isEmpty());
    }
};

// Generates main, which creates the application and runs every private slot in declaration order.
QTEST_MAIN(TestStartupTexts)
#include "tst_startuptexts.moc"
