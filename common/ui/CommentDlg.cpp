#include "common/ui/CommentDlg.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "datastore/InspectionTable.h"
#include "datastore/StepTable.h"
#include "common/LineEnds.h"
#include "platform/ui/DialogRunner.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBox.h"

namespace {

// The template's size in dialog units and its font.
constexpr int kWidthUnits = 160;
constexpr int kHeightUnits = 154;
const char kDialogFont[] = "Tahoma";
constexpr int kDialogFontPoints = 8;
// The edit box's own font.
const char kEditFont[] = "Arial";
constexpr int kEditFontPoints = 10;

}  // namespace

CCommentDlg::CCommentDlg() : QDialog(nullptr)
{
    setObjectName(QString::number(IDD));
    QFont dialogFont(QString::fromLatin1(kDialogFont));
    dialogFont.setPointSize(kDialogFontPoints);
    setFont(dialogFont);
    const DialogBaseUnits base = DialogBaseUnitsOf(font());
    resize(DialogXToPixels(kWidthUnits, base), DialogYToPixels(kHeightUnits, base));

    m_pEdit = new QPlainTextEdit(this);
    m_pEdit->setObjectName(QString::number(IDC_COMMENT_EDIT));
    m_pEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont editFont(QString::fromLatin1(kEditFont));
    editFont.setPointSize(kEditFontPoints);
    m_pEdit->setFont(editFont);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(IDOK));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(IDCANCEL));
    connect(buttons, &QDialogButtonBox::accepted, this, &CCommentDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CCommentDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pEdit);
    layout->addWidget(buttons);
}

int CCommentDlg::DoModal()
{
    OnInitDialog();
    return RunModalDialog(*this);
}

BOOL CCommentDlg::OnInitDialog()
{
    if (m_nMode == STEP_COMMENT && m_pStepRecord) {
        setWindowTitle((m_pStepRecord->StepNumber + L". " + m_pStepRecord->StepTitle).ToQString());
        m_strText = m_pStepRecord->Comments;
    } else if (m_nMode == GENERAL_COMMENT && m_pInspectionRecord) {
        setWindowTitle(QStringLiteral("General Comment"));
        m_strText = m_pInspectionRecord->GeneralComment;
    }
    m_pEdit->setPlainText(StoredToEditorText(m_strText));
    m_pEdit->setFocus();
    return TRUE;
}

void CCommentDlg::accept()
{
    OnOK();
}

void CCommentDlg::OnOK()
{
    m_strText = EditorToStoredText(m_pEdit->toPlainText());
    if (m_nMode == STEP_COMMENT && m_pStepRecord) {
        m_pStepRecord->Comments = m_strText;
        m_pStepRecord->Update();
    } else if (m_nMode == GENERAL_COMMENT && m_pInspectionRecord) {
        m_pInspectionRecord->GeneralComment = m_strText;
        m_pInspectionRecord->Update();
    }
    QDialog::done(QDialog::Accepted);
}
