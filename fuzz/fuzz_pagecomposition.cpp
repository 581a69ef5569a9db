// The printed page from a print settings file and a list: whatever the settings, every item of
// the schedule is printed once, in order, on its own row, the spare rows follow, every part of
// the page is where its layout puts it, and the page only ever goes downward.
//
// Input: two bytes that choose today's date, then the print settings file, a NUL byte and the
// list file.
#include "FuzzCheck.h"
#include "RecordingSurface.h"

#include "core/lists/ListFile.h"
#include "core/lists/TextFileCodec.h"
#include "core/print/NumericText.h"
#include "core/print/PageComposition.h"
#include "core/print/PaperSizes.h"
#include "core/print/PrintPreparation.h"
#include "core/print/PrintSettingsFile.h"

#include <cfenv>
#include <cmath>

namespace {

using Drawn = RecordingSurface::Drawn;

// Printable area of the paper in twips, with the 6 mm a printer keeps free on every side.
QSizeF printableSize(int paperIndex)
{
    const PaperSizes::Paper paper = PaperSizes::forIndex(paperIndex).value();
    const double twipsPerMm = 1440 / 25.4;
    const double edge = 6 * twipsPerMm;
    return {paper.widthMm * twipsPerMm - 2 * edge, paper.heightMm * twipsPerMm - 2 * edge};
}

int sizeOffset(PrintSettings::CharacterSize size)
{
    switch (size) {
    case PrintSettings::CharacterSize::Small:
        return -2;
    case PrintSettings::CharacterSize::Medium:
        return 0;
    case PrintSettings::CharacterSize::Large:
        return 4;
    }
    std::abort();
}

QList<Drawn> textsOfSize(const QList<Drawn> &drawn, int size)
{
    QList<Drawn> result;
    for (const Drawn &d : drawn) {
        if (d.isText && d.fontSize == size)
            result.append(d);
    }
    return result;
}

bool near(double a, double b)
{
    return std::abs(a - b) <= 1e-6 * std::max({1.0, std::abs(a), std::abs(b)});
}

// a above b on the page; a top margin far beyond any paper leaves no room between lines, as a
// double keeps only about 16 digits.
bool above(double a, double b)
{
    return a < b || std::max(std::abs(a), std::abs(b)) > 1e15;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // Halves go to the even neighbour, as the program rounds.
    std::fesetround(FE_TONEAREST);
    const QDate today = QDate(1999, 1, 1).addDays((data[0] | (data[1] << 8)) % 11700);
    const FuzzCheck::Halves parts = FuzzCheck::halves(FuzzCheck::bytes(data + 2, size - 2));

    const PrintSettings initial = PrintSettings::initial(QStringLiteral("yotei.txt"), today);
    const PrintSettings loaded =
        PrintSettingsFile::parse(TextFileCodec::decodeLines(parts.first), initial).settings;
    // While the print dialog is open the whole schedule stands in the pending items.
    const ListFileData list = ListFile::parse(TextFileCodec::decodeLines(parts.second));
    QStringList items = list.pending;
    if (!list.active.isEmpty())
        items.prepend(list.active);

    RecordingSurface surface(printableSize(loaded.paperSize));
    const double W = surface.printableSize().width();
    const PrintSettings settings = PrintPreparation::withMarginClamped(loaded, W);
    const double m = NumericText::value(settings.margin);
    // The third is kept as a decimal text of 15 significant digits, which may round it up.
    FUZZ_CHECK(m <= W / 3 || near(m, W / 3));
    if (NumericText::value(loaded.margin) <= W / 3)
        FUZZ_CHECK(settings.margin == loaded.margin);
    PageComposition::compose(surface, settings, items);
    const QList<Drawn> &drawn = surface.drawn();

    // One colour for the whole page, the grey of the black density.
    for (const Drawn &d : drawn)
        FUZZ_CHECK(d.greyLevel == 255 - settings.blackDensity);

    // Downward only: every text line below the one before, rules on the line they are drawn at.
    const double top = NumericText::value(settings.topMargin);
    double lastY = -INFINITY;
    double lastTextY = -INFINITY;
    for (const Drawn &d : drawn) {
        FUZZ_CHECK(std::isfinite(d.x1) && std::isfinite(d.y1) && std::isfinite(d.x2) &&
                   std::isfinite(d.y2));
        FUZZ_CHECK(d.y1 >= top && d.y1 >= lastY);
        if (d.isText) {
            FUZZ_CHECK(above(lastTextY, d.y1));
            lastTextY = d.y1;
        } else {
            // Rules run across the page between the margins; with a margin of 0 or more they
            // stay inside the printable width.
            FUZZ_CHECK(d.y1 == d.y2);
            FUZZ_CHECK(d.x1 == m && d.x2 == W - m);
            if (m >= 0)
                FUZZ_CHECK(d.x1 >= 0 && d.x2 <= W && d.x1 <= d.x2);
        }
        lastY = d.y1;
    }

    const int o = sizeOffset(settings.characterSize);
    const QStringList freeLines = settings.freeText.split(QStringLiteral("\r\n"));
    const QStringList fixedLines = settings.fixedStrings.split(QStringLiteral("\r\n"));
    const QString date =
        QStringLiteral("%1年%2月%3日").arg(today.year()).arg(today.month()).arg(today.day());

    // The header: exactly the parts that are switched on, where their layout puts them.
    const QList<Drawn> titles = textsOfSize(drawn, 19 + o);
    const QList<Drawn> dates = textsOfSize(drawn, 9 + o);
    const QList<Drawn> free = textsOfSize(drawn, 11 + o);
    FUZZ_CHECK(titles.size() == (settings.titleOn ? 1 : 0));
    FUZZ_CHECK(dates.size() == (settings.dateOn ? 1 : 0));
    FUZZ_CHECK(free.size() == (settings.freeTextOn ? freeLines.size() : 0));
    surface.setFontSize(19 + o);
    for (const Drawn &t : titles) {
        FUZZ_CHECK(t.text == settings.title);
        FUZZ_CHECK(near(t.x1, W / 2 - surface.textWidth(t.text) / 2));
    }
    surface.setFontSize(11 + o);
    double widest = 0;
    for (qsizetype i = 0; i < free.size(); ++i) {
        FUZZ_CHECK(free[i].text == freeLines[i]);
        widest = std::max(widest, std::nearbyint(surface.textWidth(free[i].text)));
    }
    for (const Drawn &line : free) {
        if (settings.titleOn && !settings.dateOn)
            FUZZ_CHECK(near(line.x1, W / 2 - widest / 2));
        else
            FUZZ_CHECK(near(line.x1, 100 + m));
    }
    surface.setFontSize(9 + o);
    for (const Drawn &d : dates) {
        FUZZ_CHECK(d.text == date);
        const double right = d.x1 + surface.textWidth(date);
        if (settings.titleOn && settings.freeTextOn)
            FUZZ_CHECK(near(d.x1, W / 2 - surface.textWidth(date) / 2));
        else if (settings.freeTextOn)
            FUZZ_CHECK(near(right, 100 + m + widest));
        else
            FUZZ_CHECK(near(right, W - 100 - m));
    }

    // The rows: every item once and in order, then the spare rows, as many as the items and
    // the spare count give together.
    const double wanted =
        std::nearbyint(double(items.size()) + NumericText::value(settings.spareRows));
    const qsizetype rowCount = qsizetype(std::clamp(wanted, 0.0, 32767.0));
    const QList<Drawn> rows = textsOfSize(drawn, 13 + o);
    FUZZ_CHECK(rows.size() == rowCount);
    const QString box = QStringLiteral("□");
    for (qsizetype r = 0; r < rowCount; ++r) {
        const bool spare = r >= items.size();
        const QString text = settings.checkColumnOn ? box + (spare ? QString() : items[r])
                                                    : (spare ? QStringLiteral(" ") : items[r]);
        if (rows[r].text != text) {
            std::fprintf(stderr, "row %lld\n", qlonglong(r));
            FuzzCheck::dump("printed", rows[r].text);
            FuzzCheck::dump("expected", text);
        }
        FUZZ_CHECK(rows[r].text == text);
        FUZZ_CHECK(near(rows[r].x1, 200 + m));
    }
    // Each row's fixed strings under it, before the next row.
    const QList<Drawn> fixed = textsOfSize(drawn, 10 + o);
    FUZZ_CHECK(fixed.size() == (settings.fixedStringsOn ? rowCount * fixedLines.size() : 0));
    for (qsizetype i = 0; i < fixed.size(); ++i) {
        const qsizetype row = i / fixedLines.size();
        FUZZ_CHECK(fixed[i].text == fixedLines[i % fixedLines.size()]);
        FUZZ_CHECK(near(fixed[i].x1, 400 + m));
        FUZZ_CHECK(above(rows[row].y1, fixed[i].y1));
        if (row + 1 < rows.size())
            FUZZ_CHECK(above(fixed[i].y1, rows[row + 1].y1));
    }
    // A rule under the header when it has a part, and one under every row.
    qsizetype rules = 0;
    for (const Drawn &d : drawn)
        rules += d.isText ? 0 : 1;
    const bool header = settings.titleOn || settings.dateOn || settings.freeTextOn;
    FUZZ_CHECK(rules == (settings.rulesOn ? rowCount + (header ? 1 : 0) : 0));
    FUZZ_CHECK(drawn.size() ==
               titles.size() + dates.size() + free.size() + rows.size() + fixed.size() + rules);
    return 0;
}
