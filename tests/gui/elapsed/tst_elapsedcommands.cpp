/*
 * Runs the main window's elapsed-time menu commands through GuiFixture and checks the questions
 * asked, the status text, the elapsed values of the active and pending items, and the counting
 * method. Each test starts a fixture and clears the dialogs recorded during start-up. It then sets
 * up the schedule, queues an answer for the fake dialogs, triggers a menu entry by name and
 * compares what was recorded. The table-driven test varies the assist level. At High, a single
 * reset, a whole-list reset and a method change each ask first. At Middle, only the whole-list
 * reset and the method change ask. At Low, nothing asks.
 */
#include "GuiFixture.h"
#include "core/menu/MenuName.h"
#include "core/schedule/DateStamp.h"

#include <QAction>
#include <QTest>

namespace {

// The expected shape of every question these commands ask: Yes and No buttons with No as the
// default, so only the title, text and icon differ from row to row.
MessageRequest question(const QString &title, const QString &text, MessageIcon icon)
{
    return {title, text, icon, MessageButton::Yes | MessageButton::No, MessageButton::No};
}

} // namespace

class TestElapsedCommands : public QObject
{
    Q_OBJECT

private slots:
    void questionsByAssistLevel_data();
    void questionsByAssistLevel();
    void showElapsed_data();
    void showElapsed();
    void showingTwiceCountsEachPeriodOnce();
    void chosenMethodAgainAsksNothing();
};

// Before each command the active item's elapsed value is "50" and the pending items' values are
// "7", "8" and "9". So "50" with untouched means nothing was reset, and "0" with zeros means the
// whole list was.
void TestElapsedCommands::questionsByAssistLevel_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<AssistLevel>("level");
    QTest::addColumn<MessageButton>("answer");
    QTest::addColumn<QList<MessageRequest>>("wantQuestions");
    QTest::addColumn<QString>("wantStatus");
    QTest::addColumn<QString>("wantActive");
    QTest::addColumn<QStringList>("wantPending");
    QTest::addColumn<CountingMethod>("wantMethod");

    // An empty list of questions means no box may appear. The answer queued for such a row is then
    // never taken.
    const QList<MessageRequest> none;
    const QList<MessageRequest> resetOne{question(
        "経過時間をリセット", "この予定の経過時間をリセットしますか？", MessageIcon::Question)};
    const QList<MessageRequest> resetAll{question(
        "全ての経過時間をリセット", "リスト内にある予定の全ての経過時間をリセットしますか？",
        MessageIcon::Information)};
    const QList<MessageRequest> change{
        question("設定変更",
                 "経過時間のカウント方法を変更しますか？\r\n変更した場合、全ての予定の経過時間"
                 "はリセットされます。",
                 MessageIcon::Information)};
    const QString cleared = "クリア処理を中断しました。";
    const QString kept = "設定の変更をキャンセルしました。";
    const QStringList untouched{"7", "8", "9"};
    const QStringList zeros{"0", "0", "0"};
    // The fake clock is not advanced in this test, so switching to count-always stamps the active
    // and every pending item with the same current time.
    const QString now = DateStamp::compose(FakeClock().now());
    const QStringList stamps{now, now, now};
    const auto whileActive = CountingMethod::WhileActive;
    const auto always = CountingMethod::Always;

    QTest::newRow("reset one, high, yes") << "keikareset" << AssistLevel::High << MessageButton::Yes
                                          << resetOne << "経過時間をリセットしました。"
                                          << "0" << untouched << whileActive;
    // Answering No keeps every value and replaces the status with the interrupted-clear message.
    QTest::newRow("reset one, high, no") << "keikareset" << AssistLevel::High << MessageButton::No
                                         << resetOne << cleared << "50" << untouched << whileActive;
    QTest::newRow("reset one, middle") << "keikareset" << AssistLevel::Middle << MessageButton::No
                                       << none << "経過時間をリセットしました。"
                                       << "0" << untouched << whileActive;

    QTest::newRow("reset all, high, no") << "allkreset" << AssistLevel::High << MessageButton::No
                                         << resetAll << cleared << "50" << untouched << whileActive;
    QTest::newRow("reset all, middle, yes")
        << "allkreset" << AssistLevel::Middle << MessageButton::Yes << resetAll
        << "全ての経過時間をクリアしました。"
        << "0" << zeros << whileActive;
    // A box closed without choosing, which the fake reports as Cancel, is handled like No.
    QTest::newRow("reset all, middle, closed")
        << "allkreset" << AssistLevel::Middle << MessageButton::Cancel << resetAll << cleared
        << "50" << untouched << whileActive;
    QTest::newRow("reset all, low") << "allkreset" << AssistLevel::Low << MessageButton::No << none
                                    << "全ての経過時間をクリアしました。"
                                    << "0" << zeros << whileActive;

    // Declining the change keeps the schedule counting while active, and the status says the
    // change was cancelled.
    QTest::newRow("count always, high, no") << "kchoho2" << AssistLevel::High << MessageButton::No
                                            << change << kept << "50" << untouched << whileActive;
    QTest::newRow("count always, middle, yes")
        << "kchoho2" << AssistLevel::Middle << MessageButton::Yes << change
        << "カウント方法を変更しました。" << now << stamps << always;
    QTest::newRow("count always, low") << "kchoho2" << AssistLevel::Low << MessageButton::No << none
                                       << "カウント方法を変更しました。" << now << stamps << always;
}

