/*
 * Checks the Qt side of printing: turning a LOGFONT into a QFont, measuring text, painting onto a
 * page and mapping page areas. Painting is tested on plain images, where the text is measured,
 * laid out and painted with the same font, and pixels are then sampled. Sizes in the kit's pixels
 * are at 300 to the inch, and the mapping tests scale them to the device's resolution.
 */
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/printkit/PageMapping.h"
#include "platform/printkit/QtFontMeasure.h"
#include "platform/printkit/QtPagePainter.h"
#include "platform/printkit/TextLayout.h"

namespace {

// A negative height is that of the characters, a positive one that of the whole cell. At most
// LF_FACESIZE - 1 characters of the name are copied, which leaves the last place for the
// terminator.
LOGFONT Font(const wchar_t* face, LONG height, LONG weight = FW_NORMAL)
{
    LOGFONT font;
    font.lfHeight = height;
    font.lfWeight = weight;
    wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

QImage WhitePage(int width, int height)
{
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

// Both ends are included, as QRect's bottom and right are the last row and column inside it. The
// area must lie within the page. The threshold of 128 keeps faint smoothed edges from counting as
// text.
bool AnyDarkPixel(const QImage& page, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                return true;
    return false;
}

TEST(QtFontTest, StandardFacesResolveToTheLiberationTwins)
{
    struct Case {
        const wchar_t* face;
        BYTE pitchAndFamily;
        const char* family;
    };
    // Names match regardless of case. With an empty name the pitch and family decide: roman gives
    // serif, fixed pitch gives mono, and neither gives sans.
    const Case cases[] = {
        {L"Times New Roman", 0, "Liberation Serif"}, {L"arial", 0, "Liberation Sans"},
        {L"Courier New", 0, "Liberation Mono"},      {L"", VARIABLE_PITCH | FF_ROMAN, "Liberation Serif"},
        {L"", FIXED_PITCH, "Liberation Mono"},       {L"", 0, "Liberation Sans"},
    };
    for (const Case& c : cases) {
        const QFont font = QFontFromLogFont([&] {
            LOGFONT description = Font(c.face, -41);
            description.lfPitchAndFamily = c.pitchAndFamily;
            return description;
        }());
        // QFontInfo reports the font actually found, not the one asked for, so these fonts must be
        // installed for the test to pass.
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family))
            << QString::fromWCharArray(c.face).toStdString();
    }
}

TEST(QtFontTest, HeightWeightAndSlantComeFromTheDescription)
{
    LOGFONT description = Font(L"Arial", -41, FW_BOLD);
    description.lfItalic = 1;
    description.lfUnderline = 1;
    const QFont font = QFontFromLogFont(description);
    EXPECT_EQ(font.pixelSize(), 41);
    EXPECT_TRUE(QFontInfo(font).bold());
    EXPECT_TRUE(QFontInfo(font).italic());
    EXPECT_TRUE(font.underline());

    // A positive height is the whole cell.
    const QtFontMeasure cell(Font(L"Arial", 60));
    // One pixel of tolerance, since the cell height has to be reached through a font size and
    // rounded metrics.
    EXPECT_NEAR(cell.Metrics().tmHeight, 60, 1);
}

TEST(QtFontTest, MetricsOfATenPointFontAtPrinterResolution)
{
    // Ten points at 300 per inch is 10 * 300 / 72, about 41.7, cut to 41. That is the character
    // height, so the whole cell is at least as tall.
    const QtFontMeasure times(Font(L"Times New Roman", -41));
    const TEXTMETRIC& metrics = times.Metrics();
    EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
    EXPECT_GE(metrics.tmHeight, 41);
    EXPECT_LT(metrics.tmHeight, 55);
    EXPECT_LT(times.TextWidth(L"iiii"), times.TextWidth(L"MMMM"));
    EXPECT_EQ(times.TextWidth(L""), 0);
}

// Widths are added up from the words' widths: the sum must be what Qt gives
// for the whole text, in every face, bold and italic, with punctuation,
// ligature pairs, tabs, runs of blanks and characters outside ASCII.
TEST(QtFontTest, AWidthIsWhatQtMeasuresForTheWholeText)
{
    const std::wstring texts[] = {
        L"The flashing at the chimney is loose; the office's fire-stop (fiberglass) was efflorescent.",
        L"  Two leading blanks,   three inside, and a trailing one ",
        L"Caf\u00e9 \u00bd-inch \u201cquoted\u201d \u2014 dash \u00a9 2026 \u20ac12.50 na\u00efve",
        L"Tab\tseparated\tcolumns\tand&&prefix &x",
        L"Wiring\tin the\tattic is\tknob-and-tube, a\ttab after a blank-separated word",
        L"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
        L"ffi ffl fi fl AV To Tw yy., 1/2\" 3'-6\" #12 @ $4 50% {braces} [brackets] <angles> ~tilde~",
    };
    // Three faces, two weights and two slants make twelve fonts, each measured with every text.
    for (const wchar_t* face : {L"Times New Roman", L"Arial", L"Courier New"}) {
        for (LONG weight : {LONG(FW_NORMAL), LONG(FW_BOLD)}) {
            for (BYTE italic : {BYTE(0), BYTE(1)}) {
                LOGFONT description = Font(face, -41);
                description.lfWeight = weight;
                description.lfItalic = italic;
                const QtFontMeasure measure(description);
                const QFontMetricsF qt(measure.Font());
                for (const std::wstring& text : texts) {
                    // Widths round up to whole pixels. The small amount taken off first absorbs
                    // floating-point noise: 120.0000001 stays 120, while 120.3 becomes 121.
                    const int whole = int(std::ceil(qt.horizontalAdvance(QString::fromStdWString(text)) - 1e-6));
                    EXPECT_EQ(measure.TextWidth(text), whole) << QString::fromWCharArray(face).toStdString();
                    EXPECT_EQ(measure.TextWidth(text), whole) << "measured again from the kept widths";
                }
            }
        }
    }
}

class QtPagePainterTest : public ::testing::Test {
protected:
    // The text laid out single-line in the rectangle and painted.
    void Paint(const wchar_t* text, const RECT& rect, UINT format)
    {
        const QtFontMeasure measure(Font(L"Arial", -40));
        const TextLayout layout = LayoutText(text, rect, format, measure);
        TextDrawing drawing;
        // The drawing only points at the lines, so the layout must live until PaintText returns.
        drawing.lines = &layout.lines;
        drawing.ascent = measure.Metrics().tmAscent;
        // The clip is left unset for DT_NOCLIP, and this is the only thing that stops long text at
        // the rectangle.
        if (!(format & DT_NOCLIP))
            drawing.clip = rect;
        // Destroyed on return, which ends painting before a test reads the page's pixels.
        QPainter painter(&page);
        PaintText(painter, drawing, measure.Font());
    }

