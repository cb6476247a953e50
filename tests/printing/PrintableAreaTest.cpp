// The reports on a printer whose printable area is shorter than the sheet
// (0.25 in margins at the sides, 0.5 in at the top and the bottom: 8 x 10
// in; the reports' fixed across positions need the 8 in of a Letter
// printer): every text, rule, box and picture stays inside the area the
// printer reports, and the pages end where it ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/printkit/PrinterChoice.h"
#include "printing/BrackwellReport.h"
#include "printing/InspectionReport.h"
#include "printing/MajorSystemsReport.h"
#include "printing/PrintJob.h"
#include "printing/SummaryReport.h"
#include "tests/printing/PrintedReportFixture.h"

namespace {

// At 300 pixels per inch, 2400 x 3000 pixels are the 8 x 10 in.
constexpr DeviceCaps kTallMargins{2400, 3000, 300, 300, 24};

// Where a drawing reaches on its sheet, as "left top right bottom".
RECT Reach(const KitCall& call)
{
    switch (call.kind) {
    case KitCallKind::DrawText: {
        // A text is measured by its lines, not by its rectangle, which can be wider than the
        // words. The bottom is the rectangle's top plus the height that DrawText returned. Lines
        // at left 100, width 50 and at left 90, width 80 give a reach from 90 to 170. There must
        // be at least one line, which Draws ensures.
        RECT reach{call.lines.front().left, call.lines.front().top, call.lines.front().left,
                   call.rect.top + call.result};
        for (const TextLine& line : call.lines) {
            reach.left = std::min(reach.left, line.left);
            reach.right = std::max(reach.right, line.left + line.width);
        }
        return reach;
    }
    case KitCallKind::Polyline: {
        // A line may run in any direction, so the smallest and largest coordinates of all its
        // points are taken.
        RECT reach{call.points.front().x, call.points.front().y, call.points.front().x, call.points.front().y};
        for (const POINT& point : call.points) {
            reach.left = std::min(reach.left, point.x);
            reach.top = std::min(reach.top, point.y);
            reach.right = std::max(reach.right, point.x);
            reach.bottom = std::max(reach.bottom, point.y);
        }
        return reach;
    }
    default:
        // The corners can be given in either order: a left of 900 with a right of 300 becomes 300
        // to 900.
        return {std::min(call.rect.left, call.rect.right), std::min(call.rect.top, call.rect.bottom),
                std::max(call.rect.left, call.rect.right), std::max(call.rect.top, call.rect.bottom)};
    }
}

// Leaves out calls made on no sheet (sheet 0), the calls that only open or close pages and
// documents, and texts without lines. Reach relies on the last of these, because it reads the
// first line without checking.
bool Draws(const KitCall& call)
{
    if (call.sheet == 0)
        return false;
    if (call.kind == KitCallKind::DrawText)
        return !call.lines.empty();
    return call.kind != KitCallKind::StartDoc && call.kind != KitCallKind::StartPage &&
           call.kind != KitCallKind::EndPage && call.kind != KitCallKind::EndDoc && call.kind != KitCallKind::AbortDoc;
}

// Gives one message for each drawing that sticks out, so an empty result means success and a
// failing test names the sheet, the text and the coordinates.
std::vector<std::string> OutsideTheArea(const RecordingDevice& device)
{
    const DeviceCaps caps = device.Caps();
    std::vector<std::string> outside;
    for (const KitCall& call : device.Calls()) {
        if (!Draws(call))
            continue;
        const RECT reach = Reach(call);
        // Edges may touch the limit: a right edge of 2400 on a width of 2400 is still inside, 2401
        // is not.
        if (reach.left >= 0 && reach.top >= 0 && reach.right <= caps.horzRes && reach.bottom <= caps.vertRes)
            continue;
        outside.push_back("sheet " + std::to_string(call.sheet) + ", call " + std::to_string(int(call.kind)) + " \"" +
                          CString(call.text.c_str()).ToUtf8() + "\" reaches (" + std::to_string(reach.left) + ", " +
                          std::to_string(reach.top) + ", " + std::to_string(reach.right) + ", " +
                          std::to_string(reach.bottom) + ")");
    }
    return outside;
}

// The base constructor has already chosen its own recorder; this one then chooses the inset device
// in its place. The reports' calls therefore land in inset, and the base class's sheet helpers,
// which read recorder, do not see them.
class PrintableAreaTest : public PrintedReportTest {
protected:
    PrintableAreaTest()
    {
        SetPrintDeviceOverride(inset);
        // The answer to the print dialog must be waiting before SelectPrinter asks for it.
        ui.QueuePrint([](QPrinter&) { return true; });
        PRINTDLG dialog = MakePrinterDialogBlock(nullptr);
        EXPECT_TRUE(SelectPrinter(dialog));
    }

    std::shared_ptr<RecordingDevice> inset = std::make_shared<RecordingDevice>(kTallMargins);
};

struct ReportCase {
    const char* name;
    int docTypeID;
    std::function<void(PrintOptions&)> print;
    int sheets;  // at least
};

// Wraps a report class in a plain function, so that reports of different types fit in one table.
// The report is built only when the function is called, from the options given then.
template <typename Report>
std::function<void(PrintOptions&)> Printing()
{
    return [](PrintOptions& options) { Report(options).Print(); };
}

TEST_F(PrintableAreaTest, NothingIsDrawnOutsideThePrintersArea)
{
    // The long inspection names this picture only by its path, so the file has to be written here
    // for the reports to have something to draw.
    WritePicture("My Documents/roof.jpg", 1600, 1200);
    const ReportCase reports[] = {
        {"four columns", 1, Printing<CInspectionReport>(), 3},
        {"three columns", 2, Printing<CInspectionReport>(), 3},
        {"two columns", 3, Printing<CInspectionReport>(), 3},
        {"summary", 3, Printing<CSummaryReport>(), 1},
        {"major systems", 3, Printing<CMajorSystemsReport>(), 2},
        {"full narrative", 6, Printing<CBrackwellReport>(), 3},
    };
    for (const ReportCase& report : reports) {
        // One device records all the reports. Without clearing, sheets would add up and a drawing
        // outside the area would be reported again for each later report.
        inset->ClearCalls();
        report.print(Options(AddLongInspection(report.docTypeID)));
        // A report that printed little or nothing would also have nothing outside the area, so the
        // least number of sheets keeps the next check meaningful.
        EXPECT_GE(inset->SheetCount(), report.sheets) << report.name;
        EXPECT_THAT(OutsideTheArea(*inset), ::testing::IsEmpty()) << report.name;
    }
}

}  // namespace
