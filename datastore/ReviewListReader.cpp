/*
 * Streams a few columns of the commented steps instead of loading whole rows through the table.
 * Open must succeed before Next is called, and each Next overwrites the members with one step.
 */
#include "datastore/ReviewListReader.h"

#include "datastore/Connections.h"
#include "datastore/StepTable.h"
#include "datastore/TableRecordset.h"
#include "platform/database/KeysetQuery.h"

CReviewListReader::CReviewListReader() : m_rows(GetConnection(INSPECTION_DATABASE))
{
}

bool CReviewListReader::Open(int inspectionID, const CString& rating)
{
    const bool rated = !rating.IsEmpty();
    const CString sql = CStepTable::CommentedStepsSql(
        L"Step.StepID, Step.StepNumber, Step.InspectResult, Step.ResultType, Step.Comments", rated);
    // Tied step numbers come as the table's selection reads them only where
    // the engine reads both queries alike.
    KeysetQuery keyset;
    // The comparison uses the full "Step.*" selection, since that is the order to be matched.
    if (!FindKeysetQuery(CStepTable::CommentedStepsSql(L"Step.*", rated), keyset) ||
        !m_rows.GetConnection().PlansAlike(sql, keyset.rowidSql))
        return false;
    // The rating is bound only when the text has a second placeholder for it.
    return SUCCEEDED(m_rows.Open(sql, rated ? CDbParams{inspectionID, rating} : CDbParams{inspectionID}));
}

bool CReviewListReader::Next()
{
    if (!m_rows.Next())
        return false;
    const std::vector<CDbValue>& values = m_rows.Values();
    // The indexes follow the column list in Open; change both together.
    StepID = static_cast<int>(values[0].AsInteger());
    StoreText(values[1], StepNumber);
    StoreText(values[2], InspectResult);
    StoreText(values[3], ResultType);
    StoreText(values[4], Comments);
    return true;
}
