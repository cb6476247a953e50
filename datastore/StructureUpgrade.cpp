/*
 * Goes through a fixed list of tables inside one transaction per database, creating or extending
 * each, then adds the identifier indexes and commits. Both transactions open before the first
 * table is touched and commit only after the last index, so an error in between leaves neither
 * file half changed. The list holds factories, so each recordset is made only when its turn comes.
 */
#include "datastore/StructureUpgrade.h"

#include <functional>
#include <memory>
#include <vector>

#include "datastore/CategoryCommentTable.h"
#include "datastore/CategoryStepTable.h"
#include "datastore/CategoryTable.h"
#include "datastore/CategoryTemplateTable.h"
#include "datastore/CommentsTable.h"
#include "datastore/Connections.h"
#include "datastore/DataError.h"
#include "datastore/DbTransaction.h"
#include "datastore/ExpandedTextTable.h"
#include "datastore/FieldTable.h"
#include "datastore/FieldTemplateTable.h"
#include "datastore/IdentifierIndexes.h"
#include "datastore/InspectionTable.h"
#include "datastore/InspectionTypeCategoryTable.h"
#include "datastore/InspectionTypeCommentTable.h"
#include "datastore/InspectionTypeTable.h"
#include "datastore/MaterialCommentTable.h"
#include "datastore/MaterialTemplateTable.h"
#include "datastore/PickersTable.h"
#include "datastore/RatingChoicesTable.h"
#include "datastore/RatingTypeTable.h"
#include "datastore/StepCommentTable.h"
#include "datastore/StepTable.h"
#include "datastore/StepTemplateTable.h"
#include "datastore/UniqueIDTable.h"

namespace {

using TableFactory = std::function<std::unique_ptr<CTableRecordset>()>;

template <typename Table>
TableFactory Make()
{
    return [] { return std::make_unique<Table>(); };
}

// The tables in the order they are brought up to date.
const std::vector<TableFactory>& UpdatedTables()
{
    // The counter table CUniqueIDTable stands after tables it numbers, such as Category and Step:
    // when it has to be created, it raises its counters to the largest identifiers found there.
    // The number of entries must equal STRUCTURE_UPDATE_STEPS, or the progress window ends short
    // of or past its range.
    static const std::vector<TableFactory> tables = {
        Make<CInspectionTable>(),
        Make<CCategoryTable>(),
        Make<CStepTable>(),
        Make<CFieldTable>(),
        Make<CCategoryCommentTable>(),
        Make<CCategoryStepTable>(),
        Make<CCategoryTemplateTable>(),
        Make<CCommentsTable>(),
        Make<CInspectionTypeTable>(),
        Make<CInspectionTypeCategoryTable>(),
        Make<CInspectionTypeCommentTable>(),
        Make<CMaterialCommentTable>(),
        Make<CMaterialTemplateTable>(),
        Make<CPickersTable>(),
        Make<CRatingChoicesTable>(),
        Make<CRatingTypeTable>(),
        Make<CStepCommentTable>(),
        Make<CStepTemplateTable>(),
        Make<CFieldTemplateTable>(),
        Make<CUniqueIDTable>(),
        Make<CTemplateUniqueIDTable>(),
        Make<CExpandedTextTable>(),
    };
    return tables;
}

// Fits only before the first Commit has succeeded, since the text promises that nothing was
// changed. Returning FALSE lets UpdateStructure report and leave in one statement.
BOOL ReportNotUpdated(const CString& why)
{
    ReportDataError(L"The structure of the data files could not be updated. Nothing was changed.\n\n" + why);
    return FALSE;
}

}  // namespace

BOOL UpdateStructure(CStructureProgress* progress)
{
    // Leaving the function by any return before Commit destroys these objects uncommitted, which
    // is what undoes the work.
    CDbTransaction inspectionChanges(INSPECTION_DATABASE);
    CDbTransaction templateChanges(TEMPLATE_DATABASE);
    for (const CDbTransaction* changes : {&inspectionChanges, &templateChanges}) {
        if (changes->IsActive())
            continue;
        ReportDataError(L"The data files could not be locked for the structure update.\n\n" + changes->GetError());
        return FALSE;
    }
    for (const TableFactory& make : UpdatedTables()) {
        std::unique_ptr<CTableRecordset> table = make();
        if (progress)
            progress->SetStatus(table->m_strTableName);
        // The first table that cannot be brought up to date ends the update;
        // both transactions roll back.
        if (!table->OpenOrCreate())
            return ReportNotUpdated(TakeLastDataError());
        // Lets go of the table's result before the progress call and the next table.
        table.reset();
        if (progress)
            progress->StepIt();
    }
    // The tables made now get their indexes too, as part of the update.
    for (int database : {INSPECTION_DATABASE, TEMPLATE_DATABASE}) {
        const std::shared_ptr<CDbConnection> connection = GetConnection(database);
        if (!AddIdentifierIndexes(connection, database))
            return ReportNotUpdated(connection->GetLastError());
    }
    // A failure here returns with the template transaction still uncommitted, so
    // ReportNotUpdated's text still fits.
    if (!inspectionChanges.Commit())
        return ReportNotUpdated(inspectionChanges.GetError());
    if (!templateChanges.Commit()) {
        // The two files commit one after the other: say what was kept.
        ReportDataError(L"The structure of the template data file could not be updated; the inspection data file "
                        L"was brought up to date.\n\n" +
                        templateChanges.GetError());
        return FALSE;
    }
    return TRUE;
}