    QImage page = WhitePage(600, 100);
};

TEST_F(QtPagePainterTest, TextIsCutAtTheRectangleUnlessNoClip)
{
    Paint(L"MMMMMMMMMMMM", {10, 10, 110, 60}, DT_SINGLELINE);
    EXPECT_TRUE(AnyDarkPixel(page, QRect(10, 10, 100, 50)));
    // The rectangle ends at x = 110; looking from 112 allows for an edge pixel, and 488 columns
    // reach the right side of the 600-pixel page.
    EXPECT_FALSE(AnyDarkPixel(page, QRect(112, 0, 488, 100)));

    // Clears the first text away, so dark pixels past the edge can come only from the unclipped
    // one.
    page.fill(Qt::white);
    Paint(L"MMMMMMMMMMMM", {10, 10, 110, 60}, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_TRUE(AnyDarkPixel(page, QRect(112, 0, 488, 100)));
}

// A printer's page is of a higher resolution than the screen the widths are
// measured for; a tab the text holds still ends its line where it was
// measured to end.
TEST_F(QtPagePainterTest, ATabbedLineOnAPrinterPageEndsWhereItWasMeasuredToEnd)
{
    page = WhitePage(2400, 100);
    page.setDotsPerMeterX(11811);  // 300 dpi
    page.setDotsPerMeterY(11811);
    const wchar_t* text = L"Wiring\tin the\tattic is\tknob";
    const QtFontMeasure measure(Font(L"Arial", -40));
    // The 10 is the left edge of the rectangle the text is painted in.
    const int end = 10 + measure.TextWidth(text);
    // Without clipping, a line that runs too long leaves pixels past its end rather than being cut
    // where nobody would notice.
    Paint(text, {10, 10, 2390, 90}, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    // The two checks bracket the end of the line: ink in the 30 columns before it, none from 3
    // columns after it to the page's edge.
    EXPECT_TRUE(AnyDarkPixel(page, QRect(end - 30, 0, 30, 100))) << "the last word ends at " << end;
    EXPECT_FALSE(AnyDarkPixel(page, QRect(end + 3, 0, 2400 - end - 3, 100))) << "nothing past " << end;
}

TEST(QtPagePainter, HollowBrushKeepsWhatIsUnderTheBox)
{
    QImage page = WhitePage(100, 100);
    {
        QPainter painter(&page);
        // A black square inside the box to come, which shows whether the brush paints over it.
        painter.fillRect(QRect(40, 40, 20, 20), Qt::black);
        // The painter lives in its own block, so painting has ended when the pixels are read.
        PaintRectangle(painter, {10, 10, 90, 90}, {PS_SOLID, 1, RGB(0, 0, 0)}, {BS_NULL, 0});
    }
    EXPECT_EQ(page.pixel(50, 50), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(20, 20), qRgb(255, 255, 255));
    EXPECT_EQ(qGray(page.pixel(10, 50)), 0);  // the outline

    {
        QPainter painter(&page);
        // The reverse case: a solid brush with no pen covers the square, so the centre turns from
        // black to grey.
        PaintRectangle(painter, {10, 10, 90, 90}, {PS_NULL, 0, 0}, {BS_SOLID, RGB(0xC0, 0xC0, 0xC0)});
    }
    EXPECT_EQ(page.pixel(50, 50), qRgb(0xC0, 0xC0, 0xC0));
}

TEST(QtPagePainter, PictureLandsScaledInTheTarget)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    QImage page = WhitePage(100, 100);
    {
        QPainter painter(&page);
        // The two source pixels stretch over a target 40 wide: red takes x from 20 to 39 and blue
        // from 40 to 59.
        PaintPicture(painter, picture, picture.rect(), {20, 30, 60, 50});
    }
    // Sampled well away from the seam at x = 40, where smoothing could mix the colours. The last
    // two samples lie right of the target and below it.
    EXPECT_EQ(page.pixel(25, 40), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(55, 40), qRgb(0, 0, 255));
    EXPECT_EQ(page.pixel(65, 40), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(25, 55), qRgb(255, 255, 255));
}

TEST(PageMappingTest, ThePrintableAreaIsThePaperLessItsMargins)
{
    struct Case {
        const char* what;
        QPageLayout layout;
        QSize area;
    };
    const QPageSize letter(QPageSize::Letter);
    // Letter is 2550 x 3300 pixels at 300 per inch, and margins are in points. Uneven margins of
    // 12 + 24 points take off 36 / 72 * 300 = 150 in width, giving 2400; 18 + 36 take off 225 in
    // height, giving 3075. A PDF file always loses 75 on each side, whatever margins were chosen.
    const Case cases[] = {
        {"a PDF file on Letter", PdfPageLayout(QPageLayout(letter, QPageLayout::Portrait, QMarginsF())), {2400, 3150}},
        {"a PDF file on Letter, landscape",
         PdfPageLayout(QPageLayout(letter, QPageLayout::Landscape, QMarginsF())),
         {3150, 2400}},
        {"a PDF file ignores the margins chosen",
         PdfPageLayout(QPageLayout(letter, QPageLayout::Portrait, QMarginsF(72, 72, 72, 72))),
         {2400, 3150}},
        {"a printer with 0.5 in margins",
         QPageLayout(letter, QPageLayout::Portrait, QMarginsF(36, 36, 36, 36)),
         {2250, 3000}},
        {"a printer with uneven margins",
         QPageLayout(letter, QPageLayout::Portrait, QMarginsF(12, 18, 24, 36)),
         {2400, 3075}},
        {"a printer asked for the full page",
         [&] {
             QPageLayout full(letter, QPageLayout::Portrait, QMarginsF(18, 18, 18, 18));
             // Full-page mode makes Qt's own paint area the whole sheet, yet the margins must
             // still come off: 18 points is 75 pixels a side, so 2550 becomes 2400.
             full.setMode(QPageLayout::FullPageMode);
             return full;
         }(),
         {2400, 3150}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintableAreaPixels(c.layout), c.area) << c.what;
}

TEST(PageMappingTest, KitPixelsBecomeDevicePixelsFromTheAreasCorner)
{
    struct Case {
        double dpi;
        QPointF corner;
    };
    for (const Case& c : {Case{300, {2400, 3150}}, Case{600, {4800, 6300}}, Case{1200, {9600, 12600}}}) {
        // The scale is dpi / 300, so 600 dpi doubles 2400 x 3150 to 4800 x 6300. The origin maps
        // to itself: the transform adds no offset for the margins.
        const QTransform transform = PrintableAreaTransform(c.dpi, c.dpi);
        EXPECT_EQ(transform.map(QPointF(0, 0)), QPointF(0, 0)) << c.dpi;
        EXPECT_EQ(transform.map(QPointF(2400, 3150)), c.corner) << c.dpi;
    }
}

}  // namespace
