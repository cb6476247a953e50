// Page "CC / Info" (dialog 184) of the step sheet: the guidance text of the
// step's template, read-only, with the rating and the step buttons.
#pragma once

#include "editor/step/StepPage.h"

class QPlainTextEdit;

class CStepInfoPage : public CStepPage {
    Q_OBJECT
public:
    enum { IDD = 184 };
    enum ControlId { IDC_INFO = 1112 };

    explicit CStepInfoPage(CStepPropertySheet& sheet);

    // The template's StepInfo again, then the rating and the step buttons.
    void OnSetActive() override;

private:
    QPlainTextEdit* m_pInfo;
};
