/*
 * Tests MonthListing, which turns a year and month into one text line per day, with optional
 * separator lines after each day that ends a week, and a label counting the days that have a list.
 * listing_data supplies the rows. listing builds each month with a fixed today and a lookup
 * lambda, then checks the line count, chosen lines, the count and label, the lookups made, and
 * where separators fall. countLabel checks the label formatting on its own.
 */
#include "core/lists/MonthListing.h"

#include <QTest>

using Spot = QPair<int, QString>; // line index (negative counts from the end) and its text
// Lets WeekStart serve as a QTest column type so that QFETCH can read it back.
Q_DECLARE_METATYPE(MonthListing::WeekStart)

class TestMonthListing : public QObject
{
    Q_OBJECT
private slots:
    void listing_data();
    void listing();
    void countLabel_data();
    void countLabel();
};

// Each row gives the month and options, the expected number of lines, a few spots to compare, and
// the label. Line counts are the days plus one separator per week-ending day inside the month.
void TestMonthListing::listing_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QList<int>>("daysWithList");
    QTest::addColumn<bool>("onlyDaysWithList");
    QTest::addColumn<bool>("weekLines");
    QTest::addColumn<MonthListing::WeekStart>("weekStart");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QList<Spot>>("spots");
    QTest::addColumn<QString>("label");

    const QString sep = MonthListing::separatorLine();
    const auto mon = MonthListing::WeekStart::Monday;
    const auto sun = MonthListing::WeekStart::Sunday;

    // 2024-2-1 is a Thursday; Sundays 4, 11, 18, 25 close the weeks.
    QTest::newRow("leap February has 29 days")
        << 2024 << 2 << QList<int>{} << false << true << mon << 29 + 4
        << QList<Spot>{{0, "1日(木)：---"}, {3, "4日(日)：---"}, {4, sep}, {-1, "29日(木)：---"}}
        << "EMPTY";
    // With weekLines false no separators appear, so 28 lines. Day 28 is the only listed day,
    // giving the singular label.
    QTest::newRow("plain February has 28 days")
        << 2026 << 2 << QList<int>{28} << false << false << mon << 28
        << QList<Spot>{{0, "1日(日)：---"}, {-1, "28日(土)：リストが存在します。"}} << "1 List";
    // 2026-5-31 is a Sunday.
    QTest::newRow("month ending on Sunday, Monday weeks")
        << 2026 << 5 << QList<int>{} << false << true << mon << 31 + 5
        << QList<Spot>{{-2, "31日(日)：---"}, {-1, sep}} << "EMPTY";
    // With Sunday weeks, weeks end on Saturdays 2, 9, 16, 23 and 30, which gives five separators
    // and 36 lines. Day 31, a Sunday, ends the listing with no separator after it.
    QTest::newRow("same month, Sunday weeks")
        << 2026 << 5 << QList<int>{} << false << true << sun << 31 + 5
        << QList<Spot>{{0, "1日(金)：---"}, {1, "2日(土)：---"}, {2, sep}, {-1, "31日(日)：---"}}
        << "EMPTY";
    // 2026-2-28 is a Saturday.
    QTest::newRow("month ending on Saturday, Sunday weeks")
        << 2026 << 2 << QList<int>{} << false << true << sun << 28 + 4
        << QList<Spot>{{-2, "28日(土)：---"}, {-1, sep}} << "EMPTY";
    // December 2026 starts on a Tuesday, so Sundays 6, 13, 20 and 27 add four separators. Day 5
    // sits at index 4, and day 13 at index 13 after the separator at 6. Only today's line carries
    // the marker.
    QTest::newRow("today without a list")
        << 2026 << 12 << QList<int>{5} << false << true << mon << 31 + 4
        << QList<Spot>{{4, "5日(土)：リストが存在します。"},
                       {13, "13日(日)：【TODAY】---"},
                       {14, sep}}
        << "1 List";
    // In only-days mode no separators appear even with weekLines on, so three lines remain. Today
    // keeps both its marker and the list text.
    QTest::newRow("only days with a list, today among them")
        << 2026 << 12 << QList<int>{5, 13, 31} << true << true << mon << 3
        << QList<Spot>{{0, "5日(土)：リストが存在します。"},
                       {1, "13日(日)：【TODAY】リストが存在します。"},
                       {2, "31日(木)：リストが存在します。"}}
        << "3 Lists";
    // Today, the 13th, has no list, so it is left out like any other day.
    QTest::newRow("only days with a list hides today without one")
        << 2026 << 12 << QList<int>{1} << true << false << mon << 1
        << QList<Spot>{{0, "1日(火)：リストが存在します。"}} << "1 List";
    // No line at all, yet every day of November is still looked up.
    QTest::newRow("only days with a list, none in the month")
        << 2026 << 11 << QList<int>{} << true << false << sun << 0 << QList<Spot>{} << "EMPTY";
    QTest::newRow("every day of a month has a list")
        << 2026 << 4 << QList<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}
        << true << false << mon << 30 << QList<Spot>{{-1, "30日(木)：リストが存在します。"}}
        << "30 Lists";
}

