/*
 * Checks PageComposition's layout by composing onto a fake PrintSurface whose metrics are simple
 * multiples of the font size, so that every expected coordinate can be worked out by hand.
 * RecordingSurface turns each drawText and drawLine call into a string carrying the font size in
 * force, and keeps the grey level beside it. compose() returns those strings in drawing order, and
 * each test compares them with a literal list. Settings start from PrintSettings::initial or
 * rowsOnly and are changed per case; one case goes through PrintPreparation::withMarginClamped
 * first, and dateText is checked on its own. Coordinates are in twips, and y grows down the page
 * as rows are added.
 */
#include "core/print/PageComposition.h"
#include "core/print/PrintPreparation.h"
#include "core/print/PrintSettings.h"
#include "core/print/PrintSurface.h"

#include <QTest>

namespace {

// A surface with simple metrics: every character is 10 twips wide per point of font size, a line
// is 20 twips high per point. It records what is drawn, one text per drawing.
class RecordingSurface : public PrintSurface
{
public:
    // One drawing with the surface state at the moment it was made. A greyLevel of -1 means
    // setGreyLevel had not yet been called, so greyLevel() would catch a drawing made before the
    // level is set.
    struct Drawing
    {
        QString description;
        int fontSize = 0;
        int greyLevel = -1;
    };

    // Only the width varies between tests; the printable height is always 15000.
    explicit RecordingSurface(double width) : m_width(width) {}

    QSizeF printableSize() const override { return {m_width, 15000}; }
    void setFontSize(int points) override { m_fontSize = points; }
    void setGreyLevel(int level) override { m_greyLevel = level; }
    // For example, "2008年8月15日" is 10 UTF-16 units, so at 9 points it is 10 × 9 × 10 = 900 twips
    // wide.
    double textWidth(const QString &text) const override { return 10.0 * m_fontSize * text.size(); }
    double lineHeight() const override { return 20.0 * m_fontSize; }
    void drawText(double x, double y, const QString &text) override
    {
        // Coordinates are printed in their shortest form, so 4810.0 reads "4810" while a clamped
        // margin keeps all its digits.
        record(QStringLiteral("%1,%2 %3pt %4").arg(number(x), number(y)).arg(m_fontSize).arg(text));
    }
    void drawLine(double x1, double y1, double x2, double y2) override
    {
        record(
            QStringLiteral("line %1,%2 %3,%4").arg(number(x1), number(y1), number(x2), number(y2)));
    }

    // Public so that tests can read fontSize and greyLevel beside each description.
    QList<Drawing> drawings;

    QStringList descriptions() const
    {
        QStringList result;
        for (const Drawing &drawing : drawings)
            result.append(drawing.description);
        return result;
    }

private:
    static QString number(double value)
    {
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    }
    void record(const QString &description)
    {
        drawings.append({description, m_fontSize, m_greyLevel});
    }

    double m_width;
    int m_fontSize = 0;
    int m_greyLevel = -1;
};

// A fresh surface per call, so no font size or grey level carries over from an earlier
// composition.
QStringList compose(const PrintSettings &settings, const QStringList &items, double width)
{
    RecordingSurface surface(width);
    PageComposition::compose(surface, settings, items);
    return surface.descriptions();
}

// No header, top margin 0: the rows start at 400, or 450 when rules are on.
PrintSettings rowsOnly()
{
    PrintSettings settings;
    settings.titleOn = false;
    settings.dateOn = false;
    settings.topMargin = "0";
    // Two fixed lines, split at CR LF, drawn under every row wherever fixedStringsOn is set.
    settings.fixedStrings = "F1\r\nF2";
    return settings;
}

} // namespace

class TestPageComposition : public QObject
{
    Q_OBJECT

private slots:
    void initialSettingsPage();
    void headerLayouts_data();
    void headerLayouts();
    void freeTextLines_data();
    void freeTextLines();
    void rows_data();
    void rows();
    void rowCountLimit();
    void rowsStopAtTheVisibleBottom_data();
    void rowsStopAtTheVisibleBottom();
    void characterSizes_data();
    void characterSizes();
    void greyLevel_data();
    void greyLevel();
    void clampedMarginOnThePage();
    void dateText_data();
    void dateText();
};

