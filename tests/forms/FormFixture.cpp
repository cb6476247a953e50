#include "tests/forms/FormFixture.h"

#include <gtest/gtest.h>

#include "datastore/Connections.h"
#include "datastore/TableRecordset.h"
#include "platform/database/DbConnection.h"

int FormTest::AddFormInspection(const std::wstring& docType, int docTypeID, const std::vector<int>& stepCounts)
{
    InspectionRow inspection;
    inspection.docType = docType;
    inspection.docTypeID = docTypeID;
    const int id = builder.AddInspection(inspection);
    for (size_t c = 0; c < stepCounts.size(); ++c) {
        CategoryRow category;
        category.number = std::to_wstring(300 + 10 * c);
        category.title = L"Section " + std::to_wstring(c);
        const int categoryID = builder.AddCategory(id, category);
        for (int k = 0; k < stepCounts[c]; ++k) {
            const std::wstring mark = std::to_wstring(c) + L"." + std::to_wstring(k);
            StepRow step((k < 10 ? L"0" : L"") + std::to_wstring(k), L"Step " + mark, L"<R" + mark + L">",
                         L"<C" + mark + L">");
            builder.AddStep(categoryID, step);
        }
    }
    return id;
}

void FormTest::SetStep(int inspectionID, int c, int k, const std::wstring& rating, const std::wstring& comments,
                       const std::wstring& materials)
{
    const wchar_t* sql =
        L"UPDATE Step SET InspectResult = ?, Comments = ?, Materials = ? WHERE StepID = "
        L"(SELECT StepID FROM Step WHERE CategoryID = (SELECT CategoryID FROM Category WHERE InspectionID = ? "
        L"ORDER BY CategoryNumber, CategoryTitle LIMIT 1 OFFSET ?) ORDER BY StepNumber LIMIT 1 OFFSET ?)";
    RunSql(INSPECTION_DATABASE, sql,
           {CString(rating.c_str()), CString(comments.c_str()), CString(materials.c_str()), inspectionID, c, k});
}

int FormTest::TimesDrawn(const std::wstring& text) const
{
    int times = 0;
    for (const KitCall& call : recorder->DrawnTexts())
        if (call.text == text) ++times;
    return times;
}

int FormTest::TimesDrawnWithin(const std::wstring& part) const
{
    int times = 0;
    for (const KitCall& call : recorder->DrawnTexts())
        if (call.text.find(part) != std::wstring::npos) ++times;
    return times;
}

KitCall FormTest::Drawn(const std::wstring& text) const
{
    for (const KitCall& call : recorder->DrawnTexts())
        if (call.text == text) return call;
    ADD_FAILURE() << "not drawn: " << CString(text.c_str()).ToUtf8();
    return KitCall();
}

std::vector<std::wstring> FormTest::MessageTexts() const
{
    std::vector<std::wstring> texts;
    for (const RecordedMessage& message : ui.Messages()) texts.push_back(message.text.str());
    return texts;
}

double Inches(int pixels)
{
    return pixels / 300.0;
}
