/*
 * Checks how the print dialog turns a choice into the current printer context. Each test queues an
 * answer in the scripted UI before calling PDC_PrintDlg; the answer receives the QPrinter and
 * returns true to accept or false to cancel. An accepted choice replaces the current context,
 * while a cancelled one leaves it alone.
 */
#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

#include "platform/printkit/PrintKit.h"
#include "platform/printkit/PrinterChoice.h"
#include "platform/printkit/RecordingDevice.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDevice.h"

namespace {

// A fresh block for each dialog. hDC starts null, so a handle found there afterwards was set by
// the call.
PRINTDLG DialogBlock()
{
    return PRINTDLG{68, nullptr, nullptr, 0x00040041};
}

TEST(PrinterChoiceTest, CancelChoosesNothing)
{
    ScriptedUi ui;
    ui.QueuePrintCancel();
    // Compared with itself afterwards rather than with null, so the test does not depend on
    // whether a printer was current before.
    const HDC before = PDC_GetPrinterDC();
    PRINTDLG dialog = DialogBlock();
    EXPECT_FALSE(PDC_PrintDlg(&dialog));
    EXPECT_EQ(dialog.hDC, nullptr);
    EXPECT_EQ(PDC_GetPrinterDC(), before);
    EXPECT_EQ(ui.PrintDialogsShown(), 1);
}

TEST(PrinterChoiceTest, TheDialogStartsOnUsLetter)
{
    ScriptedUi ui;
    QPageSize offered;
    ui.QueuePrint([&](QPrinter& printer) {
        // Copies the page size out while the dialog has the printer; returning false then cancels,
        // so no context is left to delete.
        offered = printer.pageLayout().pageSize();
        return false;
    });
    PRINTDLG dialog = DialogBlock();
    PDC_PrintDlg(&dialog);
    EXPECT_EQ(offered.id(), QPageSize::Letter);
}

TEST(PrinterChoiceTest, OverrideDeviceTakesTheChosenPrintersPlace)
{
    ScriptedUi ui;
    auto device = std::make_shared<RecordingDevice>();
    ScopedPrintDeviceOverride override(device);
    // One answer for each of the two dialogs below.
    ui.QueuePrint([](QPrinter&) { return true; });
    ui.QueuePrint([](QPrinter&) { return true; });

    PRINTDLG first = DialogBlock();
    ASSERT_TRUE(PDC_PrintDlg(&first));
    DOCINFO document{20, L"Print Summary", nullptr};
    EXPECT_GT(PDC_StartDoc(first.hDC, &document), 0);
    // The job started on the chosen context shows up in the recorder, so the override did replace
    // the printer.
    EXPECT_EQ(device->CallsOf(KitCallKind::StartDoc).size(), 1u);

    PRINTDLG second = DialogBlock();
    ASSERT_TRUE(PDC_PrintDlg(&second));
    EXPECT_NE(second.hDC, first.hDC);
    EXPECT_EQ(PDC_GetPrinterDC(), second.hDC);
    // The second choice ended the first context: its handle no longer reports any capabilities.
    EXPECT_EQ(PDC_GetDeviceCaps(first.hDC, HORZRES), 0);
    EXPECT_TRUE(PDC_DeleteDC(second.hDC));
    // Deleting the current context leaves no printer chosen, and does not bring the first one
    // back.
    EXPECT_EQ(PDC_GetPrinterDC(), nullptr);
}

TEST(PrinterChoiceTest, TheDialogsPageRangeAndCopiesDoNotActBesideTheReports)
{
    struct Case {
        const char* what;
        int copies;
        int from, to;
    };
    // A from of 0 means the case sets no page range.
    const Case cases[] = {{"copies", 2, 0, 0}, {"a page range", 1, 2, 3}, {"both", 3, 2, 3}};
    for (const Case& c : cases) {
        ScopedTempDevice device;
        ScriptedUi ui;
        QPrinter* chosen = nullptr;
        ui.QueuePrint([&](QPrinter& printer) {
            // Output goes to a PDF in the temporary folder, so no real printer is needed.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString((device.Root() / "report.pdf").string()));
            printer.setCopyCount(c.copies);
            if (c.from) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(c.from, c.to);
            }
            chosen = &printer;
            return true;
        });
        PRINTDLG dialog = DialogBlock();
        ASSERT_TRUE(PDC_PrintDlg(&dialog)) << c.what;
        ASSERT_NE(chosen, nullptr);  // the chosen printer lives on in the kit's context
        // The settings made in the dialog are back to one copy of all pages. These checks must
        // come before PDC_DeleteDC, since the printer belongs to the context.
        EXPECT_EQ(chosen->copyCount(), 1) << c.what;
        EXPECT_EQ(chosen->printRange(), QPrinter::AllPages) << c.what;
        EXPECT_TRUE(chosen->pageRanges().isEmpty()) << c.what;
        PDC_DeleteDC(dialog.hDC);
    }
}

}  // namespace