void TestPageComposition::initialSettingsPage()
{
    const PrintSettings settings = PrintSettings::initial("yotei.txt", QDate(2008, 8, 15));
    const QString timeRange = "　　　時　　　分　～　　　　時　　　分";
    // Worked through: the date is 900 wide, so its left edge is 11000 − 100 − 900 = 10000. The
    // title is 9 characters at 19 points, 1710 wide, so it starts at (11000 − 1710) / 2 = 4645. It
    // sits at 300 plus the date's 180 line height, which is 480.
    const QStringList expected = {
        // The date's right edge 100 twips in from the right; the title centred below it.
        "10000,300 9pt 2008年8月15日",
        "4645,480 19pt yotei.txt",
        "line 0,1260 11000,1260",
        "200,1310 13pt □a",
        "400,1620 10pt " + timeRange,
        "400,1870 10pt ",
        "400,2120 10pt 備考：",
        "line 0,2420 11000,2420",
        "200,2470 13pt □b",
        "400,2780 10pt " + timeRange,
        "400,3030 10pt ",
        "400,3280 10pt 備考：",
        "line 0,3580 11000,3580",
        "200,3630 13pt □c",
        "400,3940 10pt " + timeRange,
        "400,4190 10pt ",
        "400,4440 10pt 備考：",
        "line 0,4740 11000,4740",
    };
    // Each item under the initial settings gives a checked row, the time range, an empty fixed
    // line, 備考 and a rule.
    QCOMPARE(compose(settings, {"a", "b", "c"}, 11000), expected);
}

void TestPageComposition::headerLayouts_data()
{
    QTest::addColumn<bool>("titleOn");
    QTest::addColumn<bool>("dateOn");
    QTest::addColumn<bool>("freeTextOn");
    QTest::addColumn<QStringList>("expected");

    // Page 10000 wide, margin 300. Widths: title 380, date 900, free text lines 220 and 1320.
    // Line heights: title 380, date 180, free text 220, row 260.
    QTest::newRow("title, date, free text")
        << true << true << true
        << QStringList{"4810,300 19pt T1",        "4550,680 9pt 2008年8月15日",
                       "400,910 11pt ab",         "400,1130 11pt wxyzwxyzwxyz",
                       "line 300,1750 9700,1750", "500,1800 13pt r",
                       "line 300,2160 9700,2160"};
    // With no free text the date's right edge lies 100 inside the right margin: 10000 − 300 − 100
    // − 900 = 8700. The title moves down to 480, below the date's line.
    QTest::newRow("title, date") << true << true << false
                                 << QStringList{"8700,300 9pt 2008年8月15日", "4810,480 19pt T1",
                                                "line 300,1260 9700,1260", "500,1310 13pt r",
                                                "line 300,1670 9700,1670"};
    // The block is centred on its widest line, measured before the first line is printed.
    QTest::newRow("title, free text")
        << true << false << true
        << QStringList{"4810,300 19pt T1",        "4340,730 11pt ab", "4340,950 11pt wxyzwxyzwxyz",
                       "line 300,1570 9700,1570", "500,1620 13pt r",  "line 300,1980 9700,1980"};
    QTest::newRow("title") << true << false << false
                           << QStringList{"4810,300 19pt T1", "line 300,1080 9700,1080",
                                          "500,1130 13pt r", "line 300,1490 9700,1490"};
    // The date ends under the right end of the widest free text line.
    QTest::newRow("date, free text")
        << false << true << true
        << QStringList{"400,300 11pt ab",           "400,520 11pt wxyzwxyzwxyz",
                       "820,740 9pt 2008年8月15日", "line 300,1320 9700,1320",
                       "500,1370 13pt r",           "line 300,1730 9700,1730"};
    QTest::newRow("date") << false << true << false
                          << QStringList{"8700,300 9pt 2008年8月15日", "line 300,880 9700,880",
                                         "500,930 13pt r", "line 300,1290 9700,1290"};
    QTest::newRow("free text") << false << false << true
                               << QStringList{"400,300 11pt ab", "400,520 11pt wxyzwxyzwxyz",
                                              "line 300,1140 9700,1140", "500,1190 13pt r",
                                              "line 300,1550 9700,1550"};
    // No header rule, but the rows still leave its 50 twips.
    QTest::newRow("nothing") << false << false << false
                             << QStringList{"500,750 13pt r", "line 300,1110 9700,1110"};
}

