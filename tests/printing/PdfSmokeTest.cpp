// The printed reports on a real PDF file through the Qt backend, read back
// with pdfinfo and pdftotext: the general report in each column layout, the
// rated report, the franchise full-narrative report, the summary and the
// major systems report.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "datastore/OptionsTable.h"
#include "platform/printkit/PrinterChoice.h"
#include "printing/BrackwellReport.h"
#include "printing/InspectionReport.h"
#include "printing/MajorSystemsReport.h"
#include "printing/SummaryReport.h"
#include "printing/PrintJob.h"
#include "printing/RatedInspectionReport.h"
#include "printing/PrintPage.h"
#include "tests/printing/CancellingReport.h"
#include "tests/printing/PrintedReportFixture.h"
#include "tests/support/DeviceDatabases.h"
#include "tests/support/PdfWords.h"

namespace {

// The tests share one order: where the poppler tools are needed, skip without them; choose the PDF
// with ChoosePdf; only then build the Options and the report; print; and read the file back with
// Run. A new test should call ChoosePdf before Options too.
class PdfSmokeTest : public PrintedReportTest {
protected:
    // Chooses "print to this PDF file" instead of the recording device.
    std::filesystem::path ChoosePdf(const std::string& name)
    {
        // The file stands directly in the device root, where ACancelledJobLeavesNoFile looks for
        // leftovers.
        const std::filesystem::path pdf = device.Root() / name;
        SetPrintDeviceOverride(nullptr);
        // The answer has to be queued before SelectPrinter below, which is the call that asks for
        // a printer.
        ui.QueuePrintToPdf(pdf);
        PRINTDLG dialog = MakePrinterDialogBlock(nullptr);
        // An EXPECT, because gtest's ASSERT macros return without a value and so do not compile in
        // a function that returns a path.
        EXPECT_TRUE(SelectPrinter(dialog));
        return pdf;
    }

    // Returns what the program wrote to standard output. A program that cannot start gives an
    // empty string, which the callers notice because the texts they look for are then absent. The
    // arguments go over as a list without a shell, so paths with spaces need no quotes.
    static QString Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

TEST_F(PdfSmokeTest, EachLayoutPrintsAReadablePdf)
{
    // The tools are searched on the PATH. GTEST_SKIP leaves the test at once, so a machine without
    // them reports a skip and not a failure.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    WritePicture("My Documents/roof.jpg", 640, 480);
    // The header is a text looked for only in the PDF of its own document type, so a report
    // printed in the wrong layout fails here.
    const struct {
        int docTypeID;
        const char* file;
        const char* header;
    } layouts[] = {{1, "four.pdf", "Remarks"}, {2, "three.pdf", "Comment"}, {3, "two.pdf", "Step#"}};
    for (const auto& layout : layouts) {
        const std::filesystem::path pdf = ChoosePdf(layout.file);
        CInspectionReport report(Options(AddLongInspection(layout.docTypeID)));
        report.Print();
        // An ASSERT, since the checks after it all read this file.
        ASSERT_TRUE(std::filesystem::exists(pdf)) << layout.file;
        EXPECT_THAT(WordsOutsideThePrintableArea(pdf), ::testing::IsEmpty());

        const QString info = Run("pdfinfo", {QString::fromStdString(pdf.string())});
        // The page count the report worked out must equal the number of pages in the file. The \b
        // ends the number: without it a count of 1 would also match "Pages: 12".
        EXPECT_TRUE(info.contains(QRegularExpression(QString("Pages:\\s+%1\\b").arg(report.GetPageCount()))))
            << info.toStdString();
        // The "-" sends the text to standard output, where Run collects it. simplified() turns
        // each run of blanks, line ends and page breaks into one space, so the expected texts
        // below are written with single spaces.
        const QString text = Run("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"}).simplified();
        // "Page: 1 of N" on the first page shows that the total was known before that page was
        // drawn, and a "(Continued)" heading needs a category that runs over a page end.
        for (const QString& expected :
             {QString("Dwelling"), QString("12 Elm Street"), QString("Client Name:"), QString("Dana Client"),
              QString("Doc #:"), QString("DEFINITION OF TERMS"), QString("Roof Covering"), QString("Poor"),
              QString("Several shingles are missing"), QString("Heating (Continued)"), QString(layout.header),
              QString("Page: 1 of %1").arg(report.GetPageCount()), GetOptions()->FooterText.ToQString()})
            EXPECT_TRUE(text.contains(expected)) << layout.file << ": " << expected.toStdString();
    }
}

TEST_F(PdfSmokeTest, TheFullNarrativeReportPrintsAReadablePdf)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    WritePicture("My Documents/roof.jpg", 640, 480);
    const int id = AddLongInspection(3);
    // Adds a picture tag naming the file written above. The check for "***" further down relies on
    // it: a tag printed as plain text would leave its stars in the PDF.
    RunSql(INSPECTION_DATABASE, L"UPDATE Step SET Comments = Comments || ' ***Path=\\My Documents\\roof.jpg***' "
                                L"WHERE StepTitle = 'Gutters'");
    // More than a page of text.
    const int attic = AddCategory(id, L"3", L"Attic");
    // These 40 two-line comments make the category run on, which the "Attic (Continued)" check
    // needs.
    for (const StepRow& step : NumberedSteps(1, 40, L"Insulation is thin between the rafters.\r\nAdd more."))
        AddStep(attic, step);
    const std::filesystem::path pdf = ChoosePdf("narrative.pdf");
    CBrackwellReport report(Options(id));
    report.Print();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_THAT(WordsOutsideThePrintableArea(pdf), ::testing::IsEmpty());
    ASSERT_GT(report.GetPageCount(), 3);

