/*
 * Tests the pure rules behind the print dialog's input boxes. It covers how text is read as a
 * number and written back, which characters each box takes while typing, and what text a box keeps
 * when focus leaves it. It also covers where Enter moves focus, which boxes are enabled, the paper
 * table, and the copies and margin adjustments made before printing. Each data-driven test pairs a
 * _data function that builds rows with a function that fetches one row and compares a single
 * call's result. No widgets are created, so the application-less test main is enough.
 */
#include "core/print/NumericText.h"
#include "core/print/PaperSizes.h"
#include "core/print/PrintBoxRules.h"
#include "core/print/PrintPreparation.h"
#include "core/print/PrintSettings.h"

#include <QTest>

#include <optional>

using Box = PrintBoxRules::Box;
using Enabling = PrintBoxRules::Enabling;

// These declarations let Box, optional<Box> and Enabling be used as QTest data columns and fetched
// with QFETCH; addColumn and QFETCH of these types need them.
Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(std::optional<Box>)
Q_DECLARE_METATYPE(Enabling)

class TestPrintInput : public QObject
{
    Q_OBJECT

private slots:
    void initialSettings();
    void numericValue_data();
    void numericValue();
    void decimalText_data();
    void decimalText();
    void roundHalfEven_data();
    void roundHalfEven();
    void typedCharacters_data();
    void typedCharacters();
    void textOnLeave_data();
    void textOnLeave();
    void enterTarget_data();
    void enterTarget();
    void enabling_data();
    void enabling();
    void paperSizes();
    void copiesForPrinting_data();
    void copiesForPrinting();
    void marginClamp_data();
    void marginClamp();
};

void TestPrintInput::initialSettings()
{
    // The date fields are stored as unpadded text, so 5 August 2008 gives year "2008", month "8"
    // and day "5", not "08" and "05".
    const PrintSettings settings = PrintSettings::initial("C:/lists/a.txt", QDate(2008, 8, 5));
    QCOMPARE(settings.title, QString("C:/lists/a.txt"));
    QCOMPARE(settings.year, QString("2008"));
    QCOMPARE(settings.month, QString("8"));
    QCOMPARE(settings.day, QString("5"));
    QCOMPARE(settings.freeText, QString());
    // The initial paper size is an index, not a paper code; forIndex maps it to the A4 entry.
    QCOMPARE(PaperSizes::forIndex(settings.paperSize)->name, QString("A4"));
    QCOMPARE(PrintSettings::lineSpacingLabels().at(settings.lineSpacing), QString("(なし)"));
    // Only the title, date and fixed strings boxes start enabled.
    QCOMPARE(PrintBoxRules::enabling(settings), (Enabling{true, true, false, true, false}));
}

// The rows describe a prefix reader: optional leading blanks, an optional sign, ASCII digits and
// at most one point. Reading stops at the first other character, and text with no readable number
// gives 0.
void TestPrintInput::numericValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("stops at a letter") << "12a3" << 12.0;
    QTest::newRow("negative") << "-1" << -1.0;
    QTest::newRow("plus sign") << "+5" << 5.0;
    // Fifteen significant digits survive the read, so this text is the same one decimalText
    // produces for 11000/3.
    QTest::newRow("fraction") << "3666.66666666667" << 3666.66666666667;
    QTest::newRow("fraction without integer part") << "-.5x" << -0.5;
    QTest::newRow("point without fraction") << "5." << 5.0;
    QTest::newRow("blanks before") << " \t12" << 12.0;
    QTest::newRow("blank inside ends it") << "1 2" << 1.0;
    // The letter e ends the number like any other letter, so "1e3" reads as 1 rather than 1000.
    QTest::newRow("no exponent") << "1e3" << 1.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    // Full-width digits are not counted as digits, so nothing is read and the value is 0.
    QTest::newRow("full-width digits") << "１２" << 0.0;
    // Four hundred nines lie far beyond a double's range, which is about 1.8e308. The reader
    // clamps to the largest finite double instead of giving infinity or failing.
    QTest::newRow("beyond range saturates")
        << QString(400, u'9') << std::numeric_limits<double>::max();
    QTest::newRow("beyond range negative")
        << "-" + QString(400, u'9') << -std::numeric_limits<double>::max();
    // A digit 401 places after the point underflows; the result is plain 0 rather than an error.
    QTest::newRow("too small for a double") << "0." + QString(400, u'0') + "1" << 0.0;
}

void TestPrintInput::numericValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(NumericText::value(text), value);
}

