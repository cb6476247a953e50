/*
 * Builds inspections for the form tests and reads back what the forms drew. Steps written by
 * AddFormInspection carry marks that name their category and step, so a text found on a sheet
 * tells which step it came from. SetStep and SetCategoryComments find their rows again by position
 * in sorted order, counted from zero, and therefore depend on the numbering given when the rows
 * were added. The drawing helpers read the recorder's calls, so they are of use after a print; the
 * starter helpers read the template database instead.
 */
#include "tests/forms/FormFixture.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <cmath>

#include "datastore/Connections.h"
#include "datastore/TableRecordset.h"
#include "platform/database/DbConnection.h"
#include "platform/printkit/PrinterChoice.h"
#include "printing/PrintJob.h"

int FormTest::AddFormInspection(const std::wstring& docType, int docTypeID, const std::vector<int>& stepCounts)
{
    // One transaction: a form's inspection has a hundred steps or more.
    auto connection = GetConnection(INSPECTION_DATABASE);
    connection->BeginTransaction();
    InspectionRow inspection;
    inspection.docType = docType;
    inspection.docTypeID = docTypeID;
    const int id = builder.AddInspection(inspection);
    for (size_t c = 0; c < stepCounts.size(); ++c) {
        CategoryRow category;
        // Gives 300, 310, 320 and so on: numbers of equal length sort as text in the order they
        // were added, which the lookups by position rely on.
        category.number = std::to_wstring(300 + 10 * c);
        category.title = L"Section " + std::to_wstring(c);
        const int categoryID = builder.AddCategory(id, category);
        for (int k = 0; k < stepCounts[c]; ++k) {
            const std::wstring mark = std::to_wstring(c) + L"." + std::to_wstring(k);
            // The number is padded to two digits so that "02" sorts before "10". Step 7 of
            // category 0 gets the number "07", the title "Step 0.7", the rating "^07" and the
            // comment "<C0.7>".
            StepRow step((k < 10 ? L"0" : L"") + std::to_wstring(k), L"Step " + mark, Mark(L"R", int(c), k),
                         L"<C" + mark + L">");
            builder.AddStep(categoryID, step);
        }
    }
    connection->CommitTransaction();
    return id;
}

int FormTest::AddCity(const FormCity& city, const std::vector<int>& steps)
{
    // An empty list means the city's own step counts, not an inspection without categories.
    return AddFormInspection(city.docType, city.docTypeID, steps.empty() ? city.steps : steps);
}

void FormTest::ExpectStarterType(const FormCity& city) const
{
    EXPECT_EQ(StarterStepCounts(city.docTypeID), city.steps);
    auto connection = GetConnection(TEMPLATE_DATABASE);
    CDbValue name;
    ASSERT_EQ(connection->QueryValue(L"SELECT InspectionType FROM InspectionType WHERE ID = ?", {city.docTypeID}, name),
              S_OK);
    EXPECT_EQ(name.AsText().str(), city.docType);
}

void FormTest::SetStep(int inspectionID, int c, int k, const std::wstring& rating, const std::wstring& comments,
                       const std::wstring& materials)
{
    // Category and step are picked by OFFSET in sorted order. A position past the end makes the
    // subquery NULL, which equals no StepID, so no row changes. All three columns are written each
    // time: an empty argument clears what the step had.
    const wchar_t* sql =
        L"UPDATE Step SET InspectResult = ?, Comments = ?, Materials = ? WHERE StepID = "
        L"(SELECT StepID FROM Step WHERE CategoryID = (SELECT CategoryID FROM Category WHERE InspectionID = ? "
        L"ORDER BY CategoryNumber, CategoryTitle LIMIT 1 OFFSET ?) ORDER BY StepNumber LIMIT 1 OFFSET ?)";
    RunSql(INSPECTION_DATABASE, sql,
           {CString(rating.c_str()), CString(comments.c_str()), CString(materials.c_str()), inspectionID, c, k});
}

void FormTest::AddBoldChoice(const std::wstring& choice)
{
    // The SELECT supplies the rating type's ID, so the choice is added to the "Condition" type and
    // nothing is inserted if no such type exists.
    RunSql(TEMPLATE_DATABASE,
           L"INSERT INTO RatingChoices (ChoiceField0, RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, CommentFlag, "
           L"DefaultFlag, ChoiceFlag7, RedFlag) SELECT 17, ID, ?, -1, 0, 0, 0, 0, 0 FROM RatingType "
           L"WHERE RatingType = 'Condition'",
           {CString(choice.c_str())});
}