void TestPageComposition::headerLayouts()
{
    QFETCH(bool, titleOn);
    QFETCH(bool, dateOn);
    QFETCH(bool, freeTextOn);
    QFETCH(QStringList, expected);

    // Check column and fixed strings are off, so each row draws only "r" at the margin plus 200,
    // followed by a rule.
    PrintSettings settings = PrintSettings::initial("T1", QDate(2008, 8, 15));
    settings.titleOn = titleOn;
    settings.dateOn = dateOn;
    settings.freeTextOn = freeTextOn;
    settings.freeText = "ab\r\nwxyzwxyzwxyz";
    settings.margin = "300";
    settings.checkColumnOn = false;
    settings.fixedStringsOn = false;
    QCOMPARE(compose(settings, {"r"}, 10000), expected);
}

void TestPageComposition::freeTextLines_data()
{
    QTest::addColumn<QString>("freeText");
    QTest::addColumn<QStringList>("expected");

    // Even an empty text takes one line, drawn at the free text's 11-point size.
    QTest::newRow("empty text prints one empty line") << "" << QStringList{"100,0 11pt "};
    QTest::newRow("closing CR LF prints an empty last line")
        << "x\r\n"
        << QStringList{"100,0 11pt x", "100,220 11pt "};
    // Only CR LF splits the text, so "x\ny" reaches the surface as one string.
    QTest::newRow("lone LF does not break the line") << "x\ny" << QStringList{"100,0 11pt x\ny"};
}

void TestPageComposition::freeTextLines()
{
    QFETCH(QString, freeText);
    QFETCH(QStringList, expected);

    // With rules off and no header, the free text starts at y 0, and the margin left by rowsOnly
    // puts it at x 100.
    PrintSettings settings = rowsOnly();
    settings.freeTextOn = true;
    settings.freeText = freeText;
    settings.rulesOn = false;
    // No items, so the free text lines are all that is drawn.
    QCOMPARE(compose(settings, {}, 10000), expected);
}

void TestPageComposition::rows_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("spareRows");
    QTest::addColumn<bool>("checkColumnOn");
    QTest::addColumn<bool>("fixedStringsOn");
    QTest::addColumn<bool>("rulesOn");
    QTest::addColumn<int>("lineSpacing");
    QTest::addColumn<QStringList>("expected");

    // Without fixed strings or rules a row steps 260 for its text and 200 after it.
    QTest::newRow("spare rows with check column")
        << QStringList{"a"} << "2" << true << false << false << 0
        << QStringList{"200,400 13pt □a", "200,860 13pt □", "200,1320 13pt □"};
    QTest::newRow("spare rows without check column keep fixed strings and rules")
        << QStringList{"a"} << "1" << false << true << true << 0
        << QStringList{"200,450 13pt a",         "400,760 10pt F1",       "400,1010 10pt F2",
                       "line 0,1310 10000,1310", "200,1360 13pt  ",       "400,1670 10pt F1",
                       "400,1920 10pt F2",       "line 0,2220 10000,2220"};
    // Three items with −1 spare rows leave two rows; the last item is dropped.
    QTest::newRow("negative spare rows drop the last items")
        << QStringList{"a", "b", "c"} << "-1" << true << false << false << 0
        << QStringList{"200,400 13pt □a", "200,860 13pt □b"};
    QTest::newRow("more negative spare rows than items")
        << QStringList{"a", "b"} << "-5" << true << false << false << 0 << QStringList{};
    // The single item plus 1.5 spare rows makes 2.5, and the expected result is two rows.
    QTest::newRow("row count rounded half to even")
        << QStringList{"a"} << "1.5" << true << false << false << 0
        << QStringList{"200,400 13pt □a", "200,860 13pt □"};
    // Spaces, including the full-width one, are neither trimmed nor replaced.
    QTest::newRow("item texts as they stand")
        << QStringList{"10時5分\u3000 x "} << "0" << false << false << false << 0
        << QStringList{"200,400 13pt 10時5分\u3000 x "};
    // The distance between row tops goes 460, 660, 1060 and 1460 for lineSpacing 0 to 3.
    QTest::newRow("line spacing 1行") << QStringList{"a", "b"} << "0" << true << false << false << 1
                                      << QStringList{"200,400 13pt □a", "200,1060 13pt □b"};
    QTest::newRow("line spacing 3行") << QStringList{"a", "b"} << "0" << true << false << false << 2
                                      << QStringList{"200,400 13pt □a", "200,1460 13pt □b"};
    QTest::newRow("line spacing 5行") << QStringList{"a", "b"} << "0" << true << false << false << 3
                                      << QStringList{"200,400 13pt □a", "200,1860 13pt □b"};
    // With fixed strings the next row begins at 1360, just as the fixed lines require, whatever
    // lineSpacing says.
    QTest::newRow("line spacing ignored with fixed strings")
        << QStringList{"a", "b"} << "0" << true << true << false << 3
        << QStringList{"200,400 13pt □a",  "400,710 10pt F1",  "400,960 10pt F2",
                       "200,1360 13pt □b", "400,1670 10pt F1", "400,1920 10pt F2"};
}