void TestPrintInput::decimalText_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");

    // Numbers are written with at most 15 significant digits and never in exponent form, and minus
    // zero is written as 0.
    QTest::newRow("whole") << 7.0 << "7";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative") << -1.0 << "-1";
    // 11000/3 is 3666.666…; 15 significant digits leave 4 before the point and 11 after it, and
    // the last one rounds up to 7.
    QTest::newRow("a third, 15 digits") << 11000.0 / 3 << "3666.66666666667";
    QTest::newRow("half") << 0.5 << "0.5";
    // 1e20 is written out as a 1 followed by 20 zeros, since exponent notation is never used.
    QTest::newRow("large, no exponent") << 1e20 << "100000000000000000000";
    // Rounding it to 15 digits would leave the range; it keeps its own digits instead.
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << "17976931348623157" + QString(292, u'0');
}

void TestPrintInput::decimalText()
{
    QFETCH(double, number);
    QFETCH(QString, text);
    QCOMPARE(NumericText::decimalText(number), text);
    // The text reads back as the number it shows.
    QCOMPARE(NumericText::normalised(text), text);
}

void TestPrintInput::roundHalfEven_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("rounded");

    // Ties go to the nearest even whole number; values off the tie round normally.
    QTest::newRow("half down to even") << 2.5 << 2.0;
    QTest::newRow("half up to even") << 3.5 << 4.0;
    QTest::newRow("below half") << 127.49 << 127.0;
    QTest::newRow("above half") << 127.51 << 128.0;
    // -0.5 ties between -1 and 0 and goes to the even 0; the result may be minus zero, which
    // compares equal to 0.
    QTest::newRow("negative half") << -0.5 << 0.0;
    QTest::newRow("negative one and a half") << -1.5 << -2.0;
    QTest::newRow("whole") << 4.0 << 4.0;
}

void TestPrintInput::roundHalfEven()
{
    QFETCH(double, number);
    QFETCH(double, rounded);
    QCOMPARE(NumericText::roundHalfEven(number), rounded);
}

void TestPrintInput::typedCharacters_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reaching");

    // Typed keys arrive as characters: Enter is carriage return (13) and backspace is 8.
    const QString enter(QChar(13));
    const QString backspace(QChar(8));
    // While typing, the letter is only dropped and the later 3 still arrives. Contrast the
    // textOnLeave row where the same pasted text is cut to "12".
    QTest::newRow("copies take digits only") << Box::Copies << "12a3"
                                             << "123";
    // Backspace must pass the digit filter so that editing still works, while Enter is kept out of
    // the box.
    QTest::newRow("digit box takes backspace, not Enter")
        << Box::TopMargin << "1" + backspace + enter + "2"
        << "1" + backspace + "2";
    // Number boxes take ASCII digits only, so sign, point and full-width digit are refused while
    // typing even though the reader would accept a sign and point.
    QTest::newRow("digit box refuses sign, point, full-width digit") << Box::SpareRows << "-.１5"
                                                                     << "5";
    // Year, like the other digit boxes, drops the full-width 2 and the letter, leaving "08".
    QTest::newRow("year") << Box::Year << "２0x8"
                          << "08";
    QTest::newRow("title takes all but Enter") << Box::Title << "a-1" + enter << "a-1";
    QTest::newRow("free text takes Enter") << Box::FreeText << "a" + enter + "b"
                                           << "a" + enter + "b";
    QTest::newRow("fixed strings take Enter") << Box::FixedStrings << enter << enter;
}

void TestPrintInput::typedCharacters()
{
    QFETCH(Box, box);
    QFETCH(QString, typed);
    QFETCH(QString, reaching);

    // Feeds the typed text one character at a time and keeps only what acceptsTyped allows, as a
    // key filter on the box would.
    QString reached;
    for (const QChar c : typed) {
        if (PrintBoxRules::acceptsTyped(box, c))
            reached += c;
    }
    QCOMPARE(reached, reaching);
}

void TestPrintInput::textOnLeave_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");

    // On leaving a number box, its text is replaced by the normalised number read from its start,
    // so "12a3" becomes "12".
    QTest::newRow("pasted copies") << Box::Copies << "12a3"
                                   << "12";
    // Empty, zero and negative copies all fall back to "1". A fraction such as 0.5 is above zero
    // and stays as written.
    QTest::newRow("empty copies") << Box::Copies << ""
                                  << "1";
    QTest::newRow("zero copies") << Box::Copies << "000"
                                 << "1";
    QTest::newRow("negative copies") << Box::Copies << "-3"
                                     << "1";
    QTest::newRow("fractional copies kept") << Box::Copies << "0.5"
                                            << "0.5";
    // An empty top margin reads as 0 and is written back as "0", not left empty.
    QTest::newRow("empty top margin") << Box::TopMargin << ""
                                      << "0";
    QTest::newRow("margin leading zeros") << Box::Margin << "0300"
                                          << "300";
    // Unlike copies, spare rows are not raised, so -1 survives once the trailing letter is
    // dropped.
    QTest::newRow("negative spare rows kept") << Box::SpareRows << "-1x"
                                              << "-1";
    // The day box is normalised the same way: the leading zero and the trailing non-digit go.
    QTest::newRow("day") << Box::Day << "08日"
                         << "8";
    // Text boxes are left exactly as typed, blanks and line breaks included.
    QTest::newRow("title unchanged") << Box::Title << " 007 "
                                     << " 007 ";
    QTest::newRow("free text unchanged") << Box::FreeText << "\r\n"
                                         << "\r\n";
}

