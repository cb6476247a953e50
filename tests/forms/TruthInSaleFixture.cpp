/*
 * Fills a truth-in-sale form with steps, has it printed on the recording printer and checks the
 * texts, places and messages recorded. A derived fixture supplies the form's type and step counts
 * to the constructor and does the printing in PrintForm. Data flows one way: AddForm stores an
 * inspection, SetStep changes its steps, PrintForm draws it, and only then can a check read the
 * recorder. PrintCommentsPastTheColumn and ExpectCommentsStopAbove belong together, the second
 * finding the first one's comments by their shared long text.
 */
#include "tests/forms/TruthInSaleFixture.h"

#include <gtest/gtest.h>

#include "datastore/Connections.h"
#include "platform/database/DbConnection.h"

namespace {

const std::wstring kLongText(240, L'x');

}  // namespace

// The docType pointer is kept and its text is not copied, so it must outlive the fixture, as a
// string literal does. The index into steps is the position c used by the other methods.
TruthInSaleTest::TruthInSaleTest(const wchar_t* docType, int docTypeID, std::vector<int> steps)
    : m_docType(docType), m_docTypeID(docTypeID), m_steps(std::move(steps))
{
}

int TruthInSaleTest::AddForm(const std::vector<int>& steps)
{
    return AddFormInspection(m_docType, m_docTypeID, steps.empty() ? m_steps : steps);
}

std::wstring TruthInSaleTest::StarterChoices(int stepTemplateID) const
{
    auto connection = GetConnection(TEMPLATE_DATABASE);
    CDbValue choices;
    // The rows are sorted in the inner select because group_concat joins them as they arrive. A
    // failed query is only noted and the method goes on, since a gtest ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_EQ(connection->QueryValue(L"SELECT group_concat(ChoiceName, ',') FROM (SELECT ChoiceName FROM "
                                     L"RatingChoices WHERE RatingTypeID = (SELECT RatingTypeID FROM "
                                     L"StepTemplate WHERE ID = ?) ORDER BY ChoiceField0)",
                                     {stepTemplateID}, choices),
              S_OK)
        << stepTemplateID;
    return choices.AsText().str();
}

std::vector<KitCall> TruthInSaleTest::Holding(const std::vector<KitCall>& drawn, const std::wstring& part)
{
    std::vector<KitCall> calls;
    for (const KitCall& call : drawn)
        if (call.text.find(part) != std::wstring::npos)
            calls.push_back(call);
    return calls;
}

void TruthInSaleTest::ExpectCommentEntry(const std::vector<KitCall>& drawn, int c, int k, bool hasEntry,
                                         bool columnIsShort)
{
    const std::wstring comment = Mark(L"C", c, k);
    const size_t times = Holding(drawn, comment).size();
    // In a short column an entry may have been left out, so hasEntry is ignored and only a second
    // drawing is a failure.
    if (columnIsShort)
        EXPECT_LE(times, 1u) << CString(comment.c_str()).ToUtf8();
    else
        EXPECT_EQ(times, hasEntry ? 1u : 0u) << CString(comment.c_str()).ToUtf8();
}

void TruthInSaleTest::ExpectInTheCommentColumn(const std::vector<const wchar_t*>& entries) const
{
    for (const wchar_t* entry : entries) {
        const KitCall call = Drawn(entry);
        EXPECT_NEAR(Inches(call.rect.left), 4.4, 0.005) << CString(entry).ToUtf8();
        EXPECT_NEAR(Inches(call.rect.right), 7.6, 0.005) << CString(entry).ToUtf8();
        // Each entry is compared with the first, so the size itself is free but must be the same
        // for all.
        EXPECT_EQ(call.font.lfHeight, Drawn(entries.front()).font.lfHeight) << CString(entry).ToUtf8();
    }
}

void TruthInSaleTest::ExpectValueCase(const ValueCase& c)
{
    const int id = AddForm();
    SetStep(id, c.c, c.k, c.rating, L"");
    PrintForm(id, c.page, c.page);
    // The page is printed alone and is therefore sheet 1, whatever its number in the form.
    ASSERT_EQ(recorder->SheetCount(), 1);
    if (!c.drawn) {
        EXPECT_EQ(TimesDrawn(L"X"), 0);
        return;
    }
    EXPECT_EQ(TimesDrawn(c.drawn), 1);
    EXPECT_NEAR(Inches(Drawn(c.drawn).rect.left), c.x, 0.005);
}

void TruthInSaleTest::PrintCommentsPastTheColumn(int page, int first, int last)
{
    const int id = AddForm();
    for (int c = first; c <= last; ++c) {
        SetCategoryComments(id, c, L"Closing notes.");
        // The counts come from m_steps because AddForm was called without its own; last is
        // included and must be a valid index. The mark in front keeps each comment distinct.
        for (int k = 0; k < m_steps[size_t(c)]; ++k)
            SetStep(id, c, k, L"M - Meets reqs", Mark(L"C", c, k) + L" " + kLongText);
    }
    PrintForm(id, page, page);
}

void TruthInSaleTest::ExpectCommentsStopAbove(double limit)
{
    int printed = 0;
    for (const KitCall& call : recorder->DrawnTexts()) {
        // Only comments drawn with their whole long text are measured; headings, values and
        // closing notes are passed over.
        if (call.text.find(kLongText) == std::wstring::npos)
            continue;
        ++printed;
        // resultRect is where the drawn text ended, not the space it was offered. A limit of 9.5
        // would accept a bottom up to 9.504.
        EXPECT_LE(Inches(call.resultRect.bottom), limit + 0.004) << CString(call.text.substr(0, 12).c_str()).ToUtf8();
    }
    // Without this the check above would also pass if no long comment had been printed.
    EXPECT_GT(printed, 1);
    // Their "M - Meets reqs" as stored is too long for a count's blank.
    const std::vector<std::wstring> messages = MessageTexts();
    ASSERT_GE(messages.size(), 2u);
    ASSERT_LE(messages.size(), 3u);
    // Stops before the last message, which is checked on its own. rfind from position 0 is a test
    // of how the message begins.
    for (size_t i = 0; i + 1 < messages.size(); ++i)
        EXPECT_EQ(messages[i].rfind(L"The comments from item ", 0), 0u) << CString(messages[i].c_str()).ToUtf8();
    EXPECT_EQ(messages.back(), L"Finished Printing");
}

void ExpectPassageLengths(const std::vector<PassageCase>& passages)
{
    for (const PassageCase& passage : passages) {
        // Both lists are read with the same index below. A mismatch ends the whole function, so
        // the passages after it go unchecked.
        ASSERT_EQ(passage.lines.size(), passage.lengths.size()) << passage.name;
        for (size_t i = 0; i < passage.lengths.size(); ++i) {
            const std::wstring line = passage.lines[i];
            EXPECT_EQ(line.size(), passage.lengths[i]) << passage.name << " line " << i + 1;
            if (i > 0) {
                EXPECT_EQ(line.rfind(passage.continuation, 0), 0u) << passage.name << " line " << i + 1;
            }
        }
    }
}