void TestPageComposition::rows()
{
    QFETCH(QStringList, items);
    QFETCH(QString, spareRows);
    QFETCH(bool, checkColumnOn);
    QFETCH(bool, fixedStringsOn);
    QFETCH(bool, rulesOn);
    QFETCH(int, lineSpacing);
    QFETCH(QStringList, expected);

    PrintSettings settings = rowsOnly();
    settings.spareRows = spareRows;
    settings.checkColumnOn = checkColumnOn;
    settings.fixedStringsOn = fixedStringsOn;
    settings.rulesOn = rulesOn;
    settings.lineSpacing = lineSpacing;
    QCOMPARE(compose(settings, items, 10000), expected);
}

void TestPageComposition::rowCountLimit()
{
    PrintSettings settings = rowsOnly();
    settings.fixedStringsOn = false;
    settings.rulesOn = false;
    // Four hundred nines lie far beyond any integer; the row count must stop at maxRows rather
    // than overflow.
    settings.spareRows = QString(400, u'9');
    const QStringList drawn = compose(settings, {"a"}, 10000);
    QCOMPARE(drawn.size(), PageComposition::maxRows);
    // The last spare row is drawn at 400 plus 460 for each row before it.
    QCOMPARE(drawn.last(),
             QString("200,%1 13pt □").arg(400 + 460 * (PageComposition::maxRows - 1)));
}

// A surface whose paper ends: a row that begins below it is neither measured nor drawn, and what
// is drawn above it is what a surface without an end gets there.
void TestPageComposition::rowsStopAtTheVisibleBottom_data()
{
    QTest::addColumn<double>("bottom");
    QTest::addColumn<bool>("fixedStringsOn");
    QTest::addColumn<int>("rows");
    // Without fixed strings a row is 460 twips from 400 on; with them and rules 910 from 450.
    QTest::newRow("above the first row") << 399.0 << false << 0;
    QTest::newRow("at the first row's top") << 400.0 << false << 1;
    // Rows begin at 400, 860 and 1320, so a bottom of 1000 keeps two of them.
    QTest::newRow("inside the second row") << 1000.0 << false << 2;
    // Tops are at 400 + 460k up to 15000, so k runs from 0 to 31, which makes 32 rows.
    QTest::newRow("page of 15000 twips") << 15000.0 << false << 32;
    // Tops are at 450, 1360 and 2270, then 3180, so a bottom of 2500 keeps three rows.
    QTest::newRow("fixed strings and rules, inside the third row") << 2500.0 << true << 3;
}

void TestPageComposition::rowsStopAtTheVisibleBottom()
{
    QFETCH(double, bottom);
    QFETCH(bool, fixedStringsOn);
    QFETCH(int, rows);

    class PaperSurface : public RecordingSurface
    {
    public:
        PaperSurface(double width, double bottom) : RecordingSurface(width), m_bottom(bottom) {}
        double visibleBottom() const override { return m_bottom; }
        // Counts font changes, so the test can show that rows below the bottom are never measured.
        void setFontSize(int points) override
        {
            RecordingSurface::setFontSize(points);
            ++fontChanges;
        }
        int fontChanges = 0;

    private:
        double m_bottom;
    };

    PrintSettings settings = rowsOnly();
    settings.fixedStringsOn = fixedStringsOn;
    settings.rulesOn = fixedStringsOn;
    QStringList items;
    // Far more items than fit on any page, so the bottom and not the list decides where drawing
    // stops.
    for (int i = 0; i < 5000; ++i)
        items.append(QString::number(i));
    PaperSurface paper(10000, bottom);
    PageComposition::compose(paper, settings, items);
    // The same settings on a surface with no paper end give the reference drawings.
    const QStringList unbounded = compose(settings, items, 10000);

    // Per row: the item, and either nothing more or two fixed lines and a rule.
    const int perRow = fixedStringsOn ? 4 : 1;
    // The bounded drawings must be exactly the first rows of the unbounded ones, with nothing
    // partial after them.
    QCOMPARE(paper.descriptions(), unbounded.first(rows * perRow));
    // One font change per drawn row without fixed strings and three with them; any more would mean
    // a row past the bottom was prepared.
    QCOMPARE(paper.fontChanges, rows * (fixedStringsOn ? 3 : 1));
}