void TestPrintInput::textOnLeave()
{
    QFETCH(Box, box);
    QFETCH(QString, text);
    QFETCH(QString, left);
    QCOMPARE(PrintBoxRules::textOnLeave(box, text), left);
}

void TestPrintInput::enterTarget_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<bool>("dateOn");
    QTest::addColumn<bool>("freeTextOn");
    QTest::addColumn<std::optional<Box>>("target");

    // Enter walks title, year, month, day, free text. The date boxes are skipped when the date is
    // off, and free text when it is off. An empty optional means focus stays where it is.
    QTest::newRow("title to year") << Box::Title << true << true << std::optional(Box::Year);
    QTest::newRow("title to free text without date")
        << Box::Title << false << true << std::optional(Box::FreeText);
    QTest::newRow("title nowhere") << Box::Title << false << false << std::optional<Box>();
    QTest::newRow("year to month") << Box::Year << true << false << std::optional(Box::Month);
    QTest::newRow("month to day") << Box::Month << true << false << std::optional(Box::Day);
    QTest::newRow("day to free text") << Box::Day << true << true << std::optional(Box::FreeText);
    QTest::newRow("day nowhere") << Box::Day << true << false << std::optional<Box>();
    // The margin boxes form their own chain: top margin, margin, copies. Copies and spare rows
    // have no next box.
    QTest::newRow("top margin to margin")
        << Box::TopMargin << true << false << std::optional(Box::Margin);
    QTest::newRow("margin to copies") << Box::Margin << true << false << std::optional(Box::Copies);
    QTest::newRow("copies stay") << Box::Copies << true << true << std::optional<Box>();
    QTest::newRow("spare rows stay") << Box::SpareRows << true << true << std::optional<Box>();
}

void TestPrintInput::enterTarget()
{
    QFETCH(Box, box);
    QFETCH(bool, dateOn);
    QFETCH(bool, freeTextOn);
    QFETCH(std::optional<Box>, target);

    // The rows vary only dateOn and freeTextOn; every other field keeps its default.
    PrintSettings settings;
    settings.dateOn = dateOn;
    settings.freeTextOn = freeTextOn;
    QCOMPARE(PrintBoxRules::enterTarget(box, settings), target);
}

void TestPrintInput::enabling_data()
{
    QTest::addColumn<bool>("titleOn");
    QTest::addColumn<bool>("dateOn");
    QTest::addColumn<bool>("freeTextOn");
    QTest::addColumn<bool>("fixedStringsOn");
    QTest::addColumn<Enabling>("enabled");

    // In these rows the first four entries follow the four switches. The fifth is false with
    // everything on and true in both rows where title, date and fixed strings are off.
    QTest::newRow("all on") << true << true << true << true
                            << Enabling{true, true, true, true, false};
    QTest::newRow("all off") << false << false << false << false
                             << Enabling{false, false, false, false, true};
    QTest::newRow("only free text")
        << false << false << true << false << Enabling{false, false, true, false, true};
}

void TestPrintInput::enabling()
{
    QFETCH(bool, titleOn);
    QFETCH(bool, dateOn);
    QFETCH(bool, freeTextOn);
    QFETCH(bool, fixedStringsOn);
    QFETCH(Enabling, enabled);

    PrintSettings settings;
    settings.titleOn = titleOn;
    settings.dateOn = dateOn;
    settings.freeTextOn = freeTextOn;
    settings.fixedStringsOn = fixedStringsOn;
    QCOMPARE(PrintBoxRules::enabling(settings), enabled);
}

