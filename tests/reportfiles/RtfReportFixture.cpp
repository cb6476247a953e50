/*
 * Builds the data that report tests run on, runs a report writer over it and hands back the text
 * of the file written. The constructor fills the template and inspection databases, the Add
 * methods put rows in through the shared m_builder, and the Write methods put picture files on the
 * temporary device under the paths that the rows name. A run then loads the inspection, passes it
 * to the writer and reads the result from the same device. Options, ratings, rows and pictures
 * must therefore be in place before RunWriter or RunStandard is called. The free functions at the
 * end check the resulting RTF and press Cancel in a progress window.
 */
#include "tests/reportfiles/RtfReportFixture.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "datastore/OptionsTable.h"
#include "datastore/RatingFlagCache.h"
#include "common/ui/ProgressDlg.h"
#include "reportfiles/StandardRTFFile.h"
#include "tests/platform/imaging/PictureFixtures.h"
#include "tests/support/OwnerRecord.h"

namespace {

void StoreOwner()
{
    // Braces are group marks in RTF, so the company name shows whether the writer escapes them;
    // the address has four lines, parted by CR LF.
    StoreOwnerRecord(L"Jo Smith#TX1234", L"Smith {Inspections}", L"1 Main St\r\nSuite 2\r\nBox 3\r\nSpringfield",
                     L"555-0100");
}

}  // namespace

// The schemas come first because the inserts need their tables. Options and rating flags held in
// memory are dropped last, so that what is read next comes from the rows stored here and not from
// an earlier test.
RtfReportTest::RtfReportTest()
{
    LoadSchema(TEMPLATE_DATABASE);
    LoadSchema(INSPECTION_DATABASE);
    // This is the one Options row, which SetOption later changes.
    RunSql(TEMPLATE_DATABASE,
           "INSERT INTO Options (YesNo0, String4, String5, String6, String7, DataVersion, SummaryDisclaimer, "
           "ColumnWidth1, ColumnWidth2, ColumnWidth3, ColumnWidth4, ColumnWidth5, ReportFontSize, StepSpacing, "
           "HideRatings, YesNo35, ReportFontName) VALUES (-1, 'Footer text', 'Legal text', '', ',', '5.0', "
           "'Summary disclaimer', 0.5, 1.5, 1.0, 1.0, 3.0, 12, 1, 0, 0, 'Times New Roman')");
    // Flags are stored as -1 for true. Marginal and Hazardous carry the summary flag, and only
    // Hazardous the red one, so the two can be told apart in a report.
    RunSql(TEMPLATE_DATABASE,
           "INSERT INTO RatingType (ID, RatingType) VALUES (1, 'Standard');"
           "INSERT INTO RatingChoices (RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, RedFlag) VALUES "
           "(1, 'Functional', 0, 0, 0), (1, 'Marginal', -1, -1, 0), (1, 'Hazardous', -1, -1, -1), "
           "(1, 'Omit', 0, 0, 0), (1, 'Comments', 0, 0, 0), (1, 'Data', 0, 0, 0)");
    // These IDs are what AddInspection takes as its style, stored as docTypeID: a style of 5 gives
    // a Narrative report.
    RunSql(TEMPLATE_DATABASE,
           "INSERT INTO InspectionType (ID, InspectionType, ReportStyle) VALUES "
           "(1, 'Four', '4 Column'), (2, 'Three', '3 Column'), (3, 'Two', '2 Column'), "
           "(4, 'French', '2 Column French'), (5, 'Story', 'Narrative'), (6, 'Full', 'Full Narrative')");
    StoreOwner();
    ClearRatingFlags();
    DiscardOptions();
}

// Cleared again here so that the next test does not start with this one's options and flags.
RtfReportTest::~RtfReportTest()
{
    ClearRatingFlags();
    DiscardOptions();
}

// Makes an SQL text literal by doubling each single quote: O'Hara becomes 'O''Hara'.
std::string RtfReportTest::Sql(const std::string& utf8)
{
    std::string quoted = "'";
    for (char ch : utf8) {
        quoted += ch;
        if (ch == '\'')
            quoted += '\'';
    }
    return quoted + "'";
}

