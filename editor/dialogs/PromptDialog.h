// Base of the small dialogs that ask for a short text under a prompt, with
// suggestions from a picker in a combo below the text.
#pragma once

#include <QRect>

#include "common/ui/HandheldDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

class CPromptDialog : public CHandheldDialog {
    Q_OBJECT
public:
    enum PromptControlId {
        IDC_PROMPT = 1074,
        IDC_TEXT = 1063,
        IDC_CHOICE_COMBO = 1029,
        IDC_CANCEL_BUTTON = 1002,
    };

    // The template rectangles of the prompt, the text and the suggestions.
    struct Layout {
        QRect prompt;
        QRect text;
        int maxTextLength;
        QRect choices;
    };

protected:
    CPromptDialog(const Template& dialogTemplate, const Layout& layout, QWidget* parent);

    // Empties the suggestions, sizes their drop-down and fills it from the
    // picker and its inline items (none when the name is empty); the number
    // of the picker's own choices.
    int FillChoices(const CString& pickerName);
    // A suggestion was chosen.
    virtual void OnSelchangeChoiceCombo(int index) = 0;

    QLabel* m_prompt;
    QLineEdit* m_text;
    QComboBox* m_choices;
};
