#include "datastore/StructureUpgrade.h"

#include <functional>
#include <memory>
#include <vector>

#include "datastore/CategoryCommentTable.h"
#include "datastore/CategoryStepTable.h"
#include "datastore/CategoryTable.h"
#include "datastore/CategoryTemplateTable.h"
#include "datastore/CommentsTable.h"
#include "datastore/DataError.h"
#include "datastore/DbTransaction.h"
#include "datastore/ExpandedTextTable.h"
#include "datastore/FieldTable.h"
#include "datastore/FieldTemplateTable.h"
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

}  // namespace

BOOL UpdateStructure(CStructureProgress* progress)
{
    CDbTransaction inspectionChanges(INSPECTION_DATABASE);
    CDbTransaction templateChanges(TEMPLATE_DATABASE);
    for (const CDbTransaction* changes : {&inspectionChanges, &templateChanges}) {
        if (changes->IsActive()) continue;
        ReportDataError(L"The data files could not be locked for the structure update.\n\n" + changes->GetError());
        return FALSE;
    }
    BOOL complete = TRUE;
    for (const TableFactory& make : UpdatedTables()) {
        std::unique_ptr<CTableRecordset> table = make();
        if (progress) progress->SetStatus(table->m_strTableName);
        if (!table->OpenOrCreate()) complete = FALSE;
        table.reset();
        if (progress) progress->StepIt();
    }
    if (!complete) return FALSE;  // both transactions roll back
    return inspectionChanges.Commit() && templateChanges.Commit();
}