// The value goes into the statement as it stands, so text has to pass through Sql first while
// numbers can be given directly. There is no WHERE clause, as the constructor stores a single row.
void RtfReportTest::SetOption(const std::string& column, const std::string& sqlValue)
{
    RunSql(TEMPLATE_DATABASE, "UPDATE Options SET " + column + " = " + sqlValue);
}

void RtfReportTest::AddInspection(int id, int style, const std::string& docNumber, const std::string& docType)
{
    InspectionRow row;
    row.id = id;
    row.docTypeID = style;
    row.docType = CString::FromUtf8(docType).str();
    row.number = CString::FromUtf8(docNumber).str();
    // The accented letter needs encoding in RTF, and the picture mark sits between words so that
    // the text on both sides of it can be looked for.
    row.generalComment = L"General \u00E9 notes ***Picture-3;Scaling=100*** end";
    row.date = L"2006-03-05 09:07:00";
    row.dwellingAddress = L"12 Elm St";
    row.dwellingCSZ = L"Springfield, IL";
    row.clientName = L"Jo {Client}";
    row.clientAddress = L"9 Oak Ave";
    row.clientCSZ = L"Salem";
    row.clientsAgent = L"Pat Agent";
    row.realEstateCompany = L"Acme Realty";
    m_builder.AddInspection(row);
}

void RtfReportTest::AddCategory(int id, int inspection, int number, const std::string& title,
                                const std::string& comments, bool notPresent)
{
    CategoryRow row;
    row.id = id;
    row.number = std::to_wstring(number);
    row.title = CString::FromUtf8(title).str();
    row.comments = CString::FromUtf8(comments).str();
    row.notPresent = notPresent;
    m_builder.AddCategory(inspection, row);
}

// The rating type is fixed, so the rating should be one of the Standard choices stored by the
// constructor; use AddSystemStep for another type.
void RtfReportTest::AddStep(int id, int category, const std::string& number, const std::string& title,
                            const std::string& rating, const std::string& comments, const std::string& materials,
                            const std::string& picture)
{
    StepRow row(CString::FromUtf8(number).str(), CString::FromUtf8(title).str(), CString::FromUtf8(rating).str(),
                CString::FromUtf8(comments).str());
    row.id = id;
    row.materials = CString::FromUtf8(materials).str();
    row.picture = CString::FromUtf8(picture).str();
    row.ratingType = L"Standard";
    m_builder.AddStep(category, row);
}

// Unlike AddStep, this sets no row id and takes wide text, with the major system and rating type
// chosen by the caller.
void RtfReportTest::AddSystemStep(int category, const wchar_t* number, const wchar_t* title, const wchar_t* rating,
                                  const wchar_t* comments, const wchar_t* system, const wchar_t* ratingType,
                                  const wchar_t* materials, const wchar_t* picture)
{
    StepRow row(number, title, rating, comments);
    row.majorSystem = system;
    row.ratingType = ratingType;
    row.materials = materials;
    row.picture = picture;
    m_builder.AddStep(category, row);
}

// Besides plain steps, this holds a second category titled Roof, a category marked not present and
// a step rated Omit. Their comments are in capitals and occur nowhere else, so a test can tell
// from the output which of them were written.
void RtfReportTest::AddFixtureInspection(int style)
{
    AddInspection(42, style, "A/42");
    AddCategory(10, 42, 1, "Roof", "Roof {comments}");
    // The braces and backslashes all have meaning in RTF: left unescaped, \temp would be read as a
    // control word. The line break here is CR LF, in the next step a lone LF.
    AddStep(101, 10, "1.1", "Covering", "Marginal", "Worn {edge} near C:\\temp\\new\r\nsecond line",
            "Asphalt;Other:Slate;", "\\My Documents\\roof.jpg");
    // Three reaches of character: é is in Latin-1, the euro sign is in Windows-1252 but not
    // Latin-1, and the last is in neither.
    AddStep(102, 10, "1.2", "flashing", "Functional", "2 storey \u00E9 \u20AC \u65E5\nlone line");
    AddCategory(20, 42, 2, "Exterior", "Exterior notes");
    AddStep(201, 20, "2.1", "Siding", "Hazardous", "Loose panel --- see photo", "", "\\My Documents\\siding.gif");
    AddStep(202, 20, "2.2", "Trim", "Comments", "Painted");
    AddCategory(30, 42, 3, "Roof", "");
    AddStep(301, 30, "3.1", "Gutters", "Marginal", "DUPLICATE TITLE TEXT");
    AddCategory(40, 42, 4, "Basement", "", true);
    AddStep(401, 40, "4.1", "Walls", "Marginal", "NOT PRESENT TEXT");
    AddCategory(50, 42, 5, "Attic", "Attic notes");
    AddStep(501, 50, "5.1", "Vents", "Omit", "OMITTED TEXT", "", "\\My Documents\\roof.jpg");
    WriteJpeg("My Documents/roof.jpg", 40, 30);
    WriteGif("My Documents/siding.gif");
}