void TestElapsedCommands::questionsByAssistLevel()
{
    QFETCH(QString, entry);
    QFETCH(AssistLevel, level);
    QFETCH(MessageButton, answer);
    QFETCH(CountingMethod, wantMethod);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    // Clearing here leaves only the command's own questions to compare.
    fx.dialogs.clear();
    setAssistLevel(window, level);
    ScheduleList &schedule = window.schedule();
    schedule.load({"active", {"a", "b", "c"}, {}});
    // The pending items are reset after load so their elapsed values are known, whatever load gave
    // them.
    schedule.pending()->reset({{"a", "7", {}}, {"b", "8", {}}, {"c", "9", {}}});
    schedule.setActiveElapsed("50");
    window.setStatus("before");
    // One answer is queued for every row, including rows where no question is expected.
    fx.dialogs.queueAnswer(answer);
    fx.trigger(entry);

    QTEST(fx.dialogs.messages, "wantQuestions");
    QTEST(window.status(), "wantStatus");
    QTEST(schedule.activeElapsed(), "wantActive");
    QTEST(schedule.pending()->elapsedValues(), "wantPending");
    QCOMPARE(schedule.countingMethod(), wantMethod);
    // The menu says what the schedule counts by.
    QCOMPARE(window.options().isMarked(MenuName::kchoho2), wantMethod == CountingMethod::Always);
    QCOMPARE(window.options().isMarked(MenuName::kchoho1),
             wantMethod == CountingMethod::WhileActive);
}

// Outside compact mode the elapsed time goes to the status bar only. In compact mode, with no
// status bar, the same text is also shown in an information box with only an Ok button.
void TestElapsedCommands::showElapsed_data()
{
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QList<MessageRequest>>("wantBoxes");

    const QString text = "10時間1分1秒経過しました。";
    QTest::newRow("status bar") << false << QList<MessageRequest>{};
    QTest::newRow("compact, no status bar")
        << true
        << QList<MessageRequest>{{"経過時間を表示", text, MessageIcon::Information,
                                  MessageButton::Ok, MessageButton::Ok}};
}

void TestElapsedCommands::showElapsed()
{
    QFETCH(bool, compact);

    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fx.dialogs.clear();
    window.schedule().load({"active", {"a"}, {}});
    window.options().setCompact(compact);
    // 10 × 3600 + 61 = 36061 seconds, which reads as 10 hours, 1 minute and 1 second in the
    // expected status.
    fx.clock.advance(10 * 3600 + 61);
    fx.trigger(MenuName::keikajikan);
    QCOMPARE(window.status(), QStringLiteral("10時間1分1秒経過しました。"));
    QTEST(fx.dialogs.messages, "wantBoxes");
}

// The reported time is a running total. After the advances of 3600 and then 10 seconds it reads
// 3610 seconds, so an earlier showing never adds its period to the total a second time.
void TestElapsedCommands::showingTwiceCountsEachPeriodOnce()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    window.schedule().load({"", {}, {}});
    fx.trigger(MenuName::keikajikan);
    QCOMPARE(window.status(), QStringLiteral("1秒も経過していません。"));
    fx.clock.advance(3600);
    fx.trigger(MenuName::keikajikan);
    QCOMPARE(window.status(), QStringLiteral("1時間経過しました。"));
    fx.clock.advance(10);
    fx.trigger(MenuName::keikajikan);
    QCOMPARE(window.status(), QStringLiteral("1時間10秒経過しました。"));
}

// Choosing the counting method already marked, even at High, asks nothing, keeps both marks and
// leaves the active item's elapsed value at "50".
void TestElapsedCommands::chosenMethodAgainAsksNothing()
{
    GuiFixture fx;
    QVERIFY(fx.start());
    Form1 &window = *fx.window;
    fx.dialogs.clear();
    setAssistLevel(window, AssistLevel::High);
    window.schedule().load({"active", {"a"}, {}});
    window.schedule().setActiveElapsed("50");
    fx.trigger(MenuName::kchoho1);
    QVERIFY(fx.dialogs.messages.isEmpty());
    QCOMPARE(window.status(), QStringLiteral("既に選択されています。"));
    QVERIFY(window.options().isMarked(MenuName::kchoho1));
    QVERIFY(!window.options().isMarked(MenuName::kchoho2));
    QCOMPARE(window.schedule().activeElapsed(), QStringLiteral("50"));
}

QTEST_MAIN(TestElapsedCommands)
#include "tst_elapsedcommands.moc"
