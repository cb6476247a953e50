/*
 * Creates the prompt, text and suggestion combo shared by the derived dialogs at the rectangles
 * they pass in. A choice made in the combo reaches the derived class through
 * OnSelchangeChoiceCombo; filling the combo is left to the derived class, which calls FillChoices.
 */
#include "editor/dialogs/PromptDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/ui/ComboDropDown.h"
#include "common/ui/SuggestionCombo.h"
#include "common/ui/TypedTextCombo.h"

namespace {

// The whole drop-down, edit part included, as the handheld sized it.
constexpr int kDropDownPixels = 150;

}  // namespace

CPromptDialog::CPromptDialog(const Template& dialogTemplate, const Layout& layout, QWidget* parent)
    : CHandheldDialog(dialogTemplate, parent)
{
    m_prompt = AddControl(new QLabel(QStringLiteral("Enter the name for the new duplicated category:"), this),
                          IDC_PROMPT, layout.prompt);
    m_prompt->setTextFormat(Qt::PlainText);
    m_prompt->setWordWrap(true);
    m_prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_text = AddControl(new QLineEdit(this), IDC_TEXT, layout.text);
    m_text->setMaxLength(layout.maxTextLength);

    m_choices = AddControl(new QComboBox(this), IDC_CHOICE_COMBO, layout.choices);
    MakeTypedTextCombo(*m_choices);
    // The activated signal comes from the user's choice, not from clearing or filling the combo in
    // code.
    connect(m_choices, &QComboBox::activated, this, [this](int index) { OnSelchangeChoiceCombo(index); });
}

int CPromptDialog::FillChoices(const CString& pickerName)
{
    m_choices->clear();
    // The list gets what the edit part leaves: a combo 20 pixels high leaves 130.
    SetDropDownListHeight(*m_choices, kDropDownPixels - m_choices->height());
    return pickerName.IsEmpty() ? 0 : FillSuggestionCombo(*m_choices, pickerName);
}
