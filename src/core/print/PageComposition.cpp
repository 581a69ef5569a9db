/*
 * Draws the printed checklist on a PrintSurface from the settings and the item texts. Base font
 * sizes are shifted by the character size. A header is drawn in one of seven layouts, chosen by
 * which of title, date and free text are on, followed by a gap and an optional rule. Then come the
 * item rows and the spare rows, each with its check box, fixed strings or line spacing, and a rule
 * or a gap. One Pen holds the position that every drawing step reads and moves, so the steps must
 * run in the order written: each new line starts where the last one left the pen.
 */
#include "core/print/PageComposition.h"

#include "core/print/NumericText.h"

#include <algorithm>

namespace {

using CharacterSize = PrintSettings::CharacterSize;

// Points added to every base font size. Small turns the title's 19 into 17 and the rows' 13 into
// 11; Large makes them 23 and 17. An enum value outside the three gets 0.
int sizeOffset(CharacterSize size)
{
    switch (size) {
    case CharacterSize::Small:
        return -2;
    case CharacterSize::Medium:
        return 0;
    case CharacterSize::Large:
        return 4;
    }
    return 0;
}

// Extra gap below a row while the fixed strings are off, by line spacing index. Index 2 gives 600
// twips; an index outside 0 to 3 gives none.
double lineSpacingTwips(int index)
{
    static constexpr double steps[PrintSettings::lineSpacingCount] = {0, 200, 600, 1000};
    if (index < 0 || index >= PrintSettings::lineSpacingCount)
        return 0;
    return steps[index];
}

// Lines end at CR LF only; an empty text is one empty line and a closing CR LF leaves an empty
// last line.
QStringList cutIntoLines(const QString &text)
{
    return text.split(QStringLiteral("\r\n"));
}

// Item count plus the spare rows value, rounded half to even and held within 0 to maxRows. For
// example, 5 items with "2.5" spare rows give 7.5, rounded to 8. Two items with "0.5" give 2.5,
// rounded to 2. A value of "-10" gives 0.
int rowCount(qsizetype itemCount, const QString &spareRows)
{
    const double rows =
        NumericText::roundHalfEven(double(itemCount) + NumericText::value(spareRows));
    return int(std::clamp(rows, 0.0, double(PageComposition::maxRows)));
}

// The current position on the surface, as the drawing steps move it.
class Pen
{
public:
    explicit Pen(PrintSurface &surface) : m_surface(surface) {}

    double x = 0;
    double y = 0;

    void setFontSize(int points) { m_surface.setFontSize(points); }
    double width(const QString &text) const { return m_surface.textWidth(text); }

    // Leaves the text on the line at the position and goes to the start of the next line.
    void printLine(const QString &text)
    {
        m_surface.drawText(x, y, text);
        x = 0;
        y += m_surface.lineHeight();
    }

    void ruleAcross(double margin, double pageWidth)
    {
        m_surface.drawLine(margin, y, pageWidth - margin, y);
    }

private:
    PrintSurface &m_surface;
};

} // namespace

