/*
 * Tests item search at two levels. ItemSearch and CaselessPattern decide whether a text matches an
 * item, either exactly with case kept or as a caseless substring that must agree with lower-casing
 * both texts; findFrom returns the first matching row from a start row, or -1. SearchSession wraps
 * this for the dialog. Each search call cleans the text, starts after the selected row, returns a
 * Step with the row to select, and updates the status, state and button caption. The last test
 * shows how the status numbers count over the whole schedule once the active item is moved in
 * front.
 */
#include "FakeClock.h"
#include "core/schedule/ScheduleList.h"
#include "core/tools/CaselessPattern.h"
#include "core/tools/ItemSearch.h"
#include "core/tools/SearchSession.h"

#include <QTest>

namespace {
// The number in a status is 1-based, one more than the row found.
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
        // Without exactOnly the text only has to appear somewhere in the item in any case,
        // full-width and accented letters included.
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
        // exactOnly needs the whole item with the same case; containment alone is not enough.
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
        // On a one-row list searched from row 0, findFrom returns row 0 exactly when matches
        // holds.
        QTEST(ItemSearch::findFrom({item}, text, exactOnly, 0) == 0, "expected");
    }

    // What the search finds without regard to case is what lower-casing both texts finds: also
    // where lower-casing changes a text's length (U+0130 becomes two units) or its surrogates.
    void caselessAsLowerCasing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        const auto row = [](const char *name, const char16_t *item, const char16_t *text,
                            bool expected) {
            QTest::newRow(name) << QString::fromUtf16(item) << QString::fromUtf16(text) << expected;
        };
        row("kanji", u"会議資料の準備 第12件", u"資料", true);
        row("kanji, not there", u"会議資料の準備", u"資料室", false);
        row("hiragana is not katakana", u"かいぎ", u"カイギ", false);
        row("half-width katakana is not full-width", u"ﾒｰﾙ返信", u"メール", false);
        row("half-width katakana", u"ﾒｰﾙ返信", u"ﾒｰﾙ", true);
        row("full-width Latin, other case", u"ＲＥＰＯＲＴ作成", u"ｒｅＰｏｒｔ", true);
        row("full-width is not half-width", u"ＲＥＰＯＲＴ", u"report", false);
        row("Latin among kana", u"きょうのLunchかい", u"LUNCH", true);
        row("Greek, other case", u"ΣΟΦΙΑ", u"σοφια", true);
        row("Greek final sigma stays its own letter", u"ΟΔΟΣ", u"οδος", false);
        row("Cyrillic, other case", u"Москва", u"МОСКВА", true);
        row("sharp s is not ss", u"Straße", u"STRASSE", false);
        row("sharp s", u"Straße", u"STRAßE", true);
        row("capital sharp s lowers to sharp s", u"STRAẞE", u"straße", true);
        row("dotted capital I lowers to i and a dot", u"İstanbul", u"i̇stanbul", true);
        // U+0130 lowers to i plus U+0307, so a text starting with the combining dot is found,
        // while plain ist is not, because the dot stands between i and s.
        row("match starting in the dot of a dotted I", u"İstanbul", u"\u0307st", true);
        row("plain i in a dotted I", u"İstanbul", u"ist", false);
        row("dotless i is not i", u"ıstanbul", u"istanbul", false);
        row("Kelvin sign lowers to k", u"5 \u212A", u"5 k", true);
        row("surrogate pair, other case", u"予定𐐀𐐁", u"𐐨𐐩", true);
        // A lone low surrogate is found because it is the second unit of a lowered pair in the
        // item.
        row("second unit of a lowered surrogate pair", u"予定𐐀𐐁", u"\xDC29", true);
        row("kanji outside the basic plane", u"𠮷野家で昼食", u"𠮷野家", true);
        row("empty text", u"会議", u"", true);
        row("longer than the item", u"会議", u"会議室", false);
    }
    void caselessAsLowerCasing()
    {
        QFETCH(QString, item);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(item.toLower().contains(text.toLower()), expected);
        QCOMPARE(ItemSearch::matches(item, text, false), expected);
        // Row 0 would match some texts too, such as the empty one, so starting at row 1 shows that
        // findFrom does not look back before its start row.
        const QStringList rows{QStringLiteral("会議"), item};
        QCOMPARE(ItemSearch::findFrom(rows, text, false, 1), expected ? 1 : -1);
    }

    // Every character of the basic plane, inside an item, against patterns whose lower-case
    // forms many characters share.
    void caselessAgreesOverTheBasicPlane()
    {
        const QStringList patterns{u"i"_qs, u"\u0307"_qs, u"i\u0307x"_qs, u"k"_qs,  u"ss"_qs,
                                   u"ß"_qs, u"σ"_qs,      u"ω"_qs,        u"ｒ"_qs, u"𐐨"_qs,
                                   u"ǆ"_qs, u"ǅ"_qs,      u"a"_qs,        u"5"_qs,  u"会"_qs};
        for (const QString &text : patterns) {
            const CaselessPattern pattern(text);
            const QString lowered = text.toLower();
            // Starting at 1 and skipping surrogate units tries each single-unit character, about
            // 63,000 per item shape.
            for (char32_t c = 1; c < 0x10000; ++c) {
                if (QChar::isSurrogate(c))
                    continue;
                const QString one{QChar(char16_t(c))};
                // The two shapes put the character between a full-width letter and x, and directly
                // before a combining dot and x. This checks matches that run across the
                // character's lowered form and its neighbours, not only matches inside it.
                for (const QString &item : {u"ａ"_qs + one + u"x"_qs, one + u"\u0307x"_qs}) {
                    if (pattern.foundIn(item) != item.toLower().contains(lowered))
                        QFAIL(qPrintable(QStringLiteral("U+%1 with %2")
                                             .arg(uint(c), 4, 16, QLatin1Char('0'))
                                             .arg(text)));
                }
            }
        }
    }

    // Presses of the search button in a row, each starting after the row the one before
    // selected, as the dialog does through the main window's selection.
    void presses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exactOnly");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QList<int>>("rows");
        // After a press finds nothing, no row is selected, so the next press starts again from the
        // top and finds row 0.
        QTest::newRow("contained: down the list, none, then from the top again")
            << "report" << false
            << QStringList{containedAt(1), containedAt(2), notFound, containedAt(1)}
            << QList<int>{0, 1, -1, 0};
        QTest::newRow("exact: other case finds nothing")
            << "report" << true << QStringList{notFound, notFound} << QList<int>{-1, -1};
        QTest::newRow("exact: same text")
            << "Report" << true << QStringList{exactAt(1), notFound} << QList<int>{0, -1};
        // Lunch is row 2 and is numbered 3; no row follows it, so the second press finds nothing.
        QTest::newRow("last item")
            << "LUNCH" << false << QStringList{containedAt(3), notFound} << QList<int>{2, -1};
        // The spaces around the text and the tab inside it are dropped before matching, since
        // rep\tort finds Report and then report outline.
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
            // Feeding back the selected row is what makes the next press continue after the
            // previous match.
            selected = step.selectRow;
            seenStatuses.append(session.status());
            seenRows.append(selected);
            // Found or not, the dialog's controls follow the state.
            const bool found = step.outcome == SearchSession::Outcome::Found;
            // A find switches the session to showing a match: the conditions are locked, reset is
            // offered and the caption asks for the next match. A press that finds nothing unlocks
            // them again.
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
        // Spaces, a tab and a full-width space all count as blank.
        const SearchSession::Step step =
            session.search(QStringLiteral(" \t　"), false, schedule, 0);
        QCOMPARE(step.outcome, SearchSession::Outcome::BlankText);
        QCOMPARE(step.searchText, QString());
        // A blank text keeps the row passed in and the earlier MatchShown state, so the selection
        // does not move.
        QCOMPARE(step.selectRow, 0);
        QCOMPARE(session.status(), QStringLiteral("検索文字列を指定して下さい。"));
        QCOMPARE(session.state(), SearchSession::State::MatchShown);
    }

    void resetConditionsReturnsToSearching()
    {
        SearchSession session;
        session.search(QStringLiteral("Lunch"), true, schedule, -1);
        QCOMPARE(session.state(), SearchSession::State::MatchShown);
        // Resetting is the way back to editing conditions after a match.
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
        // Here an active item of spaces is not moved in front, although the count and pick tools
        // count it. Restoring then makes the first pending item active, and the spaces are gone.
        QTest::newRow("active item of spaces") << "  " << containedAt(2) << "report outline";
    }
    void numberedOverTheWholeSchedule()
    {
        QFETCH(QString, active);
        FakeClock clock;
        ScheduleList list(clock);
        list.load({QString(), {"report outline", "Lunch"}, {}});
        list.setActive(active);
        // A non-blank active item goes first among the pending rows, so with Report present Lunch
        // is row 2 and numbered 3; without it Lunch is numbered 2.
        list.moveActiveToPending();
        SearchSession session;
        session.search(QStringLiteral("LUNCH"), false, list.pending()->texts(), -1);
        QTEST(session.status(), "firstMatch");
        // The first pending row is taken back as the active item, so with no active item report
        // outline becomes active.
        list.restoreActiveFromPending();
        QTEST(list.active(), "activeAfter");
    }
};

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
