/*
 * Checks colorsFor against a table. Each fixed scheme, and Seasons on one sample date per season
 * or holiday, must give the seven listed colours in normal mode and three in compact mode.
 * describe turns each colour, or its absence, into text, so a failing QCOMPARE shows which control
 * differs. Further tests pin the season boundaries by date, show that only Seasons reads the date,
 * that no scheme changes nothing, and how a stored digit or a menu entry maps to a scheme.
 */
#include "core/appearance/ColorSchemes.h"
#include "core/menu/MenuName.h"

#include <QTest>

#include <array>

using namespace ColorSchemes;

namespace {

// Wraps a fixed value so that the table can mix fixed colours and desktop colours in the one
// SchemeColor type.
SchemeColor rgb(int r, int g, int b)
{
    return Rgb{r, g, b};
}

// These name desktop colours rather than values, so the expectations hold whatever palette the
// desktop uses.
const SchemeColor buttonFace = DesktopColor::ButtonFace;
const SchemeColor window = DesktopColor::WindowBackground;
const SchemeColor windowText = DesktopColor::WindowText;
const SchemeColor white = rgb(255, 255, 255);

QString describe(const std::optional<SchemeColor> &color)
{
    // An unset colour means the scheme leaves that control as it was; a compact set therefore
    // describes as four "unchanged" entries, for List1 and Text1 back and text.
    if (!color)
        return QStringLiteral("unchanged");
    if (const Rgb *c = std::get_if<Rgb>(&*color))
        return QStringLiteral("R%1 G%2 B%3").arg(c->r).arg(c->g).arg(c->b);
    switch (std::get<DesktopColor>(*color)) {
    case DesktopColor::ButtonFace:
        return QStringLiteral("button face");
    case DesktopColor::WindowBackground:
        return QStringLiteral("window background");
    case DesktopColor::WindowText:
        return QStringLiteral("window text");
    }
    // Reached only for a DesktopColor outside the three cases, and described as an empty string.
    return {};
}

QStringList describe(const ColorSet &set)
{
    // The order matches SchemeRow::normal, so entry i of the list names the same control as
    // normal[i].
    return {describe(set.windowBackground), describe(set.list1Background),
            describe(set.list1Text),        describe(set.text1Background),
            describe(set.text1Text),        describe(set.text2Background),
            describe(set.text2Text)};
}

// One expected result. The name becomes the data row's tag, and compact fills only the window and
// Text2 fields.
struct SchemeRow
{
    const char *name;
    Scheme scheme;
    QDate day; // picks the Seasons row; any day for the fixed schemes
    // window, List1 back, List1 text, Text1 back, Text1 text, Text2 back, Text2 text
    std::array<SchemeColor, 7> normal;
    // window, Text2 back, Text2 text
    std::array<SchemeColor, 3> compact;
};

// The named colours are locals read only on the first call, when the static list is built; later
// calls return the same list.
const QList<SchemeRow> &schemeRows()
{
    const SchemeColor grey192 = rgb(192, 192, 192);
    const SchemeColor grey128 = rgb(128, 128, 128);
    const SchemeColor grey64 = rgb(64, 64, 64);
    const SchemeColor brown = rgb(128, 64, 0);
    const SchemeColor green = rgb(0, 128, 0);
    const SchemeColor pink = rgb(255, 128, 255);
    const SchemeColor paleRose = rgb(255, 192, 255);
    const SchemeColor plum = rgb(225, 47, 217);
    const SchemeColor skyBlue = rgb(96, 147, 242);
    const SchemeColor paleBlue = rgb(142, 194, 242);
    const SchemeColor wheat = rgb(243, 211, 180);
    const SchemeColor rust = rgb(192, 64, 0);
    const SchemeColor red = rgb(255, 0, 0);
    // The fixed schemes ignore the date, as seasonsFollowTheDate shows for Sky, so any date serves
    // them.
    const QDate anyDay(2026, 7, 7);
    static const QList<SchemeRow> rows = {
        {"Normal",
         Scheme::Normal,
         anyDay,
         {buttonFace, window, windowText, window, windowText, buttonFace, windowText},
         {buttonFace, buttonFace, windowText}},
        {"Mechanical",
         Scheme::Mechanical,
         anyDay,
         {grey192, grey128, windowText, grey64, grey192, grey192, grey128},
         {grey128, grey64, grey192}},
        {"Chalkboard: brown frame, green when compact",
         Scheme::Chalkboard,
         anyDay,
         {brown, green, white, green, white, green, white},
         {green, green, white}},
        {"Peach",
         Scheme::Peach,
         anyDay,
         {pink, paleRose, plum, plum, paleRose, pink, paleRose},
         {paleRose, pink, plum}},
        {"Sky",
         Scheme::Sky,
         anyDay,
         {skyBlue, skyBlue, white, paleBlue, rgb(0, 0, 255), skyBlue, white},
         {skyBlue, skyBlue, white}},
        {"Seasons, spring",
         Scheme::Seasons,
         QDate(2026, 4, 10),
         {paleRose, paleRose, rgb(255, 0, 255), grey64, paleRose, pink, white},
         {paleRose, paleRose, pink}},
        {"Seasons, summer",
         Scheme::Seasons,
         QDate(2026, 7, 7),
         {skyBlue, white, skyBlue, grey64, grey192, white, skyBlue},
         {skyBlue, white, skyBlue}},
        {"Seasons, autumn",
         Scheme::Seasons,
         QDate(2026, 10, 10),
         {brown, wheat, rust, wheat, brown, brown, wheat},
         {brown, wheat, rust}},
        {"Seasons, New Year's Day: desktop text colour as background",
         Scheme::Seasons,
         QDate(2027, 1, 1),
         {rgb(224, 224, 224), white, red, grey64, rgb(224, 224, 224), windowText, white},
         {white, windowText, white}},
        {"Seasons, Christmas Day",
         Scheme::Seasons,
         QDate(2026, 12, 25),
         {green, white, red, red, white, green, white},
         {green, red, white}},
        {"Seasons, winter",
         Scheme::Seasons,
         QDate(2026, 2, 14),
         {white, white, grey128, white, grey128, grey192, white},
         {white, grey192, white}},
    };
    return rows;
}

} // namespace

