/*
 * Tests the auto-arrange command from the scores up to the rearranged schedule. AutoArrange::score
 * weighs three 1–5 ratings under each Mode, and sortedSources turns scores into an order of source
 * rows. ArrangeSession holds the ratings entered item by item, and its run gives the order. begin
 * decides whether the dialog opens and may move the active item into the pending rows. reorder
 * applies run's order and refuses anything that is not an arrangement of those rows. end, in these
 * tests, makes the first row active again. The calls go begin, reorder, end, with a FakeClock
 * keeping times and stamps fixed.
 */
#include "FakeClock.h"
#include "core/arrange/ArrangeSession.h"
#include "core/arrange/AutoArrange.h"
#include "core/schedule/DateStamp.h"
#include "core/schedule/ScheduleList.h"

#include <QTest>

using AutoArrange::Mode;
using AutoArrange::Ratings;
using AutoArrange::Scale;

// Ratings and Mode must be registered metatypes to serve as QTest columns.
Q_DECLARE_METATYPE(Ratings)
Q_DECLARE_METATYPE(Mode)

class TestAutoArrange : public QObject
{
    Q_OBJECT

private:
    // Every FakeClock starts here, so stamps composed from it in the data functions match those
    // the schedule makes.
    const QDateTime start{QDate(2026, 12, 13), QTime(9, 0, 0)};

    // Pending rows named by their elapsed values so that every move shows.
    static void fill(ScheduleList &schedule, const QString &active, const QStringList &pending)
    {
        schedule.load({QString(), pending, {}});
        schedule.setActive(active);
        // Row i gets elapsed 100·(i + 1), so x, y and z hold 100, 200 and 300, and after a reorder
        // each value shows where its row came from.
        for (int i = 0; i < schedule.pendingCount(); ++i)
            schedule.pending()->setElapsed(i, QString::number(100 * (i + 1)));
    }

private slots:
    void score_data()
    {
        QTest::addColumn<Ratings>("ratings");
        QTest::addColumn<int>("deadlineWeighted");
        QTest::addColumn<int>("deadlineFirst");
        QTest::addColumn<int>("equal");
        // Ratings are {deadline, required time, importance}, as the session tests show.
        // Deadline-weighted fits 3·d + 2·r + i: (5,1,1) gives 15 + 2 + 1 = 18. Deadline-first fits
        // 100·d + 10·r + i: (4,5,5) gives 455. Equal fits d + r + i: (1,2,4) gives 7.
        QTest::newRow("lowest") << Ratings{1, 1, 1} << 6 << 111 << 3;
        QTest::newRow("highest") << Ratings{5, 5, 5} << 30 << 555 << 15;
        QTest::newRow("near deadline only") << Ratings{5, 1, 1} << 18 << 511 << 7;
        QTest::newRow("long and important") << Ratings{4, 5, 5} << 27 << 455 << 14;
        QTest::newRow("each scale its own weight") << Ratings{1, 2, 4} << 11 << 124 << 7;
    }
    void score()
    {
        QFETCH(Ratings, ratings);
        QTEST(AutoArrange::score(ratings, Mode::DeadlineWeighted), "deadlineWeighted");
        QTEST(AutoArrange::score(ratings, Mode::DeadlineFirst), "deadlineFirst");
        QTEST(AutoArrange::score(ratings, Mode::Equal), "equal");
    }

