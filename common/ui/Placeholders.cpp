/*
 * Walks a text from left to right, asks for a value at each "^" and splices it in, until no mark
 * is left or a dialog is cancelled.
 */
#include "common/ui/Placeholders.h"

#include "common/ui/EnterTextDlg.h"
#include "datastore/PickersTable.h"

namespace {

bool PickerHasChoices(const CString& name)
{
    CPickersTable pickers;
    pickers.SelectByName(name);
    return pickers.GetRecordCount() > 0;
}

}  // namespace

CString ReplacePlaceholders(const CString& text, QWidget* parent, InlineLists inlineLists)
{
    CString result = text;
    int i = result.Find(L'^');
    while (i >= 0) {
        const int j = result.Find(L'^', i + 1);
        CString name;
        bool pair = false;
        if (j >= 0) {
            name = result.Mid(i + 1, j - i - 1);
            pair = (inlineLists == InlineLists::Offered && name.Left(1) == L"(") || PickerHasChoices(name);
        }
        CEnterTextDlg dlg(parent);
        dlg.m_strPickerName = pair ? name : CString();
        dlg.m_strComment = result;
        if (dlg.DoModal() != IDOK)
            return text;
        CString value = dlg.m_strValue;
        if (value.Right(1) == L" ")
            value = value.Left(value.GetLength() - 1);
        // In "^Side^ wall", i is 0 and j is 5. If Side has choices, the rest starts at 6; if not,
        // it starts at 1 and the second "^" gets its own prompt.
        const int end = pair ? j + 1 : i + 1;
        result = result.Left(i) + value + result.Mid(end);
        i = result.Find(L'^', i + value.GetLength());
    }
    return result;
}