// Lets Season be a column type in season_data.
Q_DECLARE_METATYPE(Season)

class TestColorSchemes : public QObject
{
    Q_OBJECT

private slots:
    void colours_data();
    void colours();
    void season_data();
    void season();
    void seasonsFollowTheDate();
    void withoutSchemeNothingChanges();
    void schemeFromStoredDigitAndEntry();
};

void TestColorSchemes::colours_data()
{
    QTest::addColumn<int>("row");
    // Each data row carries only its index into schemeRows; colours() fetches the full expectation
    // by that index.
    for (int i = 0; i < schemeRows().size(); ++i)
        QTest::newRow(schemeRows().at(i).name) << i;
}

void TestColorSchemes::colours()
{
    QFETCH(int, row);
    const SchemeRow &expected = schemeRows().at(row);

    // In normal mode every one of the seven fields must be set to its listed colour.
    ColorSet normal;
    normal.windowBackground = expected.normal[0];
    normal.list1Background = expected.normal[1];
    normal.list1Text = expected.normal[2];
    normal.text1Background = expected.normal[3];
    normal.text1Text = expected.normal[4];
    normal.text2Background = expected.normal[5];
    normal.text2Text = expected.normal[6];
    QCOMPARE(describe(colorsFor(expected.scheme, expected.day, false)), describe(normal));

    // Compact mode leaves List1 and Text1 as they are.
    ColorSet compact;
    compact.windowBackground = expected.compact[0];
    compact.text2Background = expected.compact[1];
    compact.text2Text = expected.compact[2];
    QCOMPARE(describe(colorsFor(expected.scheme, expected.day, true)), describe(compact));
}