void FormTest::SetCategoryComments(int inspectionID, int c, const std::wstring& comments)
{
    // Sorts the categories just as SetStep does, so the same c means the same category in both.
    RunSql(INSPECTION_DATABASE,
           L"UPDATE Category SET CategoryComments = ? WHERE CategoryID = (SELECT CategoryID FROM Category "
           L"WHERE InspectionID = ? ORDER BY CategoryNumber, CategoryTitle LIMIT 1 OFFSET ?)",
           {CString(comments.c_str()), inspectionID, c});
}

void FormTest::ExpectEachPageAloneAsInAFullRun(const std::function<void(int from, int to)>& print, int pages)
{
    // The full run is kept sheet by sheet first, as the reference that the single pages are held
    // against.
    print(ALL_PAGES, ALL_PAGES);
    std::vector<std::vector<KitCall>> full;
    for (int sheet = 1; sheet <= pages; ++sheet)
        full.push_back(recorder->DrawnTexts(sheet));
    // Last page first, so no page can rely on what an earlier one selected.
    for (int page = pages; page >= 1; --page) {
        // Drops the former run's calls, so that sheet 1 is the single page just printed, whatever
        // its number in the form.
        recorder->ClearCalls();
        print(page, page);
        const std::vector<KitCall> alone = recorder->DrawnTexts(1);
        // Pages count from 1 and the list from 0.
        const std::vector<KitCall>& same = full[size_t(page - 1)];
        // Has to stop here on a difference, since the loop below reads both lists by one index.
        ASSERT_EQ(alone.size(), same.size()) << page;
        for (size_t i = 0; i < alone.size(); ++i) {
            EXPECT_EQ(alone[i].text, same[i].text) << page;
            EXPECT_EQ(alone[i].rect.top, same[i].rect.top) << page;
            EXPECT_EQ(alone[i].rect.left, same[i].rect.left) << page;
        }
    }
}

int FormTest::TimesDrawn(const std::wstring& text) const
{
    int times = 0;
    for (const KitCall& call : recorder->DrawnTexts())
        if (call.text == text)
            ++times;
    return times;
}

int FormTest::TimesDrawnWithin(const std::wstring& part) const
{
    // Counts texts, not occurrences: a text holding the part three times adds one.
    int times = 0;
    for (const KitCall& call : recorder->DrawnTexts())
        if (call.text.find(part) != std::wstring::npos)
            ++times;
    return times;
}

KitCall FormTest::Drawn(const std::wstring& text) const
{
    // Returns the first match in drawing order. If there is none, the test is marked as failed but
    // goes on with an empty call.
    for (const KitCall& call : recorder->DrawnTexts())
        if (call.text == text)
            return call;
    ADD_FAILURE() << "not drawn: " << CString(text.c_str()).ToUtf8();
    return KitCall();
}

std::vector<double> FormTest::MarksOn(int sheet) const
{
    // Edges are rounded to hundredths of an inch so they can be compared with plain figures: 500
    // pixels are 1.6667 in. and become 1.67.
    std::vector<double> xs;
    for (const KitCall& call : recorder->DrawnTexts(sheet))
        if (call.text == L"X")
            xs.push_back(std::round(Inches(call.rect.left) * 100) / 100);
    return xs;
}

bool FormTest::ChoosePdfPrinter(const std::filesystem::path& pdf)
{
    // The device override is taken away before a printer is chosen, and the PDF answer is queued
    // before SelectPrinter needs it; the order of these steps matters.
    SetPrintDeviceOverride(nullptr);
    ui.QueuePrintToPdf(pdf);
    PRINTDLG dialog = MakePrinterDialogBlock(nullptr);
    return SelectPrinter(dialog);
}

std::vector<KitCall> FormTest::DrawnAt(int sheet, const std::wstring& text) const
{
    std::vector<KitCall> calls;
    for (const KitCall& call : recorder->DrawnTexts(sheet))
        if (call.text == text)
            calls.push_back(call);
    return calls;
}

std::vector<std::wstring> FormTest::MessageTexts() const
{
    std::vector<std::wstring> texts;
    for (const RecordedMessage& message : ui.Messages())
        texts.push_back(message.text.str());
    return texts;
}

std::vector<int> FormTest::StarterStepCounts(int docTypeID) const
{
    auto connection = GetConnection(TEMPLATE_DATABASE);
    CDbValue counts;
    // The inner query sorts by category number before the counts are joined, so the list keeps the
    // categories' order.
    EXPECT_EQ(
        connection->QueryValue(L"SELECT group_concat(n, ',') FROM (SELECT (SELECT count(*) FROM CategoryStep s "
                               L"WHERE s.CategoryID = c.ID) AS n FROM InspectionTypeCategory t JOIN CategoryTemplate c "
                               L"ON c.ID = t.CategoryID WHERE t.InspectionTypeID = ? ORDER BY c.Number)",
                               {docTypeID}, counts),
        S_OK);
    std::vector<int> steps;
    const std::wstring text = counts.AsText().str();
    // For "4,17" the first round takes 4 and moves start to 2; the second finds no comma, takes 17
    // up to the end and moves start past it. Empty text gives an empty list.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(L',', start);
        if (end == std::wstring::npos)
            end = text.size();
        steps.push_back(std::stoi(text.substr(start, end - start)));
        start = end + 1;
    }
    return steps;
}

