/*
 * Fills the inspection tables with test rows through one insert helper that binds the values and
 * reports a failed statement as a test failure. Rows form a tree: the identifier returned for an
 * inspection is passed on when adding its categories, and a category's when adding its steps. All
 * three tables draw on one identifier counter.
 */
#include "tests/support/InspectionBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "datastore/Connections.h"
#include "datastore/TableRecordset.h"
#include "platform/database/DbConnection.h"

namespace {

// Returns void because ASSERT_EQ needs it. A failure leaves only this function, so the calling Add
// still returns its identifier though no row was written.
void Insert(const wchar_t* sql, const CDbParams& params)
{
    auto connection = GetConnection(INSPECTION_DATABASE);
    ASSERT_EQ(connection->Run(CString(sql), params), S_OK) << connection->GetLastError().ToUtf8();
}

CString Text(const std::wstring& text)
{
    return CString(text.c_str());
}

}  // namespace

// Keeps the counter at the highest identifier handed out. From 100, a request of 0 gives 101, a
// request of 105 gives 105 and the next 0 gives 106; a request of 50 is returned as it is and
// leaves the counter alone. Repeated explicit identifiers are not caught here.
int InspectionBuilder::IdFor(int requested)
{
    if (requested == 0)
        return ++m_nextID;
    m_nextID = std::max(m_nextID, requested);
    return requested;
}

int InspectionBuilder::AddInspection(const InspectionRow& row)
{
    const int id = IdFor(row.id);
    Insert(L"INSERT INTO Inspection (InspectionID, DwellingAddress, ClientName, ClientsAgent, GeneralComment, "
           L"InspectionDate, DocType, InspectionNum, DwellingCSZ, ClientAddress, ClientCSZ, DocTypeID, "
           L"RealEstateCompany) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
           {id, Text(row.dwellingAddress), Text(row.clientName), Text(row.clientsAgent), Text(row.generalComment),
            Text(row.date), Text(row.docType), Text(row.number), Text(row.dwellingCSZ), Text(row.clientAddress),
            Text(row.clientCSZ), row.docTypeID, Text(row.realEstateCompany)});
    return id;
}

int InspectionBuilder::AddCategory(int inspectionID, const CategoryRow& row)
{
    const int id = IdFor(row.id);
    // Values are bound by position, so columns, marks and list must change together. A true flag
    // is stored as -1.
    Insert(L"INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, CategoryComments, CompleteFlag, "
           L"NotPresentFlag, InspectionID, CategoryTemplateID, Type) VALUES (?, ?, ?, ?, 0, ?, ?, 0, 0)",
           {id, Text(row.title), Text(row.number), Text(row.comments), row.notPresent ? -1 : 0, inspectionID});
    return id;
}

int InspectionBuilder::AddStep(int categoryID, const StepRow& row)
{
    const int id = IdFor(row.id);
    Insert(L"INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, Materials, "
           L"ResultType, MaterialChoices, StepTemplateID, MajorSystem, BitmapPath, PictureBefore) "
           L"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)",
           {id, Text(row.number), Text(row.title), categoryID, Text(row.rating), Text(row.comments),
            Text(row.materials), Text(row.ratingType), Text(row.materialChoices), Text(row.majorSystem),
            Text(row.picture), row.pictureBefore ? -1 : 0});
    return id;
}
