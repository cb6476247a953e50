// Prints through the Qt printer device into a PDF file, as "Print to File"
// in the print dialog does, and reads the file back with the poppler tools.
#include <QImage>
#include <QRectF>
#include <map>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/printkit/PdfOutputFile.h"
#include "platform/printkit/PrintKit.h"
#include "platform/text/CString.h"
#include "tests/support/FileRoom.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempDevice.h"

namespace {

std::string RunTool(const std::string& command)
{
    std::string output;
    if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        while (size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, read);
        ::pclose(pipe);
    }
    return output;
}

bool HaveTool(const char* tool)
{
    return !RunTool(std::string("command -v ") + tool).empty();
}

class PdfPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!HaveTool("pdftotext") || !HaveTool("pdfinfo"))
            GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed; the PDF is not read back";
    }

    void TearDown() override { PDC_DeleteDC(PDC_GetPrinterDC()); }

    HDC ChoosePdfPrinter()
    {
        ui.QueuePrintToPdf(pdf);
        PRINTDLG dialog{68, nullptr, nullptr, 0x00040041};
        EXPECT_TRUE(PDC_Init());
        EXPECT_TRUE(PDC_PrintDlg(&dialog));
        EXPECT_EQ(dialog.hDC, PDC_GetPrinterDC());
        return dialog.hDC;
    }

    void Start(HDC dc)
    {
        DOCINFO document{20, L"Print Inspection", nullptr};
        ASSERT_GT(PDC_StartDoc(dc, &document), 0);
    }

    void Text(HDC dc, const wchar_t* text, int left, int top)
    {
        RECT rect{left, top, 2364, 0};
        PDC_DrawText(dc, text, -1, &rect, DT_NOPREFIX | DT_WORDBREAK | DT_NOCLIP);
    }

    HFONT TimesTenPoint(HDC dc)
    {
        LOGFONT description;
        description.lfHeight = -(10 * 300) / 72;
        description.lfWeight = FW_NORMAL;
        description.lfClipPrecision = CLIP_STROKE_PRECIS;
        description.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
        wcscpy(description.lfFaceName, L"Times New Roman");
        const HFONT font = CreateFontIndirect(&description);
        PDC_SelectObject(dc, font);
        return font;
    }

    std::string Quoted() const
    {
        const std::string path = pdf.string();
        return "'" + path + "'";
    }

    ScopedTempDevice device;
    ScriptedUi ui;
    std::filesystem::path pdf = device.Root() / "report.pdf";
};

TEST_F(PdfPrintTest, PagesTextAndPicturesReachTheFile)
{
    const HDC dc = ChoosePdfPrinter();
    const HFONT font = TimesTenPoint(dc);
    Start(dc);
    ASSERT_NE(PDC_StartPage(dc), 0);
    Text(dc, L"Roof covering is worn", 0, 300);
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const HBITMAP bitmap = CreateBitmapFromPicture(CDecodedPicture(image));
    const HDC memory = PDC_CreateCompatibleDC(dc);
    PDC_SelectObject(memory, bitmap);
    EXPECT_TRUE(PDC_StretchBlt(dc, 600, 600, 600, 300, memory, 0, 0, 200, 100, SRCCOPY));
    PDC_EndPage(dc);
    PDC_StartPage(dc);
    Text(dc, L"Second sheet", 1200, 1500);
    PDC_EndPage(dc);
    EXPECT_FALSE(std::filesystem::exists(pdf));  // written only when the job ends
    PDC_EndDoc(dc);
    PDC_DeleteDC(memory);
    DeleteObject(bitmap);
    DeleteObject(font);

    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string info = RunTool("pdfinfo " + Quoted());
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Pages:\s+2\n)"))) << info;
    EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
    EXPECT_NE(info.find("Print Inspection"), std::string::npos) << info;
    EXPECT_NE(RunTool("pdftotext -f 1 -l 1 " + Quoted() + " -").find("Roof covering is worn"), std::string::npos);
    EXPECT_NE(RunTool("pdftotext -f 2 -l 2 " + Quoted() + " -").find("Second sheet"), std::string::npos);
    if (HaveTool("pdffonts")) {
        EXPECT_NE(RunTool("pdffonts " + Quoted()).find("LiberationSerif"), std::string::npos);
    }
    if (HaveTool("pdfimages")) {
        EXPECT_NE(RunTool("pdfimages -list " + Quoted()).find("200   100"), std::string::npos);
    }
}