namespace PageComposition {

QString dateText(const PrintSettings &settings)
{
    return NumericText::normalised(settings.year) + QStringLiteral("年") +
           NumericText::normalised(settings.month) + QStringLiteral("月") +
           NumericText::normalised(settings.day) + QStringLiteral("日");
}

void compose(PrintSurface &surface, const PrintSettings &settings, const ItemTexts &items)
{
    const double pageWidth = surface.printableSize().width();
    const double margin = NumericText::value(settings.margin);
    const int offset = sizeOffset(settings.characterSize);
    const int titleSize = 19 + offset;
    const int dateSize = 9 + offset;
    const int freeTextSize = 11 + offset;
    const int rowSize = 13 + offset;
    const int fixedSize = 10 + offset;
    const QString date = dateText(settings);
    const QStringList freeLines = cutIntoLines(settings.freeText);

    // The surface takes a grey level where 0 is black, so the density is inverted: 255 gives 0 and
    // 200 gives 55. A density outside 0 to 255 is clamped first, so 300 also prints black.
    surface.setGreyLevel(PrintSettings::maxBlackDensity -
                         std::clamp(settings.blackDensity, 0, PrintSettings::maxBlackDensity));

    Pen pen(surface);
    pen.y = NumericText::value(settings.topMargin);

    // Centres on the whole printable width, not between the margins. With a width of 11000, a text
    // 2000 wide starts at 4500.
    const auto printCentred = [&](const QString &text) {
        pen.x = pageWidth / 2 - pen.width(text) / 2;
        pen.printLine(text);
    };
    const auto printTitle = [&] {
        pen.setFontSize(titleSize);
        printCentred(settings.title);
    };
    // Right edge 100 twips plus the margin in from the right side.
    const auto printDateRight = [&] {
        pen.setFontSize(dateSize);
        // With a width of 11000, a date 1500 wide and a margin of 300, the date starts at 9100.
        pen.x = pageWidth - pen.width(date) - 100 - margin;
        pen.printLine(date);
    };
    const auto printFreeTextAtMargin = [&] {
        pen.setFontSize(freeTextSize);
        for (const QString &line : freeLines) {
            pen.x = 100 + margin;
            pen.printLine(line);
        }
    };
    const auto roundedWidth = [&](const QString &text) {
        return NumericText::roundHalfEven(pen.width(text));
    };

    const bool titleOn = settings.titleOn;
    const bool dateOn = settings.dateOn;
    const bool freeTextOn = settings.freeTextOn;
    // With all three parts on, the date is centred under the title rather than set to the right,
    // and the free text follows 50 twips lower.
    if (titleOn && dateOn && freeTextOn) {
        printTitle();
        pen.setFontSize(dateSize);
        printCentred(date);
        pen.y += 50;
        printFreeTextAtMargin();
    } else if (titleOn && dateOn) {
        printDateRight();
        printTitle();
    } else if (titleOn && freeTextOn) {
        printTitle();
        pen.setFontSize(freeTextSize);
        // The free text lines share one left edge: the block is centred by its widest line. Each
        // width is rounded half to even before the widths are compared.
        double widest = 0;
        for (const QString &line : freeLines)
            widest = std::max(widest, roundedWidth(line));
        pen.y += 50;
        for (const QString &line : freeLines) {
            pen.x = pageWidth / 2 - widest / 2;
            pen.printLine(line);
        }
    } else if (titleOn) {
        printTitle();
    } else if (dateOn && freeTextOn) {
        pen.setFontSize(freeTextSize);
        double widest = 0;
        for (const QString &line : freeLines) {
            pen.x = 100 + margin;
            pen.printLine(line);
            widest = std::max(widest, roundedWidth(line));
        }
        // The date's right edge meets that of the widest free text line.
        pen.setFontSize(dateSize);
        // The free text is drawn first in this layout, so the date lands below it. With a margin
        // of 0, a widest line of 3000 and a date 1200 wide, the date starts at 1900.
        pen.x = 100 + margin + widest - pen.width(date);
        pen.printLine(date);
    } else if (dateOn) {
        printDateRight();
    } else if (freeTextOn) {
        printFreeTextAtMargin();
    }
    // A 400-twip gap below the header, added even when no part of the header was drawn.
    pen.y += 400;

    if (settings.rulesOn) {
        // The rule needs something above it to separate, but the 50-twip gap follows whenever
        // rules are on.
        if (titleOn || dateOn || freeTextOn)
            pen.ruleAcross(margin, pageWidth);
        pen.y += 50;
    }

    const int rows = rowCount(items.size(), settings.spareRows);
    const QStringList fixedLines = cutIntoLines(settings.fixedStrings);
    // Everything of a row lies at or below its top: the rows after one that starts below the
    // paper would only be measured and clipped away.
    const double bottom = surface.visibleBottom();
    for (int row = 0; row < rows && pen.y <= bottom; ++row) {
        // Set again for every row because the fixed strings below it leave the smaller font in
        // place.
        pen.setFontSize(rowSize);
        pen.x = 200 + margin;
        // Rows past the last item are spare rows: they print only the check box, or a single
        // blank.
        const bool spare = row >= items.size();
        if (settings.checkColumnOn) {
            QString line = QStringLiteral("□");
            if (!spare)
                line += items.at(row);
            pen.printLine(line);
        } else {
            pen.printLine(spare ? QStringLiteral(" ") : items.at(row).toString());
        }

        if (settings.fixedStringsOn) {
            for (const QString &line : fixedLines) {
                pen.setFontSize(fixedSize);
                pen.x = 400 + margin;
                // Each fixed string line sits 50 twips below the line before it, indented 400
                // twips plus the margin, with its font set anew each time.
                pen.y += 50;
                pen.printLine(line);
            }
        } else {
            pen.y += lineSpacingTwips(settings.lineSpacing);
        }

        if (settings.rulesOn) {
            pen.x = margin;
            // The rule is drawn 100 twips below the row's last line and leaves another 50 twips
            // before the next row; without rules the gap is 200.
            pen.y += 100;
            pen.ruleAcross(margin, pageWidth);
            pen.y += 50;
        } else {
            pen.y += 200;
        }
    }
}

void compose(PrintSurface &surface, const PrintSettings &settings, const QStringList &items)
{
    // Wraps the plain list in ItemTexts and draws exactly as the other overload does.
    compose(surface, settings, ItemTexts(items));
}

} // namespace PageComposition