    void sortedSources_data()
    {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QList<int>>("sources");
        QTest::newRow("empty") << QList<int>{} << QList<int>{};
        QTest::newRow("one") << QList<int>{7} << QList<int>{0};
        // Tie order follows the exchanges sortedSources makes: here the later of two tied rows
        // comes first, yet equal scores alone move nothing, so these rows must be kept exact.
        QTest::newRow("ties put the last first") << QList<int>{1, 3, 3} << QList<int>{2, 1, 0};
        QTest::newRow("all equal: unchanged") << QList<int>{9, 9, 9, 9} << QList<int>{0, 1, 2, 3};
        QTest::newRow("descending: unchanged") << QList<int>{5, 4, 3} << QList<int>{0, 1, 2};
        QTest::newRow("ascending") << QList<int>{1, 2, 3} << QList<int>{2, 1, 0};
        // A stable sort would give 2, 3, 0, 1.
        QTest::newRow("ties after exchanges") << QList<int>{2, 1, 3, 3} << QList<int>{3, 2, 0, 1};
        // Descending as numbers gives 111, 30, 9; compared as text, 9 would come first.
        QTest::newRow("compared as numbers") << QList<int>{9, 111, 30} << QList<int>{1, 2, 0};
    }
    void sortedSources()
    {
        QFETCH(QList<int>, scores);
        QTEST(AutoArrange::sortedSources(scores), "sources");
    }

    void sortedSourcesOrderAnyInput()
    {
        QList<int> scores;
        // A fixed seed and linear congruential step give the same 500 scores from 0 to 39, with
        // many ties, on every run.
        quint32 seed = 12345;
        for (int i = 0; i < 500; ++i) {
            seed = seed * 1103515245u + 12345u;
            scores.append(int(seed >> 16) % 40);
        }
        const QList<int> sources = AutoArrange::sortedSources(scores);
        QList<int> seen = sources;
        // Sorted, the sources must be exactly 0 to n − 1, so every row appears once.
        std::sort(seen.begin(), seen.end());
        for (int i = 0; i < seen.size(); ++i)
            QCOMPARE(seen.at(i), i);
        // Scores must never rise along the order; how ties fall is not checked.
        for (int i = 1; i < sources.size(); ++i)
            QVERIFY(scores.at(sources.at(i - 1)) >= scores.at(sources.at(i)));
    }

    // The shown ratings go into their item only when the selection moves or the run starts.
    void sessionStoresShownRatingsOnMove()
    {
        // A new session selects item 0 in deadline-weighted mode, with every item at 3, 3, 3.
        ArrangeSession session(3);
        QCOMPARE(session.selectedIndex(), 0);
        QCOMPARE(session.mode(), Mode::DeadlineWeighted);
        session.rate(Scale::Deadline, 5);
        session.rate(Scale::Importance, 1);
        QCOMPARE(session.shownRatings(), (Ratings{5, 3, 1}));
        // rate changes only the shown ratings; item 0 keeps 3, 3, 3 until the selection moves.
        QCOMPARE(session.storedRatings(0), (Ratings{3, 3, 3}));

        session.next();
        QCOMPARE(session.selectedIndex(), 1);
        QCOMPARE(session.storedRatings(0), (Ratings{5, 3, 1}));
        QCOMPARE(session.shownRatings(), (Ratings{3, 3, 3}));

        session.rate(Scale::RequiredTime, 2);
        // select, like next, stores the shown ratings into the item left and shows those stored
        // for the new one.
        session.select(0);
        QCOMPARE(session.storedRatings(1), (Ratings{3, 2, 3}));
        QCOMPARE(session.shownRatings(), (Ratings{5, 3, 1}));

        // Ratings outside 1 to 5 and items outside the list are ignored.
        session.rate(Scale::Deadline, 0);
        session.rate(Scale::Deadline, 6);
        // 3 is one past the last of three items and −1 is before the first; neither moves the
        // selection.
        session.select(3);
        session.select(-1);
        QCOMPARE(session.selectedIndex(), 0);
        QCOMPARE(session.shownRatings(), (Ratings{5, 3, 1}));
    }

    void sessionStopsAtBothEnds()
    {
        ArrangeSession session(2);
        session.rate(Scale::Deadline, 4);
        // previous at the first item does nothing, not even storing: item 0 still holds 3, 3, 3
        // afterwards.
        session.previous();
        QCOMPARE(session.selectedIndex(), 0);
        QCOMPARE(session.shownRatings(), (Ratings{4, 3, 3}));
        QCOMPARE(session.storedRatings(0), (Ratings{3, 3, 3}));

        session.next();
        session.rate(Scale::Importance, 5);
        // next at the last item stays put, leaving 3, 3, 5 shown.
        session.next();
        QCOMPARE(session.selectedIndex(), 1);
        QCOMPARE(session.shownRatings(), (Ratings{3, 3, 5}));
        QCOMPARE(session.storedRatings(0), (Ratings{4, 3, 3}));
    }