void TestColorSchemes::season_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<Season>("expected");

    // Rows sit on both sides of each boundary. 1 January is NewYearsDay but 2 January is Winter;
    // 24 and 26 December are Winter around ChristmasDay; and 29 February of a leap year stays
    // Winter before spring starts on 1 March.
    QTest::newRow("1 January") << QDate(2026, 1, 1) << Season::NewYearsDay;
    QTest::newRow("2 January") << QDate(2026, 1, 2) << Season::Winter;
    QTest::newRow("29 February") << QDate(2028, 2, 29) << Season::Winter;
    QTest::newRow("1 March") << QDate(2026, 3, 1) << Season::Spring;
    QTest::newRow("31 May") << QDate(2026, 5, 31) << Season::Spring;
    QTest::newRow("1 June") << QDate(2026, 6, 1) << Season::Summer;
    QTest::newRow("31 August") << QDate(2026, 8, 31) << Season::Summer;
    QTest::newRow("1 September") << QDate(2026, 9, 1) << Season::Autumn;
    QTest::newRow("30 November") << QDate(2026, 11, 30) << Season::Autumn;
    QTest::newRow("1 December") << QDate(2026, 12, 1) << Season::Winter;
    QTest::newRow("24 December") << QDate(2026, 12, 24) << Season::Winter;
    QTest::newRow("25 December") << QDate(2026, 12, 25) << Season::ChristmasDay;
    QTest::newRow("26 December") << QDate(2026, 12, 26) << Season::Winter;
    QTest::newRow("31 December") << QDate(2026, 12, 31) << Season::Winter;
}

void TestColorSchemes::season()
{
    QFETCH(QDate, date);
    QFETCH(Season, expected);
    QCOMPARE(seasonOn(date), expected);
}

void TestColorSchemes::seasonsFollowTheDate()
{
    // The fixed schemes ignore the date; Seasons reads it each time it is applied.
    const QDate christmas(2026, 12, 25);
    const QDate boxingDay(2026, 12, 26);
    // The two dates are a day apart but fall in different Seasons rows, so only a date-blind
    // scheme can give equal results.
    QCOMPARE(describe(colorsFor(Scheme::Sky, christmas, false)),
             describe(colorsFor(Scheme::Sky, boxingDay, false)));
    // In compact mode Christmas gives green, red and white, and 26 December (winter) gives white,
    // grey 192 and white.
    QVERIFY(describe(colorsFor(Scheme::Seasons, christmas, true)) !=
            describe(colorsFor(Scheme::Seasons, boxingDay, true)));
}

void TestColorSchemes::withoutSchemeNothingChanges()
{
    // ColorSet{} has every field unset, so with no scheme no colour may change, in either mode.
    for (const bool compact : {false, true})
        QCOMPARE(colorsFor(std::nullopt, QDate(2026, 1, 1), compact), ColorSet{});
}

void TestColorSchemes::schemeFromStoredDigitAndEntry()
{
    // Digits 1 and 6 are the first and last schemes; 0 and 7 fall just outside.
    QCOMPARE(schemeForDigit(1), std::optional(Scheme::Normal));
    QCOMPARE(schemeForDigit(6), std::optional(Scheme::Seasons));
    // A digit outside the six leaves the designed colours.
    QCOMPARE(schemeForDigit(0), std::nullopt);
    QCOMPARE(schemeForDigit(7), std::nullopt);
    QCOMPARE(schemeForEntry(MenuName::ccchalkboard), std::optional(Scheme::Chalkboard));
    QCOMPARE(schemeForEntry(MenuName::ccseasons), std::optional(Scheme::Seasons));
    // Entry lookup goes by the MenuName constants; a scheme's English name is no entry.
    QCOMPARE(schemeForEntry(QStringLiteral("Chalkboard")), std::nullopt);
}

// The tests run without an application object.
QTEST_APPLESS_MAIN(TestColorSchemes)
#include "tst_colorschemes.moc"