TEST_F(PdfPrintTest, TheKitsPageIsLetterLessAQuarterInchOnEverySide)
{
    const HDC dc = ChoosePdfPrinter();
    EXPECT_EQ(PDC_GetDeviceCaps(dc, HORZRES), 2400);
    EXPECT_EQ(PDC_GetDeviceCaps(dc, VERTRES), 3150);
    const HFONT font = TimesTenPoint(dc);
    Start(dc);
    PDC_StartPage(dc);
    Text(dc, L"Corner", 0, 0);
    Text(dc, L"Middle", 1200, 1575);
    RECT bottomRight{0, 0, 2400, 3150};
    PDC_DrawText(dc, L"End", -1, &bottomRight, DT_NOPREFIX | DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
    PDC_EndDoc(dc);
    DeleteObject(font);

    // Word boxes in points on a 612 x 792 sheet: kit pixel 0 is 18 pt (0.25 in)
    // from the sheet's edge, 1200 x 1575 is its middle, 2400 x 3150 lies 18 pt
    // in from the right and bottom edges.
    const std::string boxes = RunTool("pdftotext -bbox " + Quoted() + " -");
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">(\w+)</word>)re");
    std::map<std::string, QRectF> found;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator(); ++it)
        found[(*it)[5]] = QRectF(QPointF(std::stod((*it)[1]), std::stod((*it)[2])),
                                 QPointF(std::stod((*it)[3]), std::stod((*it)[4])));
    ASSERT_EQ(found.size(), 3u) << boxes;
    EXPECT_NEAR(found["Corner"].left(), 18.0, 1.0);
    EXPECT_NEAR(found["Corner"].top(), 18.0, 3.0);
    EXPECT_NEAR(found["Middle"].left(), 306.0, 1.0);
    EXPECT_NEAR(found["Middle"].top(), 396.0, 3.0);
    EXPECT_NEAR(found["End"].right(), 594.0, 1.0);
    EXPECT_NEAR(found["End"].bottom(), 774.0, 3.0);
    EXPECT_LE(found["End"].bottom(), 774.5);
}

TEST_F(PdfPrintTest, AJobWithNoPageLeavesNoFile)
{
    const HDC dc = ChoosePdfPrinter();
    Start(dc);
    RECT rect{0, 0, 1000, 0};
    PDC_DrawText(dc, L"measured", -1, &rect, DT_CALCRECT);
    PDC_EndDoc(dc);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(std::filesystem::is_empty(device.Root()));
}

TEST_F(PdfPrintTest, AnAbortedJobLeavesTheEarlierFileUntouched)
{
    device.WriteFile("report.pdf", "earlier report");
    const HDC dc = ChoosePdfPrinter();
    Start(dc);
    PDC_StartPage(dc);
    Text(dc, L"half a report", 0, 0);
    PDC_EndPage(dc);
    EXPECT_NE(PDC_AbortDoc(dc), 0);
    EXPECT_EQ(device.ReadFile("report.pdf"), "earlier report");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(device.Root()), {}), 1);  // no temporary left
}

TEST_F(PdfPrintTest, AnOpenJobIsThrownAwayWhenTheNextPrinterIsChosen)
{
    const HDC first = ChoosePdfPrinter();
    Start(first);
    PDC_StartPage(first);
    Text(first, L"never ended", 0, 0);
    pdf = device.Root() / "second.pdf";
    ChoosePdfPrinter();
    EXPECT_EQ(PDC_GetDeviceCaps(first, HORZRES), 0);  // the earlier context is gone
    EXPECT_TRUE(std::filesystem::is_empty(device.Root()));
}