    // Two items rated (5,1,1) and (4,5,5); the second is rated last and never left.
    void sessionRun_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QList<int>>("sources");
        QTest::newRow("deadline weighted: 18 against 27")
            << Mode::DeadlineWeighted << QList<int>{1, 0};
        QTest::newRow("deadline first: 511 against 455") << Mode::DeadlineFirst << QList<int>{0, 1};
        QTest::newRow("equal: 7 against 14") << Mode::Equal << QList<int>{1, 0};
    }
    void sessionRun()
    {
        QFETCH(Mode, mode);
        ArrangeSession session(2);
        session.setMode(mode);
        session.rate(Scale::Deadline, 5);
        session.rate(Scale::RequiredTime, 1);
        session.rate(Scale::Importance, 1);
        session.next();
        session.rate(Scale::Deadline, 4);
        session.rate(Scale::RequiredTime, 5);
        session.rate(Scale::Importance, 5);
        // run must store item 1's shown ratings before scoring; left at 3, 3, 3 it would score 9 +
        // 6 + 3 = 18 under deadline-weighted, tying item 0 instead of beating it.
        QTEST(session.run(), "sources");
        QCOMPARE(session.storedRatings(1), (Ratings{4, 5, 5}));
    }

    void begin_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<bool>("showDialog");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("activeAfter");
        QTest::addColumn<QStringList>("pendingAfter");
        // An empty schedule or a single item gives a refusal text and no dialog.
        QTest::newRow("empty schedule") << "" << QStringList{} << false << "項目がありません。"
                                        << "" << QStringList{};
        QTest::newRow("active item alone")
            << "a" << QStringList{} << false << "項目が１つしかありません。"
            << "a" << QStringList{};
        // A lone pending item with no active item is made active, although the dialog is refused.
        QTest::newRow("one pending item, no active item")
            << "" << QStringList{"x"} << false << "項目が１つしかありません。"
            << "x" << QStringList{};
        // The active text comes back as plain a at the head of the pending rows, without its
        // trailing tab and space, and the active item is left empty.
        QTest::newRow("active item and one pending item")
            << "a\t " << QStringList{"x"} << true << ""
            << "" << QStringList{"a", "x"};
        // A blank active text counts as no active item: it is left as it is, and two pending items
        // are enough for the dialog.
        QTest::newRow("two pending items, no active item")
            << " " << QStringList{"x", "y"} << true << ""
            << " " << QStringList{"x", "y"};
    }
    void begin()
    {
        QFETCH(QString, active);
        QFETCH(QStringList, pending);
        FakeClock clock(start);
        ScheduleList schedule(clock);
        fill(schedule, active, pending);
        const AutoArrange::Opening opening = AutoArrange::begin(schedule);
        QTEST(opening.showDialog, "showDialog");
        QTEST(opening.refusal, "refusal");
        QTEST(schedule.active(), "activeAfter");
        QTEST(schedule.pending()->texts(), "pendingAfter");
    }

    // The whole command: active a, active for 90 s, with pending x (100) and y (200). Rated
    // a lowest and y highest, y becomes active and every item keeps its own elapsed value.
    void arrangeWholeSchedule_data()
    {
        QTest::addColumn<bool>("countAlways");
        QTest::addColumn<QString>("activeElapsed");
        QTest::addColumn<QStringList>("elapsedAfter");
        // One hour before the start, in the schedule's own stamp format.
        const QString stamp = DateStamp::compose(start.addSecs(-3600));
        // The active item starts at 0 elapsed, and the 90 s since it became active are added as it
        // moves down, so a ends with 90.
        QTest::newRow("count-while-active banks the 90 s")
            << false << "0" << QStringList{"100", "90"};
        // Under count-always the elapsed value is a start stamp, carried with a unchanged.
        QTest::newRow("count-always keeps the start stamp")
            << true << stamp << QStringList{"100", stamp};
    }
    void arrangeWholeSchedule()
    {
        QFETCH(bool, countAlways);
        QFETCH(QString, activeElapsed);
        FakeClock clock(start);
        ScheduleList schedule(clock);
        schedule.setCountingMethod(countAlways ? CountingMethod::Always
                                               : CountingMethod::WhileActive);
        fill(schedule, QStringLiteral("a"), {"x", "y"});
        schedule.setActiveElapsed(activeElapsed);
        schedule.setActiveSince(DateStamp::compose(start));
        // a became active at the start; the clock then moves 90 s, the time begin must account
        // for.
        clock.advance(90);

        QVERIFY(AutoArrange::begin(schedule).showDialog);
        ArrangeSession session(schedule.pendingCount());
        // After begin the rows are a, x, y. a gets deadline 1 and scores 3 + 6 + 3 = 12, x stays
        // at 18, and y gets deadline 5 and scores 15 + 6 + 3 = 24, so the order is y, x, a.
        session.rate(Scale::Deadline, 1);
        session.next();
        session.next();
        session.rate(Scale::Deadline, 5);
        QVERIFY(AutoArrange::reorder(schedule, session.run()));
        AutoArrange::end(schedule);

        QCOMPARE(schedule.active(), QStringLiteral("y"));
        QCOMPARE(schedule.activeElapsed(), QStringLiteral("200"));
        QCOMPARE(schedule.pending()->texts(), QStringList({"x", "a"}));
        QTEST(schedule.pending()->elapsedValues(), "elapsedAfter");
    }

    void unratedOrCancelledKeepsTheOrder()
    {
        FakeClock clock(start);
        ScheduleList schedule(clock);
        fill(schedule, QStringLiteral("a"), {"x", "y", "z"});
        QVERIFY(AutoArrange::begin(schedule).showDialog);
        // With every item unrated the scores are equal, the order is unchanged, and reorder still
        // accepts it.
        QVERIFY(AutoArrange::reorder(schedule, ArrangeSession(schedule.pendingCount()).run()));
        AutoArrange::end(schedule);
        QCOMPARE(schedule.active(), QStringLiteral("a"));
        QCOMPARE(schedule.pending()->texts(), QStringList({"x", "y", "z"}));

        // Calling end straight after begin, with no reorder, stands for a cancelled dialog; the
        // order and the elapsed values must come back as they were.
        QVERIFY(AutoArrange::begin(schedule).showDialog);
        AutoArrange::end(schedule);
        QCOMPARE(schedule.active(), QStringLiteral("a"));
        QCOMPARE(schedule.pending()->texts(), QStringList({"x", "y", "z"}));
        QCOMPARE(schedule.pending()->elapsedValues(), QStringList({"100", "200", "300"}));
    }

    void reorderRefusesWhatIsNotAnOrderOfTheRows_data()
    {
        QTest::addColumn<QList<int>>("sources");
        QTest::newRow("too few") << QList<int>{1, 0};
        QTest::newRow("too many") << QList<int>{2, 1, 0, 0};
        QTest::newRow("repeated row") << QList<int>{2, 2, 0};
        QTest::newRow("beyond the rows") << QList<int>{3, 1, 0};
        QTest::newRow("negative") << QList<int>{-1, 1, 0};
    }
    void reorderRefusesWhatIsNotAnOrderOfTheRows()
    {
        QFETCH(QList<int>, sources);
        FakeClock clock(start);
        ScheduleList schedule(clock);
        fill(schedule, QString(), {"x", "y", "z"});
        // A refused order must leave texts and elapsed values exactly as loaded, not partly moved.
        QVERIFY(!AutoArrange::reorder(schedule, sources));
        QCOMPARE(schedule.pending()->texts(), QStringList({"x", "y", "z"}));
        QCOMPARE(schedule.pending()->elapsedValues(), QStringList({"100", "200", "300"}));
    }
};

QTEST_GUILESS_MAIN(TestAutoArrange)
#include "tst_autoarrange.moc"