    const QString info = Run("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_TRUE(info.contains(QRegularExpression(QString("Pages:\\s+%1\\b").arg(report.GetPageCount()))))
        << info.toStdString();
    const QString text = Run("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"}).simplified();
    for (const QString& expected :
         {QString("Brackwell"), QString("Page: 1 of %1").arg(report.GetPageCount()), QString("Doc #:"),
          QString("Dana Client"), QString("DEFINITION OF TERMS"), QString("GENERAL INFORMATION"), QString("Roof"),
          QString("Several shingles are missing on the north slope. Clean and well attached."),
          QString("Attic (Continued)"), GetOptions()->FooterText.ToQString()})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    EXPECT_FALSE(text.contains("***")) << "a picture tag printed";
    // The major systems test below finds "Asphalt shingles" for the same kind of inspection, so
    // the data is there and this report leaves it out. An empty text would pass these two checks
    // too; the expected texts above rule that out.
    for (const char* row : {"Furnace part", "Asphalt shingles"})
        EXPECT_FALSE(text.contains(row)) << "a step row printed: " << row;
}

TEST_F(PdfSmokeTest, TheSummaryAndTheMajorSystemsReportPrintReadablePdfs)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    // The two reports head their groups differently: the summary continues a category, here
    // Heating, the other a major system, here Other.
    const struct {
        bool summary;
        const char* file;
        const char* title;
        const char* heading;
        const char* row;
    } reports[] = {
        {true, "summary.pdf", "SUMMARY REPORT", "Heating (continued)", "Poor. Several shingles are missing"},
        {false, "major.pdf", "MAJOR SYSTEMS REPORT", "Other (continued)", "Poor. Asphalt shingles,  Metal flashing."},
    };
    for (const auto& r : reports) {
        const std::filesystem::path pdf = ChoosePdf(r.file);
        PrintOptions& options = Options(AddLongInspection(3));
        // Matters for the summary; the major systems report prints the same whatever the filter
        // is.
        options.ratingFilter = L"<All Ratings>";
        std::unique_ptr<CPagedReport> report;
        if (r.summary)
            report = std::make_unique<CSummaryReport>(options);
        else
            report = std::make_unique<CMajorSystemsReport>(options);
        report->Print();
        ASSERT_TRUE(std::filesystem::exists(pdf)) << r.file;
        EXPECT_THAT(WordsOutsideThePrintableArea(pdf), ::testing::IsEmpty());
        // A "(continued)" heading can only appear from page 2 on.
        ASSERT_GT(report->GetPageCount(), 1) << r.file;

        const QString info = Run("pdfinfo", {QString::fromStdString(pdf.string())});
        EXPECT_TRUE(info.contains(QRegularExpression(QString("Pages:\\s+%1\\b").arg(report->GetPageCount()))))
            << info.toStdString();
        const QString text = Run("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"}).simplified();
        // The row is simplified like the PDF text, so the two spaces before "Metal" become one on
        // both sides. The exact spacing is checked on the recording device in
        // MajorSystemsReportTest.
        for (const QString& expected :
             {QString(r.title), QString("Page: 1 of %1").arg(report->GetPageCount()), QString("Doc #: A-77"),
              QString("Client Name: Dana Client"), QString("01. Roof Covering"), QString(r.heading),
              QString(r.row).simplified(), GetOptions()->FooterText.ToQString()})
            EXPECT_TRUE(text.contains(expected)) << r.file << ": " << expected.toStdString();
    }
}

