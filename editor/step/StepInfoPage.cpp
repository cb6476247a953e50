/*
 * Shows the guidance text of the current step's template, queried again at each activation because
 * the sheet may have moved to another step meanwhile.
 */
#include "editor/step/StepInfoPage.h"

#include <QPlainTextEdit>

#include "common/LineEnds.h"
#include "datastore/StepTable.h"
#include "datastore/StepTemplateTable.h"
#include "editor/step/StepPropertySheet.h"

CStepInfoPage::CStepInfoPage(CStepPropertySheet& sheet) : CStepPage(sheet, IDD, L"CC / Info")
{
    m_pInfo = Place(new QPlainTextEdit, IDC_INFO, QRect(0, 1, 153, 112), TakesRoom);
    m_pInfo->setReadOnly(true);
    m_pInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AddRatingAndStepButtons(QRect(0, 119, 99, 14));
}

void CStepInfoPage::OnSetActive()
{
    CStepTemplateTable stepTemplate;
    stepTemplate.SelectByID(m_sheet.CurrentStep().StepTemplateID);
    CString info;
    if (stepTemplate.GetRecordCount() > 0) {
        stepTemplate.GetRow(0);
        info = stepTemplate.StepInfo;
    }
    // Set even when no template row was found: the empty text then clears the former step's
    // guidance.
    m_pInfo->setPlainText(StoredToEditorText(info));
    CStepPage::OnSetActive();
}
