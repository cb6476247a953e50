/*
 * Gives the caption for a setup label, either the built-in text or the user's own from the options
 * record, looked up by control ID in one table.
 */
#include "editor/setup/SetupLabels.h"

#include "datastore/OptionsTable.h"

namespace {

struct LabelEntry {
    int id;
    const wchar_t* defaultText;
    CString COptionsTable::*customLabel;
};

const LabelEntry kLabels[] = {
    {IDC_DWELLING_ADDRESS_LABEL, L"*Dwelling Address", &COptionsTable::CustomLabel1},
    {IDC_CLIENT_ADDRESS_LABEL, L"Client Address", &COptionsTable::CustomLabel2},
    {IDC_CLIENTS_AGENT_LABEL, L"Client's Agent", &COptionsTable::CustomLabel3},
    {IDC_DOC_TYPE_LABEL, L"Doc Type", &COptionsTable::CustomLabel4},
    {IDC_REAL_ESTATE_COMPANY_LABEL, L"Real Estate Company", &COptionsTable::CustomLabel5},
    {IDC_DOC_NUMBER_LABEL, L"Doc #", &COptionsTable::CustomLabel6},
    {IDC_CLIENT_NAME_LABEL, L"Client Name", &COptionsTable::CustomLabel7},
    {IDC_DATE_LABEL, L"Date", &COptionsTable::CustomLabel8},
};

}  // namespace

CString SetupLabelText(int labelId, const COptionsTable& options)
{
    // CustomLabel1 switches all eight labels at once. If it is set and CustomLabel6 is empty, the
    // document number's caption is empty too, not "Doc #".
    const bool custom = !options.CustomLabel1.IsEmpty();
    for (const LabelEntry& entry : kLabels) {
        if (entry.id == labelId)
            return custom ? options.*entry.customLabel : CString(entry.defaultText);
    }
    // An ID outside the table gets an empty caption.
    return CString();
}