namespace {

// Fields of one template row, split at the unit separator.
std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator)
{
    std::vector<std::wstring> parts;
    size_t start = 0;
    // Empty fields are kept, so columns stay in place: two separators in a row yield an empty part
    // between them. Text without a separator comes back as one part.
    for (size_t end; (end = text.find(separator, start)) != std::wstring::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

int FormTest::AddStarterInspection(const InspectionRow& setup, const std::wstring& comments)
{
    // One row of text per step: its category's number and title, then its
    // own number, title, keyword, rating type and first rating choice.
    CDbValue rows;
    // Steps and fields are joined with the control characters 30 and 31, which Split takes apart
    // again below. The ifnull calls matter: joining with NULL gives NULL, and group_concat would
    // then drop the whole step. The LEFT JOIN likewise keeps steps that have no rating type.
    EXPECT_EQ(GetConnection(TEMPLATE_DATABASE)
                  ->QueryValue(L"SELECT group_concat(row, char(30)) FROM (SELECT c.Number || char(31) || c.Title || "
                               L"char(31) || s.Number || char(31) || s.Title || char(31) || ifnull(s.Keyword, '') || "
                               L"char(31) || ifnull(r.RatingType, '') || char(31) || ifnull((SELECT ChoiceName FROM "
                               L"RatingChoices WHERE RatingTypeID = s.RatingTypeID ORDER BY ChoiceField0 LIMIT 1), "
                               L"'') AS row FROM InspectionTypeCategory t JOIN CategoryTemplate c ON c.ID = "
                               L"t.CategoryID JOIN CategoryStep cs ON cs.CategoryID = c.ID JOIN StepTemplate s ON "
                               L"s.ID = cs.StepID LEFT JOIN RatingType r ON r.ID = s.RatingTypeID WHERE "
                               L"t.InspectionTypeID = ? ORDER BY c.Number, s.Number)",
                               {setup.docTypeID}, rows),
              S_OK);
    auto connection = GetConnection(INSPECTION_DATABASE);
    connection->BeginTransaction();
    const int id = builder.AddInspection(setup);
    std::wstring category;
    int categoryID = 0;
    for (const std::wstring& row : Split(rows.AsText().str(), L'\x1e')) {
        const std::vector<std::wstring> field = Split(row, L'\x1f');
        // An empty result still splits into one row of one empty field, which is passed over here.
        if (field.size() != 7)
            continue;
        // Rows come sorted by category number, so a changed number starts a new category and the
        // steps after it are added to that one.
        if (field[0] != category) {
            category = field[0];
            CategoryRow row;
            row.number = field[0];
            row.title = field[1];
            categoryID = builder.AddCategory(id, row);
        }
        // Each step is rated with the first choice of its rating type, or an empty rating if it
        // has none, and all get the same comments.
        StepRow step(field[2], field[3], field[6], comments);
        step.majorSystem = field[4];
        step.ratingType = field[5];
        builder.AddStep(categoryID, step);
    }
    connection->CommitTransaction();
    return id;
}

void FormTest::AddTwoTexasSections(int inspectionID)
{
    for (int c = 1; c <= 2; ++c) {
        const int category = AddCategory(inspectionID, std::to_wstring(c), L"Category " + std::to_wstring(c));
        StepRow step(L"01", L"Part", L"I Inspected", L"Noted.");
        // Gives "1A" and "2A", so each section's part carries its own section's number.
        step.majorSystem = std::to_wstring(c) + L"A";
        AddStep(category, step);
    }
}

std::wstring FormTest::Mark(const wchar_t* kind, int c, int k)
{
    if (std::wstring(kind) == L"R") {
        // One character per index keeps a rating three characters long: category 1, step 10 gives
        // "^1a". Both indexes must stay within 0 to 35, the length of this list.
        const wchar_t digits[] = L"0123456789abcdefghijklmnopqrstuvwxyz";
        return {L'^', digits[c], digits[k]};
    }
    return L"<" + std::wstring(kind) + std::to_wstring(c) + L"." + std::to_wstring(k) + L">";
}

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits at most a minute. A tool that does not start or prints nothing gives an empty string,
    // so callers judge by the output alone.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool PdfToolsInstalled()
{
    // Both tools must be on the path; one of them is not enough.
    return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

double Inches(int pixels)
{
    // The recorder's pixels are taken as 300 to the inch; dividing by a double keeps the fraction,
    // so 501 gives 1.67.
    return pixels / 300.0;
}