void TestPrintInput::paperSizes()
{
    // The table's order is the index order. Code is the separate numeric code that forCode looks
    // up.
    struct Expected
    {
        int code;
        const char *name;
        double widthMm;
        double heightMm;
    };
    const Expected expected[] = {
        {8, "A3", 297, 420},
        {9, "A4", 210, 297},
        {11, "A5", 148, 210},
        // The Japanese B sizes, not the ISO ones.
        {12, "B4", 257, 364},
        {13, "B5", 182, 257},
    };
    // The table size must match paperSizeCount, so every index a setting may hold has an entry.
    QCOMPARE(PaperSizes::all().size(), qsizetype(std::size(expected)));
    QCOMPARE(PaperSizes::all().size(), PrintSettings::paperSizeCount);
    for (int index = 0; index < int(std::size(expected)); ++index) {
        const std::optional<PaperSizes::Paper> byIndex = PaperSizes::forIndex(index);
        QVERIFY(byIndex);
        QCOMPARE(byIndex->code, expected[index].code);
        QCOMPARE(byIndex->name, QString(expected[index].name));
        QCOMPARE(byIndex->widthMm, expected[index].widthMm);
        QCOMPARE(byIndex->heightMm, expected[index].heightMm);
        // forCode and forIndex must reach the same entry, so each code maps back to its position.
        QCOMPARE(PaperSizes::forCode(expected[index].code)->name, byIndex->name);
    }
    // Indexes outside 0..4, and a code between the listed ones such as 10, give an empty optional
    // rather than a default paper.
    QVERIFY(!PaperSizes::forIndex(-1));
    QVERIFY(!PaperSizes::forIndex(5));
    QVERIFY(!PaperSizes::forCode(10));
}

void TestPrintInput::copiesForPrinting_data()
{
    QTest::addColumn<QString>("copies");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("printerCopies");

    // withCopiesRaised normalises the copies text and raises anything below one to "1", but it
    // keeps fractions as shown text. printerCopies then rounds half to even and gives at least 1.
    QTest::newRow("loaded zero raised") << "0"
                                        << "1" << 1;
    QTest::newRow("negative raised") << "-2"
                                     << "1" << 1;
    QTest::newRow("pasted text normalised") << "03x"
                                            << "3" << 3;
    QTest::newRow("half to even, down") << "2.5"
                                        << "2.5" << 2;
    QTest::newRow("half to even, up") << "3.5"
                                      << "3.5" << 4;
    // 0.4 rounds to 0, yet the printer is still asked for one copy.
    QTest::newRow("below one half still prints once") << "0.4"
                                                      << "0.4" << 1;
    // The count handed to the printer is capped at 32767, the largest 16-bit signed value, while
    // the shown text keeps 100000.
    QTest::newRow("beyond the printer's count") << "100000"
                                                << "100000" << 32767;
}

void TestPrintInput::copiesForPrinting()
{
    QFETCH(QString, copies);
    QFETCH(QString, shown);
    QFETCH(int, printerCopies);

    PrintSettings settings;
    settings.copies = copies;
    // printerCopies is given the raised settings, so a "0" never reaches it.
    const PrintSettings raised = PrintPreparation::withCopiesRaised(settings);
    QCOMPARE(raised.copies, shown);
    QCOMPARE(PrintPreparation::printerCopies(raised), printerCopies);
}

void TestPrintInput::marginClamp_data()
{
    QTest::addColumn<double>("printableWidth");
    QTest::addColumn<QString>("margin");
    QTest::addColumn<QString>("clamped");

    // The margin is capped at a third of the printable width: 11000/3 is written through
    // decimalText as "3666.66666666667".
    QTest::newRow("cut to a third, fraction kept") << 11000.0 << "5000"
                                                   << "3666.66666666667";
    // That text reads back slightly above the true third, so it is clamped again and rewritten as
    // the same text. Repeated clamping is therefore stable.
    QTest::newRow("a third read back stays") << 11000.0 << "3666.66666666667"
                                             << "3666.66666666667";
    QTest::newRow("equal to a third kept") << 9000.0 << "3000"
                                           << "3000";
    // 3000.5 is above a third of 9000, so it drops to "3000", written without a fraction.
    QTest::newRow("just above a third") << 9000.0 << "3000.5"
                                        << "3000";
    // A margin within the limit is not rewritten, so its leading zero stays.
    QTest::newRow("narrower left as it stands") << 9000.0 << "0100"
                                                << "0100";
}

void TestPrintInput::marginClamp()
{
    QFETCH(double, printableWidth);
    QFETCH(QString, margin);
    QFETCH(QString, clamped);

    PrintSettings settings;
    settings.margin = margin;
    const PrintSettings result = PrintPreparation::withMarginClamped(settings, printableWidth);
    QCOMPARE(result.margin, clamped);
    // Comparing against the input with only the margin replaced checks that clamping touches no
    // other field.
    settings.margin = clamped;
    QCOMPARE(result, settings);
}

QTEST_APPLESS_MAIN(TestPrintInput)
#include "tst_printinput.moc"
