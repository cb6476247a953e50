/*
 * Sets up what the step tables have in common: the column bindings, the identifier and the queries
 * by category and by step. A derived class supplies only its table name and counter key, and the
 * same members then serve either table.
 */
#include "datastore/StepTableBase.h"

#include "datastore/ColumnBinder.h"

CStepTableBase::CStepTableBase(const wchar_t* tableName, const wchar_t* counterKey)
    : CNumberedTable(INSPECTION_DATABASE, tableName, counterKey)
{
    // The base constructor has already run, so the table name is available here.
    m_strSQL.Format(L"SELECT * FROM %s;", m_strTableName);
    SetIdentifierMember(StepID);
    CColumnBinder(*this)
        .Integer(StepID, L"StepID")
        .Text(StepNumber, L"StepNumber")
        .Text(StepTitle, L"StepTitle")
        .Integer(CategoryID, L"CategoryID")
        .Text(InspectResult, L"InspectResult")
        .Text(Comments, L"Comments", L"text")
        .Text(Materials, L"Materials", L"text")
        .Text(ResultType, L"ResultType")
        .Text(StepField8, L"StepField8")
        .Text(MaterialChoices, L"MaterialChoices", L"text")
        .Integer(StepTemplateID, L"StepTemplateID")
        .Flag(StepFlag11, L"StepFlag11")
        .Text(MajorSystem, L"MajorSystem", L"Text")
        .Flag(StepInfoExists, L"StepInfoExists")
        .Text(SummaryComment, L"SummaryComment", L"Text")
        .Text(BitmapPath, L"BitmapPath", L"Text")
        .Flag(PictureBefore, L"PictureBefore");
}

// The header's extern declaration gives this constant external linkage; without it a const pointer
// would be private to this source. StepNumber sorts as text, so "10" comes before "2".
// CStepTitleReader builds its queries from the same text, so a change here reaches both.
const wchar_t* const kStepsOfCategory = L"CategoryID = ? Order By StepNumber";

BOOL CStepTableBase::SelectByCategory(int categoryID)
{
    return SelectWhere(kStepsOfCategory, {categoryID});
}

BOOL CStepTableBase::SelectByID(int stepID)
{
    return SelectWhere(L"StepID = ?", {stepID});
}

BOOL CStepTableBase::DeleteByCategory(int categoryID)
{
    return DeleteWhere(L"CategoryID = ?", {categoryID});
}