// Builds one month and compares it with the row. Spots with a negative index are counted back from
// the last line.
void TestMonthListing::listing()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QList<int>, daysWithList);
    QFETCH(bool, onlyDaysWithList);
    QFETCH(bool, weekLines);
    QFETCH(MonthListing::WeekStart, weekStart);
    QFETCH(int, lineCount);
    QFETCH(QList<Spot>, spots);
    QFETCH(QString, label);

    // Fixed so that only the December rows meet today's marker.
    const QDate today(2026, 12, 13);
    QList<QDate> asked;
    // Matches by day of month only and records each date asked for, in order.
    const auto hasList = [&](const QDate &date) {
        asked.append(date);
        return daysWithList.contains(date.day());
    };
    // The braced options are onlyDaysWithList, weekLines and weekStart, in that order.
    const MonthListing listing =
        MonthListing::build(year, month, today, hasList, {onlyDaysWithList, weekLines, weekStart});

    const QStringList lines = listing.lines();
    QCOMPARE(lines.size(), lineCount);
    for (const Spot &spot : spots)
        QCOMPARE(lines.at(spot.first < 0 ? lines.size() + spot.first : spot.first), spot.second);
    // Holds because every listed day in the rows exists in its month.
    QCOMPARE(listing.daysWithList(), int(daysWithList.size()));
    QCOMPARE(listing.countLabel(), label);
    // Every day of the month, and only those, is looked up once.
    QCOMPARE(asked.size(), QDate(year, month, 1).daysInMonth());
    QCOMPARE(asked.first(), QDate(year, month, 1));

    // A separator stands right after each day that ends a week and nowhere else.
    const QString weekEnd = weekStart == MonthListing::WeekStart::Monday ? "(日)" : "(土)";
    // Separator lines themselves are skipped. For each day line, a following separator must appear
    // exactly when the day ends a week, weekLines is on and only-days mode is off.
    for (int i = 0; i < lines.size(); ++i) {
        const bool closesWeek = lines.at(i).contains(weekEnd);
        const bool followedBySeparator =
            i + 1 < lines.size() && lines.at(i + 1) == MonthListing::separatorLine();
        if (lines.at(i) != MonthListing::separatorLine())
            QCOMPARE(followedBySeparator, closesWeek && weekLines && !onlyDaysWithList);
    }
}

void TestMonthListing::countLabel_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("label");
    QTest::newRow("none") << 0 << "EMPTY";
    QTest::newRow("one") << 1 << "1 List";
    QTest::newRow("two") << 2 << "2 Lists";
    QTest::newRow("twelve") << 12 << "12 Lists";
}

// Checks the static label for counts of 0, 1, 2 and 12: 0 gives EMPTY, 1 the singular form, and
// larger counts the plural.
void TestMonthListing::countLabel()
{
    QFETCH(int, days);
    QFETCH(QString, label);
    QCOMPARE(MonthListing::countLabel(days), label);
}

// No application object is made, since MonthListing needs none here.
QTEST_APPLESS_MAIN(TestMonthListing)
#include "tst_monthlisting.moc"