// Category ids run from id * 10 to id * 10 + 4, so id 7 gives 70 to 74. Ids 1 to 5 would meet the
// category ids of AddFixtureInspection. Rating type 7 is inserted on each call, so call this once
// in a test.
void RtfReportTest::AddFranchiseInspection(int id)
{
    RunSql(TEMPLATE_DATABASE,
           "INSERT INTO RatingType (ID, RatingType) VALUES (7, 'Franchise');"
           "INSERT INTO RatingChoices (RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, RedFlag) VALUES "
           "(7, 'Satisfactory', 0, 0, 0), (7, 'Fair', -1, -1, 0), (7, 'Poor/Defective', -1, -1, -1), "
           "(7, 'Not Applicable', 0, 0, 0), (7, 'Not Inspected', 0, 0, 0), (7, 'Omit', 0, 0, 0)");
    AddInspection(id, STYLE_2_COLUMN, "F-1", "RatingType");
    struct Step {
        int category;  // 0 to 4, below
        const wchar_t* title;
        const wchar_t* rating;
        const wchar_t* comments;
        const wchar_t* materials;
        const wchar_t* choices;
        const wchar_t* picture;
    };
    // The first member is an index into the categories array below, so the order there must not
    // change alone. "R Repaired" and "C Cleaned" are not among the choices stored for this rating
    // type.
    const Step steps[] = {
        {0, L"Description", L"", L"Brick home", L"Ranch;Two story;", L"", L""},
        {0, L"Reported/ Estimated Age", L"", L"About 20 years", L"", L"", L""},
        {0, L"People Present", L"", L"", L"Client;", L"", L""},
        {0, L"Status", L"", L"", L"Occupied;", L"", L""},
        {0, L"Approx. Temperature", L"", L"65 {F}", L"", L"", L""},
        {0, L"Weather/ Conditions", L"", L"", L"Clear;", L"", L""},
        {0, L"Supplemental", L"", L"", L"Radon Test;Pool and Spa;Water Quality",
         L"Radon Test;Sewer Scope;Mold Sampling;Pool and Spa;Septic System;Water Quality;Wood Insects;", L""},
        {1, L"Roof Covering", L"Satisfactory", L"Style: Gable; Age: 10: years---Shingles {worn}.",
         L"Description;Asphalt;", L"", L"\\My Documents\\roof.jpg"},
        {1, L"Flashing", L"Fair", L"Reseal at the chimney.", L"", L"", L""},
        {1, L"Gutters", L"Poor/Defective", L"Ask roofer@example.com\u00A7 soon---Gutters leak.", L"", L"", L""},
        {1, L"Skylights", L"Omit", L"OMIT ITEM---OMIT TEXT", L"", L"", L""},
        {1, L"Limitations", L"", L"Snow---Roof {covered} by snow", L"Viewed from the ground;", L"", L""},
        {1, L"Supplemental", L"", L"", L"Roof Certification;", L"Roof Certification;Skylight Review;", L""},
        {1, L"Chimney", L"Not Applicable", L"", L"", L"", L""},
        {1, L"Vents", L"Not Inspected", L"Covered", L"", L"", L""},
        {2, L"Vents", L"Satisfactory", L"DUPLICATE TEXT", L"", L"", L""},
        {3, L"Siding", L"R Repaired", L"Siding text", L"", L"", L""},
        {3, L"Trim", L"C Cleaned", L"Trim text", L"", L"", L""},
        {4, L"Vents", L"Omit", L"ATTIC OMIT", L"", L"", L""},
    };
    const CategoryRow categories[] = {
        {id * 10, L"1", L"GENERAL CONDITIONS", L"GENERAL NOTE", false},
        {id * 10 + 1, L"2", L"ROOF", L"Roof {notes} @ north", false},
        {id * 10 + 2, L"3", L"ROOF", L"", false},
        {id * 10 + 3, L"4", L"EXTERIOR", L"", true},
        {id * 10 + 4, L"5", L"ATTIC", L"", false},
    };
    for (const CategoryRow& category : categories)
        m_builder.AddCategory(id, category);
    // The count runs on across categories, from 01 to 19: the first ROOF step is 08, and unpadded
    // it would sort after 10.
    int number = 0;
    for (const Step& step : steps) {
        // Two digits, so text order is number order.
        StepRow row(CString(FormatString(L"%02d", ++number)).str(), step.title, step.rating, step.comments);
        row.materials = step.materials;
        row.materialChoices = step.choices;
        row.picture = step.picture;
        row.ratingType = L"Franchise";
        m_builder.AddStep(categories[step.category].id, row);
    }
    WriteJpeg("My Documents/roof.jpg", 40, 30);
}

