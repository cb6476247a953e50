// What the two setup pages share: a form of labelled fields of the current
// inspection, loaded when the page is shown for another inspection than the
// one it shows, every change written to the Inspection row at once, and the
// page saved (after any document-type change has finished) when it is left.
#pragma once

#include <optional>

#include "editor/frame/MoravelViewBase.h"
#include "platform/text/CString.h"

class CInspectionTable;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class CSetupPage : public CMoravelViewBase {
    Q_OBJECT
public:
    // Shown: loads the page from the document's current inspection. Left:
    // saves the page, waits for a document-type change and writes the row.
    void OnActivateView(bool bActivate) override;

protected:
    CSetupPage(const wchar_t* title, QWidget* parent);

    // Loading when the inspection is another one than the page shows.
    virtual void LoadPage(CInspectionTable& inspection) = 0;
    // Copies the controls into the inspection's fields; writes nothing.
    virtual void SavePage(CInspectionTable& inspection) = 0;

    // Whether the page must load this inspection; remembers it when so.
    bool TakeInspection(const CInspectionTable& inspection);
    // Whether the page shows this inspection.
    bool ShowsInspection(const CInspectionTable& inspection) const;
    // Saves the page into the document's inspection and writes the row.
    void SaveAndWriteRow();
    // The document's inspection record; nullptr without a document.
    CInspectionTable* Inspection() const;

    // A label with its custom text, above its control.
    QLabel* AddLabel(int id);
    // An edit whose typing saves the page and writes the row.
    QLineEdit* AddEdit(int id);
    // A picker combo (typing allowed) whose typing saves the page and writes
    // the row; its selection runs OnPickerSelChange with the picker and the
    // stored text that `pickerOf` and `storedText` name.
    QComboBox* AddPickerCombo(int id, CString* pPicker, CString CInspectionTable::*storedText);
    QPushButton* AddButton(int id, const QString& text);
    void AddControl(QWidget* control, int id);

    // Fills a picker combo from its two pickers (remembering the one used),
    // with a drop-down 100 pixels taller than the combo.
    void FillPickerComboOf(QComboBox& combo, const CString& firstPicker, const CString& secondPicker,
                           CString& pickerUsed);
    // A picker combo's selection: "Edit List..." edits the picker and, after
    // OK, fills the combo again; the field keeps its stored text either way.
    // Then the page is saved and the row written.
    void OnPickerSelChange(QComboBox& combo, const CString& picker, CString CInspectionTable::*storedText);

    // Set while the page fills its controls, so their signals write nothing.
    bool m_bLoading = false;

private:
    QVBoxLayout* m_pLayout;
    std::optional<int> m_nShownInspectionID;
};

// The drop-down lists of the setup pages' combos are this much taller than
// the combo box (pixels).
constexpr int kSetupDropDownExtra = 100;
