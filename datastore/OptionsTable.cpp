/*
 * Loads the program's options from row 0 of a single table and shares them through one lazily
 * created object. The constructor binds the members to columns, creates what is missing, ensures a
 * row exists and loads it. Loading replaces unusable values with defaults in the members, without
 * writing them back. GetOptions and DiscardOptions guard the shared pointer with one mutex.
 */
#include "datastore/OptionsTable.h"

#include <mutex>

#include "datastore/InspectionTypeTable.h"

namespace {

std::mutex g_optionsGuard;
COptionsTable* g_pOptions = nullptr;

}  // namespace

COptionsTable::COptionsTable() : CTableRecordset(TEMPLATE_DATABASE)
{
    m_strTableName = L"Options";
    // Columns without a declared name are created, when missing, under the
    // generated names (YesNo0, String25 ...).
    auto bind = [this](void* member, WORD vt, const wchar_t* name = L"", const wchar_t* type = L"") {
        // The running count of bindings becomes the column position, so the order of the calls
        // below matters: a new one in the middle would shift those after it.
        AddBinding(new CColumnBinding(member, m_nBindings, vt, name, type));
    };
    bind(&PrintCompanyInfo, VT_BOOL);
    bind(&PrintNotPresentPage, VT_BOOL);
    bind(&AlertIncompleteCategory, VT_BOOL);
    bind(&UseCustomFooter, VT_BOOL);
    bind(&FooterText, VT_BSTR);
    bind(&LegalText, VT_BSTR);
    bind(&DefinitionOfTerms, VT_BSTR);
    bind(&MaterialsDelimiter, VT_BSTR);
    bind(&DataVersion, VT_BSTR, L"DataVersion", L"varchar(20)");
    bind(&SummaryDisclaimer, VT_BSTR, L"SummaryDisclaimer", L"Text");
    bind(&ColumnWidth1, VT_R8, L"ColumnWidth1", L"float");
    bind(&ColumnWidth2, VT_R8, L"ColumnWidth2", L"float");
    bind(&ColumnWidth3, VT_R8, L"ColumnWidth3", L"float");
    bind(&ColumnWidth4, VT_R8, L"ColumnWidth4", L"float");
    bind(&ColumnWidth5, VT_R8, L"ColumnWidth5", L"float");
    bind(&OptionsID, VT_I4, L"OptionsID", L"integer");
    bind(&ReportIcon, VT_ARRAY_UI1, L"ReportIcon", L"Long Varbinary");
    bind(&ReportFontSize, VT_I4, L"ReportFontSize", L"integer");
    bind(&UserName, VT_BSTR, L"UserName", L"varchar(20)");
    bind(&Pswrd, VT_BSTR, L"Pswrd", L"varchar(20)");
    bind(&IPAddress, VT_BSTR, L"IPAddress", L"varchar(80)");
    bind(&Port, VT_I4, L"Port", L"integer");
    bind(&StepSpacing, VT_I4, L"StepSpacing", L"integer");
    bind(&PrintTOC, VT_BOOL, L"PrintTOC", L"bit");
    bind(&DefaultPath, VT_BSTR, L"DefaultPath", L"varchar(255)");
    // The first label is binding 25, which gives the generated name String25; the eighth is
    // binding 32.
    for (CString* label : {&CustomLabel1, &CustomLabel2, &CustomLabel3, &CustomLabel4, &CustomLabel5, &CustomLabel6,
                           &CustomLabel7, &CustomLabel8})
        bind(label, VT_BSTR);
    bind(&NextPictNumber, VT_I4, L"NextPictNumber", L"integer");
    bind(&HideRatings, VT_BOOL, L"HideRatings", L"bit");
    bind(&SectionBreakBetweenCategories, VT_BOOL);
    bind(&BlankLineBetweenComments, VT_BOOL);
    bind(&ShowStepNumbers, VT_BOOL);
    bind(&DefStepTab, VT_I4, L"DefStepTab", L"integer");
    bind(&ReportFontName, VT_BSTR, L"ReportFontName", L"Text");
    bind(&DefaultPictCardPath, VT_BSTR, L"DefaultPictCardPath", L"Text");

    // Comes after the bindings because missing columns are created from them.
    OpenOrCreate();
    Open();
    if (GetRecordCount() == 0) {
        // An empty DataVersion makes start-up bring the files up to date and
        // then record the version in this row.
        AddNew();
        Update();
    }
    LoadRow(0);
}

void COptionsTable::LoadRow(int row)
{
    GetRow(row);
    // Only 10 and 12 are accepted, so a stored 0 or 11 becomes 12. StepSpacing likewise falls back
    // to 2.
    if (ReportFontSize != 10 && ReportFontSize != 12)
        ReportFontSize = 12;
    if (StepSpacing != 1 && StepSpacing != 2)
        StepSpacing = 2;
    CorrectColumnWidths();
}

void COptionsTable::CorrectColumnWidths()
{
    // Five zeros count as widths never set. One non-zero width keeps them all as stored, since a
    // zero can be meant, as in the three-column defaults below.
    if (ColumnWidth1 != 0.0 || ColumnWidth2 != 0.0 || ColumnWidth3 != 0.0 || ColumnWidth4 != 0.0 || ColumnWidth5 != 0.0)
        return;
    CInspectionTypeTable types;
    types.Open();
    types.GetRow(0);
    // The first inspection type in row order decides the defaults; a style other than "4 Column"
    // gets three widths.
    if (types.ReportStyle.CompareNoCase(L"4 Column") == 0) {
        ColumnWidth1 = 0.6;
        ColumnWidth2 = 1.28;
        ColumnWidth3 = 1.12;
        ColumnWidth4 = 1.0;
        ColumnWidth5 = 1.75;
    } else {
        ColumnWidth1 = 0.73;
        ColumnWidth2 = 1.23;
        ColumnWidth3 = 4.19;
        ColumnWidth4 = 0.0;
        ColumnWidth5 = 0.0;
    }
}

std::unique_ptr<CReportBitmap> COptionsTable::GetReportIconBitmap()
{
    return DecodeReportIcon(ReportIcon);
}

COptionsTable* GetOptions()
{
    // Held during construction too, so two threads cannot both create the object. The mutex is not
    // recursive: nothing the constructor runs may call GetOptions. The lock covers the pointer,
    // not later use of the members.
    std::lock_guard lock(g_optionsGuard);
    if (!g_pOptions)
        g_pOptions = new COptionsTable;
    return g_pOptions;
}

void DiscardOptions()
{
    std::lock_guard lock(g_optionsGuard);
    // Pointers handed out earlier become invalid here. Deleting null does nothing, and the next
    // GetOptions reads the table afresh.
    delete g_pOptions;
    g_pOptions = nullptr;
}
