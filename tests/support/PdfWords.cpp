/*
 * Runs pdftotext as a child process and reads its bounding-box listing from standard output. One
 * expression picks out page and word tags in the order they stand, so a running count gives each
 * word its page. Each word's box is then held against the sheet less its margins, and the boxes
 * that reach out become messages.
 */
#include "tests/support/PdfWords.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// The sheet is 612 x 792 points; the printable area lies 18 points in.
constexpr double kMargin = 18.0;
constexpr double kSheetWidth = 612.0;
constexpr double kSheetHeight = 792.0;
// A word's box is the font's: its ascent may reach a little above the top
// of the text's line.
constexpr double kFontBoxAllowance = 1.0;

}  // namespace

std::vector<std::string> WordsOutsideThePrintableArea(const std::filesystem::path& pdf)
{
    QProcess process;
    process.start("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
    process.waitForFinished(60000);
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    // The page branch captures nothing but the whole match, which is why the loop tells the two
    // kinds apart by captured(0) before it reads any coordinate.
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<std::string> outside;
    int page = 0;
    for (auto it = tag.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        if (found.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        const double left = found.captured(1).toDouble(), top = found.captured(2).toDouble();
        const double right = found.captured(3).toDouble(), bottom = found.captured(4).toDouble();
        // The limit is 18 - 1 = 17 points, so a box passes between 17 and 595 across and between
        // 17 and 775 down; a right edge at 596 is reported.
        const double low = kMargin - kFontBoxAllowance;
        if (left >= low && top >= low && right <= kSheetWidth - low && bottom <= kSheetHeight - low)
            continue;
        outside.push_back("page " + std::to_string(page) + ": " + found.captured(5).toStdString() + " at (" +
                          found.captured(1).toStdString() + ", " + found.captured(2).toStdString() + ", " +
                          found.captured(3).toStdString() + ", " + found.captured(4).toStdString() + ")");
    }
    return outside;
}