void TestPageComposition::characterSizes_data()
{
    QTest::addColumn<PrintSettings::CharacterSize>("size");
    QTest::addColumn<QList<int>>("fontSizes");

    // Title, date, free text, row, fixed strings.
    QTest::newRow("小") << PrintSettings::CharacterSize::Small << QList<int>{17, 7, 9, 11, 8};
    QTest::newRow("中") << PrintSettings::CharacterSize::Medium << QList<int>{19, 9, 11, 13, 10};
    QTest::newRow("大") << PrintSettings::CharacterSize::Large << QList<int>{23, 13, 15, 17, 14};
}

void TestPageComposition::characterSizes()
{
    QFETCH(PrintSettings::CharacterSize, size);
    QFETCH(QList<int>, fontSizes);

    PrintSettings settings = PrintSettings::initial("t", QDate(2008, 8, 15));
    settings.freeTextOn = true;
    settings.freeText = "f";
    settings.fixedStrings = "x";
    settings.rulesOn = false;
    settings.characterSize = size;
    RecordingSurface surface(10000);
    PageComposition::compose(surface, settings, {"a"});

    QList<int> drawnSizes;
    for (const RecordingSurface::Drawing &drawing : surface.drawings)
        drawnSizes.append(drawing.fontSize);
    QCOMPARE(drawnSizes, fontSizes);
}

void TestPageComposition::greyLevel_data()
{
    QTest::addColumn<int>("blackDensity");
    QTest::addColumn<int>("greyLevel");

    // The expected level is 255 minus the black density: 128 gives 127.
    QTest::newRow("black") << 255 << 0;
    QTest::newRow("grey") << 128 << 127;
    QTest::newRow("white") << 0 << 255;
}

void TestPageComposition::greyLevel()
{
    QFETCH(int, blackDensity);
    QFETCH(int, greyLevel);

    PrintSettings settings = PrintSettings::initial("t", QDate(2008, 8, 15));
    settings.blackDensity = blackDensity;
    RecordingSurface surface(10000);
    PageComposition::compose(surface, settings, {"a"});
    // Without this check an empty drawing list would pass the loop below without testing anything.
    QVERIFY(!surface.drawings.isEmpty());
    for (const RecordingSurface::Drawing &drawing : surface.drawings)
        QCOMPARE(drawing.greyLevel, greyLevel);
}

void TestPageComposition::clampedMarginOnThePage()
{
    PrintSettings settings = rowsOnly();
    settings.margin = "5000";
    settings.fixedStrings = "F";
    settings = PrintPreparation::withMarginClamped(settings, 11000);
    // The 5000 margin is cut to a third of the 11000 width and kept as text with 15 significant
    // digits.
    QCOMPARE(settings.margin, QString("3666.66666666667"));
    const QStringList expected = {
        "3866.66666666667,450 13pt □a",
        "4066.66666666667,760 10pt F",
        "line 3666.66666666667,1060 7333.33333333333,1060",
    };
    QCOMPARE(compose(settings, {"a"}, 11000), expected);
}

void TestPageComposition::dateText_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("text");

    QTest::newRow("today") << "2008"
                           << "8"
                           << "15"
                           << "2008年8月15日";
    // Leading zeros drop out, an empty box counts as 0, and digits are read up to the first other
    // character.
    QTest::newRow("boxes as typed or pasted") << "02008"
                                              << ""
                                              << "3x"
                                              << "2008年0月3日";
    QTest::newRow("not checked against the calendar") << "2008"
                                                      << "13"
                                                      << "40"
                                                      << "2008年13月40日";
}

void TestPageComposition::dateText()
{
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, text);

    PrintSettings settings;
    settings.year = year;
    settings.month = month;
    settings.day = day;
    QCOMPARE(PageComposition::dateText(settings), text);
}

// The fake surface needs no application object, so the test runs without one.
QTEST_APPLESS_MAIN(TestPageComposition)
#include "tst_pagecomposition.moc"
