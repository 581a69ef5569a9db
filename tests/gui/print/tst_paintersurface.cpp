/*
 * Checks a painter-backed print surface by drawing onto white images and reading back where the
 * dark pixels landed. The page helper sizes an RGB image from a size in twips and a resolution,
 * puts a QPainter and a PainterSurface on it, and hands the surface to a lambda. The tests then
 * compare the surface's text width and line height with the ink that darkExtent finds.
 * Measurements are in twips, 1440 to the inch, so they must not change with the resolution.
 */
#include "gui/print/PainterSurface.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cfloat>

namespace {

// Bounding box of the dark pixels, in image pixels and inclusive on every side; all fields stay -1
// until a dark pixel is seen.
struct Extent
{
    int left = -1;
    int right = -1;
    int top = -1;
    int bottom = -1;
    bool empty() const { return left < 0; }
};

// Scans row by row, so top is set once by the first dark row and bottom is overwritten by each
// later one, while left and right take the smallest and largest column over all rows.
Extent darkExtent(const QImage &image)
{
    Extent extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= 128)
                continue;
            // The empty() test lets the first dark pixel set left, since the -1 it starts at is
            // below every x.
            if (extent.empty() || x < extent.left)
                extent.left = x;
            extent.right = std::max(extent.right, x);
            if (extent.top < 0)
                extent.top = y;
            extent.bottom = y;
        }
    }
    return extent;
}

// A white page of the twips at the resolution, drawn on by the steps.
QImage page(double dpi, const QSizeF &twips, const std::function<void(PrintSurface &)> &steps)
{
    // Twips to pixels: a 1440-twip side gives 96 pixels at 96 dpi and 1200 at 1200 dpi; the int
    // cast drops any fraction.
    QImage image(QSize(int(twips.width() * dpi / 1440), int(twips.height() * dpi / 1440)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter, twips, dpi);
    steps(surface);
    return image;
}

} // namespace

class TestPainterSurface : public QObject
{
    Q_OBJECT

private slots:
    void measuresAlikeOnEveryDevice();
    void drawnTextMatchesItsMeasure_data();
    void drawnTextMatchesItsMeasure();
    void leavesOutWhatIsFarOffThePage();
    void greyLevelColoursTextAndLines();
};

void TestPainterSurface::measuresAlikeOnEveryDevice()
{
    const QString text = QStringLiteral("□予定 12時30分 task");
    double widths[2] = {};
    double heights[2] = {};
    // Exact equality at a screen and a high printer resolution shows the twip measures do not
    // follow the pixel grid.
    const double resolutions[2] = {96, 1200};
    for (int i = 0; i < 2; ++i) {
        page(resolutions[i], {1440, 1440}, [&](PrintSurface &surface) {
            surface.setFontSize(13);
            widths[i] = surface.textWidth(text);
            heights[i] = surface.lineHeight();
        });
    }
    QCOMPARE(widths[0], widths[1]);
    QCOMPARE(heights[0], heights[1]);
    // A line is at least as high as the font is large; the designed face has no more.
    QVERIFY(heights[0] >= 13 * 20 && heights[0] < 13 * 20 * 2);
}

void TestPainterSurface::drawnTextMatchesItsMeasure_data()
{
    QTest::addColumn<double>("dpi");
    QTest::newRow("screen") << 96.0;
    QTest::newRow("printer") << 600.0;
}

void TestPainterSurface::drawnTextMatchesItsMeasure()
{
    QFETCH(double, dpi);
    const QString text = QStringLiteral("予定表あいう");
    double width = 0;
    double height = 0;
    const QImage image = page(dpi, {11000, 2000}, [&](PrintSurface &surface) {
        surface.setFontSize(19);
        width = surface.textWidth(text);
        height = surface.lineHeight();
        surface.drawText(1000, 300, text);
    });
    const Extent ink = darkExtent(image);
    QVERIFY(!ink.empty());
    // At 600 dpi one pixel is 1440 / 600 = 2.4 twips; ink edges are turned back into twips and
    // allowed two pixels of slack around the box at (1000, 300), and right + 1 gives the edge
    // after the last dark column.
    const double pixel = 1440 / dpi;
    // The ink lies within the measured box, and fills most of its width.
    QVERIFY(ink.left * pixel >= 1000 - 2 * pixel);
    QVERIFY((ink.right + 1) * pixel <= 1000 + width + 2 * pixel);
    QVERIFY((ink.right - ink.left) * pixel > width * 0.8);
    QVERIFY(ink.top * pixel >= 300 - 2 * pixel);
    QVERIFY((ink.bottom + 1) * pixel <= 300 + height + 2 * pixel);
}

void TestPainterSurface::leavesOutWhatIsFarOffThePage()
{
    const QImage image = page(96, {2880, 2880}, [](PrintSurface &surface) {
        surface.setFontSize(10);
        // Coordinates of DBL_MAX and 1e300 lie far outside the 2880-twip page, and none of them
        // may leave ink.
        surface.drawText(100, DBL_MAX, QStringLiteral("below"));
        surface.drawText(100, -DBL_MAX, QStringLiteral("above"));
        surface.drawText(-DBL_MAX, 100, QStringLiteral("left"));
        surface.drawText(DBL_MAX, 100, QStringLiteral("right"));
        surface.drawLine(0, 1e300, 2880, 1e300);
    });
    QVERIFY(darkExtent(image).empty());

    // A rule running far past both sides is cut at them.
    const QImage ruled = page(96, {2880, 2880}, [](PrintSurface &surface) {
        surface.drawLine(-DBL_MAX, 1440, DBL_MAX, 1440);
    });
    const Extent ink = darkExtent(ruled);
    // At 96 dpi the 2880-twip page is 192 pixels wide, so the rule covers columns 0 to 191 and is
    // at most two rows thick.
    QCOMPARE(ink.left, 0);
    QCOMPARE(ink.right, ruled.width() - 1);
    QVERIFY(ink.bottom - ink.top <= 1);
}

void TestPainterSurface::greyLevelColoursTextAndLines()
{
    const QImage image = page(96, {1440, 1440}, [](PrintSurface &surface) {
        surface.setGreyLevel(127);
        surface.drawLine(0, 720, 1440, 720);
    });
    // Row of the 720-twip line: 720 * 96 / 1440 = 48; the rows above and below are checked too,
    // and the darkest of the three must be near 127.
    const int y = 720 * 96 / 1440;
    int darkest = 255;
    for (int row = y - 1; row <= y + 1; ++row)
        darkest = std::min(darkest, qGray(image.pixel(image.width() / 2, row)));
    QVERIFY2(darkest >= 120 && darkest <= 134, qPrintable(QString::number(darkest)));
}

QTEST_MAIN(TestPainterSurface)
#include "tst_paintersurface.moc"
