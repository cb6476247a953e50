/*
 * Builds the export dialog in code and hands the user's choices to the caller through public
 * members. They reach those members by two paths: the three report check boxes store their state
 * at once on a click, while the rating filter, report name, picture choice and all-inspections
 * choice are read only when OK is pressed. After a cancel the members can therefore hold a mix of
 * new and old values, so a caller should use them only when the dialog ended with IDOK.
 */
#include "reportfiles/ExportRTFDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "common/ui/RatingFilterCombo.h"
#include "platform/ui/DialogRunner.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int kDropDownExtraPixels = 200;
constexpr int kStaticText = -1;  // a label no code addresses

const CHandheldDialog::Template kTemplate = {180, L"Export RTF", QSize(130, 139), "MS Sans Serif", 8, true};

}  // namespace

CExportRTFDlg::CExportRTFDlg(QWidget* parent) : CHandheldDialog(kTemplate, parent)
{
    BuildControls();
}

void CExportRTFDlg::BuildControls()
{
    m_inspectionReport = AddControl(new QCheckBox(QStringLiteral("Export Inspection Report")), IDC_INSPECTION_REPORT,
                                    QRect(7, 7, 94, 10));
    m_includePictures =
        AddControl(new QCheckBox(QStringLiteral("Include Pictures")), IDC_INCLUDE_PICTURES, QRect(19, 23, 80, 12));
    m_summaryReport =
        AddControl(new QCheckBox(QStringLiteral("Export Summary Report")), IDC_SUMMARY_REPORT, QRect(7, 37, 97, 10));
    m_ratingFilter = AddControl(new QComboBox, IDC_RATING_FILTER, QRect(19, 51, 76, 13));
    m_majorSystems = AddControl(new QCheckBox(QStringLiteral("Export Major Systems (Texas)")), IDC_MAJOR_SYSTEMS,
                                QRect(7, 71, 116, 10));
    auto* label = AddControl(new QLabel(QStringLiteral("Report Name:")), kStaticText, QRect(7, 87, 46, 8));
    label->setTextFormat(Qt::PlainText);
    m_reportName = AddControl(new QLineEdit, IDC_REPORT_NAME, QRect(7, 99, 116, 14));
    m_allInspections = AddControl(new QCheckBox(QStringLiteral("Export ALL inspections at once")), IDC_ALL_INSPECTIONS,
                                  QRect(7, 122, 116, 10));
    AddOkCancelButtons();

    // Qt emits clicked for a user's click but not for setChecked, so code that sets one of these
    // boxes has to set its member as well.
    connect(m_inspectionReport, &QCheckBox::clicked, this, [this] { OnInspectionReport(); });
    connect(m_summaryReport, &QCheckBox::clicked, this, [this] { OnSummaryReport(); });
    connect(m_majorSystems, &QCheckBox::clicked, this, [this] { OnMajorSystems(); });
}

bool CExportRTFDlg::OnInitDialog()
{
    CHandheldDialog::OnInitDialog();
    DoDataExchange(false);
    FillRatingFilterCombo(*m_ratingFilter);
    // A taller drop-down list shows more ratings at once.
    const int rowHeight = std::max(1, m_ratingFilter->fontMetrics().height());
    // With a font 16 pixels high this gives 200 / 16 = 12 rows. The lower bound on rowHeight keeps
    // the division defined, and the outer one leaves one row for a font taller than 200 pixels.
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
    // MatchFixedString ignores case. A filter text that is not in the list gives -1, and the combo
    // box then keeps its selection.
    const int filter = m_ratingFilter->findText(m_strRatingFilter.ToQString(), Qt::MatchFixedString);
    if (filter >= 0)
        m_ratingFilter->setCurrentIndex(filter);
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
    // The picture box has no click handler, so this is the one place its state is stored. Both
    // reads come before the base class handles OK, so that the members are complete by then.
    m_bIncludePictures = m_includePictures->isChecked() ? TRUE : FALSE;
    DoDataExchange(true);
    CHandheldDialog::OnOK();
}