QByteArray RtfReportTest::WriteJpeg(const std::string& relative, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    const QByteArray bytes = SaveImage(image, "JPG");
    // The length is passed because JPEG data may hold zero bytes, which would end a plain C string
    // early.
    device.WriteFile(relative, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
    return bytes;
}

// Returns the GIF as stored on the device; a report embeds it converted to PNG, so these bytes are
// not the ones to look for there.
QByteArray RtfReportTest::WriteGif(const std::string& relative)
{
    const QByteArray bytes =
        MakeGif(3, 2, {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)}, {0, 1, 2, 3, 2, 1});
    device.WriteFile(relative, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
    return bytes;
}

std::unique_ptr<CInspectionTable> RtfReportTest::LoadInspection(int id)
{
    auto inspection = std::make_unique<CInspectionTable>();
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed select is
    // recorded and the run goes on.
    EXPECT_TRUE(inspection->SelectByID(id));
    inspection->GetRow(0);
    return inspection;
}

std::string RtfReportTest::RunWriter(CReportRTFFile& writer, int id, int kind, const std::string& fileName,
                                     const CString& title)
{
    ui.QueueFile(L"\\My Documents\\" + CString::FromUtf8(fileName));
    const std::unique_ptr<CInspectionTable> inspection = LoadInspection(id);
    writer.SetReportTitle(title);
    writer.SetReportKind(kind);
    writer.Setup(*inspection);
    writer.WriteReport(*inspection);
    return device.ReadFile("My Documents/" + fileName);
}

std::string RtfReportTest::RunStandard(int id, int kind, const std::string& fileName)
{
    CStandardRTFFile writer;
    writer.SetIncludePictures(TRUE);
    writer.SetRatingFilter(L"<All Ratings>");
    return RunWriter(writer, id, kind, fileName);
}

// Fragments are searched for in the raw RTF, control words included, while texts are looked up
// through check, which must have been made from the same rtf. Each miss is reported with its text
// and the rest are still checked.
void ExpectInRtf(const std::string& rtf, const RtfCheck& check, const std::vector<std::string>& fragments,
                 const std::vector<std::string>& absentFragments, const std::vector<std::wstring>& texts,
                 const std::vector<std::wstring>& absentTexts)
{
    for (const std::string& fragment : fragments)
        EXPECT_NE(CountOf(rtf, fragment), 0) << fragment;
    for (const std::string& fragment : absentFragments)
        EXPECT_EQ(CountOf(rtf, fragment), 0) << fragment;
    for (const std::wstring& text : texts)
        EXPECT_TRUE(check.HasText(text)) << CString(text).ToUtf8();
    for (const std::wstring& text : absentTexts)
        EXPECT_FALSE(check.HasText(text)) << CString(text).ToUtf8();
}

// Call this before the work that shows the window. The zero timer fires once events are processed,
// and the function sets itself again until a visible progress window is found.
void CancelProgressWhenShown()
{
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<CProgressDlg*>(window);
            // Top-level widgets include hidden ones, so a window that exists but is not yet shown
            // is passed over.
            if (!progress || !progress->isVisible())
                continue;
            FindControl<QPushButton>(*progress, CProgressDlg::IDC_CANCEL)->click();
            // Leaving here skips the call below, so Cancel is pressed once and the polling ends.
            return;
        }
        CancelProgressWhenShown();
    });
}
