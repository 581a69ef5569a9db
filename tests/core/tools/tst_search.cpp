#include "FakeClock.h"
#include "core/schedule/ScheduleList.h"
#include "core/tools/ItemSearch.h"
#include "core/tools/SearchSession.h"

#include <QTest>

namespace {
const QString notFound = QStringLiteral("検索文字列は見つかりませんでした。");
QString containedAt(int n)
{
    return QStringLiteral("%1番目の項目の中に見つかりました。").arg(n);
}
QString exactAt(int n)
{
    return QStringLiteral("%1番目の項目と一致しました。").arg(n);
}
} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private:
    // The whole schedule as the dialog sees it: active item Report at row 0.
    const QStringList schedule{"Report", "report outline", "Lunch"};

private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exactOnly");
        QTest::addColumn<bool>("expected");
        QTest::newRow("contained, other case") << "Report"
                                               << "rEPORT" << false << true;
        QTest::newRow("contained in the middle") << "会議 Lunch 準備"
                                                 << "lunch" << false << true;
        QTest::newRow("full-width letters, other case") << "ＲＥＰＯＲＴ作成"
                                                        << "ｒｅｐｏｒｔ" << false << true;
        QTest::newRow("accented letters, other case") << "Café Öffnung"
                                                      << "CAFÉ Ö" << false << true;
        QTest::newRow("longer than the item") << "Lunch"
                                              << "Lunch box" << false << false;
        QTest::newRow("exact, same text") << "Report"
                                          << "Report" << true << true;
        QTest::newRow("exact, other case") << "Report"
                                           << "report" << true << false;
        QTest::newRow("exact, only contained") << "report outline"
                                               << "report" << true << false;
    }
    void matches()
    {
        QFETCH(QString, item);
        QFETCH(QString, text);
        QFETCH(bool, exactOnly);
        QTEST(ItemSearch::matches(item, text, exactOnly), "expected");
        QTEST(ItemSearch::findFrom({item}, text, exactOnly, 0) == 0, "expected");
    }

    // Presses of the search button in a row, each starting after the row the one before
    // selected, as the dialog does through the main window's selection.
    void presses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exactOnly");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("contained: down the list, none, then from the top again")
            << "report" << false
            << QStringList{containedAt(1), containedAt(2), notFound, containedAt(1)}
            << QList<int>{0, 1, -1, 0};
        QTest::newRow("exact: other case finds nothing")
            << "report" << true << QStringList{notFound, notFound} << QList<int>{-1, -1};
        QTest::newRow("exact: same text")
            << "Report" << true << QStringList{exactAt(1), notFound} << QList<int>{0, -1};
        QTest::newRow("last item")
            << "LUNCH" << false << QStringList{containedAt(3), notFound} << QList<int>{2, -1};
        QTest::newRow("cleaned first: tab inside, spaces around")
            << "  rep\tort " << false << QStringList{containedAt(1), containedAt(2)}
            << QList<int>{0, 1};
    }
    void presses()
    {
        QFETCH(QString, text);
        QFETCH(bool, exactOnly);
        QFETCH(QStringList, statuses);
        QFETCH(QList<int>, rows);
        SearchSession session;
        int selected = -1;
        QStringList seenStatuses;
        QList<int> seenRows;
        for (qsizetype press = 0; press < statuses.size(); ++press) {
            const SearchSession::Step step = session.search(text, exactOnly, schedule, selected);
            selected = step.selectRow;
            seenStatuses.append(session.status());
            seenRows.append(selected);
            // Found or not, the dialog's controls follow the state.
            const bool found = step.outcome == SearchSession::Outcome::Found;
            QCOMPARE(found, selected >= 0);
            QCOMPARE(session.canResetConditions(), found);
            QCOMPARE(session.conditionsEditable(), !found);
            QCOMPARE(session.buttonCaption(),
                     found ? QStringLiteral("次を検索(&S)") : QStringLiteral("検索(&S)"));
        }
        QCOMPARE(seenStatuses, statuses);
        QCOMPARE(seenRows, rows);
    }

    void blankTextChangesNothing()
    {
        SearchSession session;
        session.search(QStringLiteral("report"), false, schedule, -1);
        const SearchSession::Step step =
            session.search(QStringLiteral(" \t　"), false, schedule, 0);
        QCOMPARE(step.outcome, SearchSession::Outcome::BlankText);
        QCOMPARE(step.searchText, QString());
        QCOMPARE(step.selectRow, 0);
        QCOMPARE(session.status(), QStringLiteral("検索文字列を指定して下さい。"));
        QCOMPARE(session.state(), SearchSession::State::MatchShown);
    }

    void resetConditionsReturnsToSearching()
    {
        SearchSession session;
        session.search(QStringLiteral("Lunch"), true, schedule, -1);
        QCOMPARE(session.state(), SearchSession::State::MatchShown);
        session.resetConditions();
        QCOMPARE(session.state(), SearchSession::State::Searching);
        QCOMPARE(session.status(), QString());
        QCOMPARE(session.buttonCaption(), QStringLiteral("検索(&S)"));
        QVERIFY(!session.canResetConditions());
    }

    // The numbering counts over the whole schedule while the dialog is open: the active item is
    // 1 when there is one, else the first pending item is.
    void numberedOverTheWholeSchedule_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("firstMatch");
        QTest::addColumn<QString>("activeAfter");
        QTest::newRow("active item") << "Report" << containedAt(3) << "Report";
        QTest::newRow("no active item") << "" << containedAt(2) << "report outline";
        QTest::newRow("active item of spaces") << "  " << containedAt(2) << "report outline";
    }
    void numberedOverTheWholeSchedule()
    {
        QFETCH(QString, active);
        FakeClock clock;
        ScheduleList list(clock);
        list.load({QString(), {"report outline", "Lunch"}, {}});
        list.setActive(active);
        list.moveActiveToPending();
        SearchSession session;
        session.search(QStringLiteral("LUNCH"), false, list.pending()->texts(), -1);
        QTEST(session.status(), "firstMatch");
        list.restoreActiveFromPending();
        QTEST(list.active(), "activeAfter");
    }
};

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