// A finished job whose file cannot be written whole: PDC_EndDoc says so with
// 0 and the reason names the file; nothing is left under the chosen name but
// an earlier file of that name, as it was, and no temporary file beside it.
class PdfFailureTest : public PdfPrintTest {
protected:
    // One sheet of text and a picture, the job ended; PDC_EndDoc's result.
    int PrintOneSheet()
    {
        const HDC dc = ChoosePdfPrinter();
        const HFONT font = TimesTenPoint(dc);
        Start(dc);
        PDC_StartPage(dc);
        Text(dc, L"Roof covering is worn", 0, 300);
        QImage image(300, 200, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
        const HBITMAP bitmap = CreateBitmapFromPicture(CDecodedPicture(image));
        const HDC memory = PDC_CreateCompatibleDC(dc);
        PDC_SelectObject(memory, bitmap);
        PDC_StretchBlt(dc, 600, 600, 600, 400, memory, 0, 0, 300, 200, SRCCOPY);
        PDC_EndPage(dc);
        const int ended = PDC_EndDoc(dc);
        failure = GetJobFailure(dc);
        PDC_DeleteDC(memory);
        DeleteObject(bitmap);
        DeleteObject(font);
        return ended;
    }

    // Whether the reason of the last job names the file and says what happened.
    bool FailureNames(const std::filesystem::path& file, const wchar_t* what) const
    {
        return failure.find(L"\"" + file.wstring() + L"\": " + what) != std::wstring::npos;
    }

    std::wstring failure;

    std::vector<std::string> FilesIn(const std::filesystem::path& folder) const
    {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PdfFailureTest, AFileThatCannotBeMadeFailsTheJob)
{
    device.WriteFile("notes.txt", "a file, not a folder");
    const std::filesystem::path places[] = {
        "/sys/report.pdf",  // a read-only folder, to root as well
        device.Root() / "no such folder" / "report.pdf",
        device.Root() / "notes.txt" / "report.pdf",
    };
    for (const std::filesystem::path& place : places) {
        pdf = place;
        EXPECT_EQ(PrintOneSheet(), 0) << place;
        EXPECT_TRUE(FailureNames(place, L"could not create a temporary file beside it")) << CString(failure).ToUtf8();
        EXPECT_FALSE(std::filesystem::exists(place)) << place;
    }
    EXPECT_EQ(FilesIn(device.Root()), std::vector<std::string>{"notes.txt"});
}

// The PDF writer hands its bytes on however the disk fares: a disk with room
// for all of it but the last bytes, or for half of it, takes short writes,
// then none.
TEST_F(PdfFailureTest, ShortWritesOnAFullDiskFailTheJobAndKeepTheEarlierFile)
{
    ASSERT_NE(PrintOneSheet(), 0);
    EXPECT_EQ(failure, L"");
    const std::uintmax_t whole = std::filesystem::file_size(pdf);
    ASSERT_GT(whole, 4096u);
    for (const std::uintmax_t room : {whole - 1, whole / 2, std::uintmax_t(0)}) {
        device.WriteFile("report.pdf", "earlier report");
        int ended = 1;
        {
            const FileRoom disk(room);
            ended = PrintOneSheet();
        }
        EXPECT_EQ(ended, 0) << room;
        EXPECT_TRUE(FailureNames(pdf, L"writing failed (File too large)")) << CString(failure).ToUtf8();
        EXPECT_EQ(device.ReadFile("report.pdf"), "earlier report") << room;
        EXPECT_EQ(FilesIn(device.Root()), std::vector<std::string>{"report.pdf"}) << room;
    }
}

// Everything written, the file cannot be put in place: a folder stands
// under the chosen name.
TEST_F(PdfFailureTest, AFileThatCannotBePutInPlaceFailsTheJob)
{
    device.WriteFile("report.pdf/earlier.txt", "kept");
    EXPECT_EQ(PrintOneSheet(), 0);
    EXPECT_TRUE(FailureNames(pdf, L"renaming into place failed")) << CString(failure).ToUtf8();
    EXPECT_EQ(device.ReadFile("report.pdf/earlier.txt"), "kept");
    EXPECT_EQ(FilesIn(device.Root()), std::vector<std::string>{"report.pdf"});
}

// A print killed while its file is written, as a user's kill or a crash
// does: a child process writes half a PDF under the chosen name and is
// killed before it ends. True when it died so.
bool KilledWhileWriting(const std::filesystem::path& pdf)
{
    const pid_t child = ::fork();
    if (child == 0) {
        PdfOutputFile file(QString::fromStdString(pdf.string()));
        if (file.Open())
            file.write(QByteArray(64 * 1024, '%'));
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST_F(PdfFailureTest, KilledPrintsLeaveNothingBehindOnceAPrintIsWhole)
{
    device.WriteFile("report.pdf", "earlier report");
    for (int kill = 0; kill < 3; ++kill)
        ASSERT_TRUE(KilledWhileWriting(pdf)) << kill;
    EXPECT_EQ(device.ReadFile("report.pdf"), "earlier report");
    EXPECT_EQ(FilesIn(device.Root()).size(), 4u);  // three temporary files left by the killed prints

    ASSERT_NE(PrintOneSheet(), 0) << CString(failure).ToUtf8();
    EXPECT_EQ(FilesIn(device.Root()), std::vector<std::string>{"report.pdf"});
    EXPECT_EQ(device.ReadFile("report.pdf").rfind("%PDF-", 0), 0u);
}

}  // namespace