TEST_F(PdfSmokeTest, TheRatedReportPrintsItsFrontPagesAndGridToAReadablePdf)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    const std::filesystem::path logos = BuildStarterFolder() / "Program Files" / "Velmora" / "Logos";
    // copy_file makes no folders and throws if it cannot copy, so the target folder has to exist
    // first.
    device.MakeFolder("Program Files/Velmora/Logos");
    for (const char* logo : {"Logo1.jpg", "Logo2.jpg"})
        std::filesystem::copy_file(logos / logo, device.Root() / "Program Files" / "Velmora" / "Logos" / logo);
    WritePicture("My Documents/house.jpg", 640, 480);
    WritePicture("My Documents/roof.jpg", 320, 240);

    // A whole row is filled in because this report needs a document type name, its own number,
    // expected below as "Report ID# R-17", and a general comment that is nothing but a picture
    // tag.
    InspectionRow row;
    row.docType = L"RatingType";
    row.docTypeID = 10;
    row.number = L"R-17";
    row.generalComment = L"***Path=\\My Documents\\house.jpg;Scaling=0***";
    const int id = builder.AddInspection(row);
    const int conditions = AddCategory(id, L"1", L"GENERAL CONDITIONS");
    // The value of this step is in its materials, that of the next in its comments; both are
    // expected as "title: value" lines under the property information.
    StepRow description(L"01.01", L"Description", L"", L"");
    description.materials = L"Single family";
    AddStep(conditions, description);
    AddStep(conditions, StepRow(L"01.06", L"Weather/ Conditions", L"", L"Clear and dry"));
    const int roof = AddCategory(id, L"2", L"ROOF", L"Viewed from the eaves with a ladder.");
    // One step for each rating column of the grid, "S F P NA NI". At i = 2 the step is 02.03,
    // "Roof element 3", rated Poor/Defective, and it alone carries a picture.
    const wchar_t* const ratings[] = {L"Satisfactory", L"Fair", L"Poor/Defective", L"Not Applicable", L"Not Inspected"};
    for (int i = 0; i < 5; ++i) {
        StepRow step(L"02.0" + std::to_wstring(i + 1), L"Roof element " + std::to_wstring(i + 1), ratings[i],
                     L"Several shingles are lifting along the north eaves and should be fastened.");
        step.ratingType = L"Franchise Rating";
        if (i == 2)
            step.comments += L" ***Path=\\My Documents\\roof.jpg;Scaling=100***";
        AddStep(roof, step);
    }
    // A step without a rating, whose comment must still print.
    AddStep(roof, StepRow(L"02.06", L"Limitations", L"", L"Ask the seller about the age of the roof."));
    const int exterior = AddCategory(id, L"3", L"EXTERIOR");
    // The loop takes each step by value so that it can set the rating on its copy. Thirty of them
    // carry EXTERIOR over a page end.
    for (StepRow step : NumberedSteps(1, 30, L"Paint is peeling at the trim.")) {
        step.rating = L"Fair";
        step.ratingType = L"Franchise Rating";
        AddStep(exterior, step);
    }

    const std::filesystem::path pdf = ChoosePdf("rated.pdf");
    CRatedInspectionReport report(Options(id));
    report.Print();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_THAT(WordsOutsideThePrintableArea(pdf), ::testing::IsEmpty());
    // The front matter takes three sheets for its one page number.
    ASSERT_EQ(report.GetPageCount(), 4);
    const QString info = Run("pdfinfo", {QString::fromStdString(pdf.string())});
    // Sheets, not page numbers: 4 numbers, of which the first covers 3 sheets, make 3 + 3 = 6.
    // GetPageCount therefore cannot be used here as in the other tests.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+6\\b"))) << info.toStdString();
    const QString text = Run("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"}).simplified();
    for (const QString& expected :
         {QString("Prepared For:"), QString("Dana Client"), QString("PROPERTY INFORMATION"),
          QString("Description: Single family"), QString("Weather/Conditions.: Clear and dry"),
          QString("REPORT TERMINOLOGY"), QString("GENERAL INSPECTION LIMITATIONS"), QString("ADDITIONAL COMMENTS"),
          QString("Report ID# R-17"), QString("ROOF"), QString("Roof element 3"), QString("S F P NA NI"),
          QString("S=Satisfactory, F=Fair"), QString("Ask the seller about the age of the roof."),
          QString("EXTERIOR (Continued)"), QString("ROOF: 2.1"), QString("EXTERIOR: 4.1"),
          QString::fromWCharArray(L"\u2022")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

TEST_F(PdfSmokeTest, ACancelledJobLeavesNoFile)
{
    const std::filesystem::path pdf = ChoosePdf("cancelled.pdf");
    PrintOptions& options = Options(AddLongInspection(3));
    // A trial run that never cancels, used only to count how often building the pages asks for
    // Cancel.
    CancellingReport<CInspectionReport> counting(options, kNeverCancel);
    // The canvas uses the DC of the PDF just chosen, so ChoosePdf has to come first. At 300 pixels
    // per inch its 3300 are 11 inches.
    CPrintPage canvas(0, 0, 2364, 3300, PDC_GetPrinterDC());
    ASSERT_TRUE(counting.BuildPages(canvas, false));
    // With two pages or fewer the job would be finished before the Cancel came.
    ASSERT_GT(counting.GetPageCount(), 2);
    // Two pages print, then Cancel.
    CancellingReport<CInspectionReport> report(options, counting.polls + 2);
    report.Print();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    // Also finds a partial file under a longer name, such as one with an extra ending after
    // "cancelled.pdf". rfind with position 0 returns 0 only if the name begins with "cancelled".
    for (const auto& entry : std::filesystem::directory_iterator(device.Root()))
        EXPECT_NE(entry.path().filename().string().rfind("cancelled", 0), 0u) << entry.path();
}

}  // namespace
