#include "reportfiles/ExportRTFDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "common/ui/RatingFilterCombo.h"
#include "platform/ui/DialogRunner.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int kDialogOkCommand = 65500;
constexpr int kTemplateWidth = 130;
constexpr int kTemplateHeight = 139;
constexpr int kButtonStrip = 20;  // below the template: OK and Cancel
constexpr int kDropDownExtraPixels = 200;

template <typename Control>
Control* Named(Control* control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}

}  // namespace

CExportRTFDlg::CExportRTFDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Export RTF"));
    QFont dialogFont(QStringLiteral("MS Sans Serif"));
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    BuildControls();
}

void CExportRTFDlg::BuildControls()
{
    auto place = [this](QWidget* control, int x, int y, int w, int h) {
        control->setParent(this);
        PlaceInDialogUnits(*control, QRect(x, y, w, h));
    };
    m_inspectionReport = Named(new QCheckBox(QStringLiteral("Export Inspection Report")), IDC_INSPECTION_REPORT);
    place(m_inspectionReport, 7, 7, 94, 10);
    m_includePictures = Named(new QCheckBox(QStringLiteral("Include Pictures")), IDC_INCLUDE_PICTURES);
    place(m_includePictures, 19, 23, 80, 12);
    m_summaryReport = Named(new QCheckBox(QStringLiteral("Export Summary Report")), IDC_SUMMARY_REPORT);
    place(m_summaryReport, 7, 37, 97, 10);
    m_ratingFilter = Named(new QComboBox, IDC_RATING_FILTER);
    place(m_ratingFilter, 19, 51, 76, 13);
    m_majorSystems = Named(new QCheckBox(QStringLiteral("Export Major Systems (Texas)")), IDC_MAJOR_SYSTEMS);
    place(m_majorSystems, 7, 71, 116, 10);
    auto* label = new QLabel(QStringLiteral("Report Name:"));
    label->setTextFormat(Qt::PlainText);
    place(label, 7, 87, 46, 8);
    m_reportName = Named(new QLineEdit, IDC_REPORT_NAME);
    place(m_reportName, 7, 99, 116, 14);
    m_allInspections = Named(new QCheckBox(QStringLiteral("Export ALL inspections at once")), IDC_ALL_INSPECTIONS);
    place(m_allInspections, 7, 122, 116, 10);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(IDOK));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(IDCANCEL));
    place(buttons, 7, kTemplateHeight, kTemplateWidth - 14, kButtonStrip - 4);
    connect(buttons, &QDialogButtonBox::accepted, this, &CExportRTFDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CExportRTFDlg::reject);

    connect(m_inspectionReport, &QCheckBox::clicked, this, [this] { OnInspectionReport(); });
    connect(m_summaryReport, &QCheckBox::clicked, this, [this] { OnSummaryReport(); });
    connect(m_majorSystems, &QCheckBox::clicked, this, [this] { OnMajorSystems(); });

    const DialogBaseUnits base = DialogBaseUnitsOf(font());
    setFixedSize(DialogXToPixels(kTemplateWidth, base), DialogYToPixels(kTemplateHeight + kButtonStrip, base));
}

int CExportRTFDlg::DoModal()
{
    OnInitDialog();
    return RunModalDialog(*this);
}

bool CExportRTFDlg::OnInitDialog()
{
    DoDataExchange(false);
    FillRatingFilterCombo(*m_ratingFilter);
    // A taller drop-down list shows more ratings at once.
    const int rowHeight = std::max(1, m_ratingFilter->fontMetrics().height());
    m_ratingFilter->setMaxVisibleItems(std::max(1, kDropDownExtraPixels / rowHeight));
    return true;
}

void CExportRTFDlg::DoDataExchange(bool saveAndValidate)
{
    if (saveAndValidate) {
        m_strRatingFilter = CString::FromQString(m_ratingFilter->currentText());
        m_bAllInspections = m_allInspections->isChecked() ? 1 : 0;
        m_strReportName = CString::FromQString(m_reportName->text());
        return;
    }
    const int filter = m_ratingFilter->findText(m_strRatingFilter.ToQString(), Qt::MatchFixedString);
    if (filter >= 0) m_ratingFilter->setCurrentIndex(filter);
    m_allInspections->setChecked(m_bAllInspections != 0);
    m_reportName->setText(m_strReportName.ToQString());
}

void CExportRTFDlg::OnInspectionReport()
{
    m_bInspectionReport = m_inspectionReport->isChecked() ? TRUE : FALSE;
}

void CExportRTFDlg::OnSummaryReport()
{
    m_bSummaryReport = m_summaryReport->isChecked() ? TRUE : FALSE;
}

void CExportRTFDlg::OnMajorSystems()
{
    m_bMajorSystems = m_majorSystems->isChecked() ? TRUE : FALSE;
}

void CExportRTFDlg::OnOK()
{
    m_bIncludePictures = m_includePictures->isChecked() ? TRUE : FALSE;
    DoDataExchange(true);
    QDialog::accept();
}

void CExportRTFDlg::accept()
{
    OnOK();
}

void CExportRTFDlg::reject()
{
    QDialog::reject();
}

bool CExportRTFDlg::OnCommand(int id)
{
    if (id == IDOK || id == kDialogOkCommand) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL || id == 1000 || id == 1002) {
        reject();
        return true;
    }
    return false;
}
