#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

#include "platform/printkit/PrintKit.h"
#include "platform/printkit/PrinterChoice.h"
#include "platform/printkit/RecordingDevice.h"
#include "tests/support/ScriptedUi.h"

namespace {

PRINTDLG DialogBlock()
{
    return PRINTDLG{68, nullptr, nullptr, 0x00040041};
}

TEST(PrinterChoiceTest, CancelChoosesNothing)
{
    ScriptedUi ui;
    ui.QueuePrintCancel();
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
    ui.QueuePrint([](QPrinter&) { return true; });
    ui.QueuePrint([](QPrinter&) { return true; });

    PRINTDLG first = DialogBlock();
    ASSERT_TRUE(PDC_PrintDlg(&first));
    DOCINFO document{20, L"Print Summary", nullptr};
    EXPECT_GT(PDC_StartDoc(first.hDC, &document), 0);
    EXPECT_EQ(device->CallsOf(KitCallKind::StartDoc).size(), 1u);

    PRINTDLG second = DialogBlock();
    ASSERT_TRUE(PDC_PrintDlg(&second));
    EXPECT_NE(second.hDC, first.hDC);
    EXPECT_EQ(PDC_GetPrinterDC(), second.hDC);
    EXPECT_EQ(PDC_GetDeviceCaps(first.hDC, HORZRES), 0);
    EXPECT_TRUE(PDC_DeleteDC(second.hDC));
    EXPECT_EQ(PDC_GetPrinterDC(), nullptr);
}

} // namespace
