/*
 * Pairs the name of each table with a function that makes an empty-handed recordset of its class,
 * so that a test can loop over the tables without naming their types. RecordTableClasses holds the
 * shared list, and AllTableClasses copies it and adds the options and counter tables.
 */
#include "tests/datastore/AllTables.h"

#include "datastore/CategoryCommentTable.h"
#include "datastore/CategoryStepTable.h"
#include "datastore/CategoryTable.h"
#include "datastore/CategoryTemplateTable.h"
#include "datastore/CommentsTable.h"
#include "datastore/ExpandedTextTable.h"
#include "datastore/FieldTable.h"
#include "datastore/FieldTemplateTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/InspectionTypeCategoryTable.h"
#include "datastore/InspectionTypeCommentTable.h"
#include "datastore/InspectionTypeTable.h"
#include "datastore/MaterialCommentTable.h"
#include "datastore/MaterialTemplateTable.h"
#include "datastore/MergeCategoryTable.h"
#include "datastore/MergeInspectionTable.h"
#include "datastore/MergeStepTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/PickersTable.h"
#include "datastore/RatingChoicesTable.h"
#include "datastore/RatingTypeTable.h"
#include "datastore/StepCommentTable.h"
#include "datastore/StepTable.h"
#include "datastore/StepTemplateTable.h"
#include "datastore/UniqueIDTable.h"
#include "datastore/VoidCommentsTable.h"

namespace {

// The class is given as the template argument and the name is only a label beside it; nothing here
// checks that they match. Table must derive from CTableRecordset and have a default constructor.
// Each call of make builds a new object, which the caller owns.
template <typename Table>
TableClass Class(const char* name)
{
    return {name, [] { return std::unique_ptr<CTableRecordset>(std::make_unique<Table>()); }};
}

}  // namespace

const std::vector<TableClass>& RecordTableClasses()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The names are not always the class names: CMergeStepTable is listed as MERGE_Step. A
    // class added here also changes the counts given in the header.
    static const std::vector<TableClass> classes = {
        Class<CInspectionTable>("Inspection"),
        Class<CCategoryTable>("Category"),
        Class<CStepTable>("Step"),
        Class<CFieldTable>("Field"),
        Class<CInspectionTypeTable>("InspectionType"),
        Class<CInspectionTypeCategoryTable>("InspectionTypeCategory"),
        Class<CCategoryTemplateTable>("CategoryTemplate"),
        Class<CCategoryStepTable>("CategoryStep"),
        Class<CStepTemplateTable>("StepTemplate"),
        Class<CMaterialTemplateTable>("MaterialTemplate"),
        Class<CFieldTemplateTable>("FieldTemplate"),
        Class<CInspectionTypeCommentTable>("InspectionTypeComment"),
        Class<CCategoryCommentTable>("CategoryComment"),
        Class<CStepCommentTable>("StepComment"),
        Class<CMaterialCommentTable>("MaterialComment"),
        Class<CVoidCommentsTable>("VoidComments"),
        Class<CExpandedTextTable>("ExpandedText"),
        Class<CCommentsTable>("Comments"),
        Class<CPickersTable>("Pickers"),
        Class<CRatingTypeTable>("RatingType"),
        Class<CRatingChoicesTable>("RatingChoices"),
        Class<CMergeInspectionTable>("MERGE_Inspection"),
        Class<CMergeCategoryTable>("MERGE_Category"),
        Class<CMergeStepTable>("MERGE_Step"),
    };
    return classes;
}

std::vector<TableClass> AllTableClasses()
{
    // A copy, so the entries added below do not reach the shared list.
    std::vector<TableClass> classes = RecordTableClasses();
    classes.push_back(Class<COptionsTable>("Options"));
    classes.push_back(Class<CUniqueIDTable>("UniqueID"));
    // Has the same name as the entry before it, so a name alone does not identify a class: the 27
    // entries have 26 different names.
    classes.push_back(Class<CTemplateUniqueIDTable>("UniqueID"));
    return classes;
}
