/*
 * Builds a page of print settings and carries them between the print options and the widgets.
 * LoadFromOptions copies the options into the public members and from there into the controls;
 * SaveToOptions goes from controls to members to options, so edits reach the options only when it
 * is called. The constructor puts no values in the controls, and the rating list has no entries
 * until OnSetActive first runs, so the order is load, activate, save. The options are held by
 * reference and must outlive the page.
 */
#include "printing/ReportPropertyPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/Conversions.h"
#include "common/ui/ControlNames.h"
#include "common/ui/RatingFilterCombo.h"
#include "printing/PrintOptions.h"

CReportPropertyPage::CReportPropertyPage(PrintOptions& options, QWidget* parent) : QWidget(parent), m_options(options)
{
    setWindowTitle(QStringLiteral("Report"));
    auto* layout = new QVBoxLayout(this);

    auto* reportBox = new QGroupBox(QStringLiteral("Report"), this);
    auto* reportLayout = new QVBoxLayout(reportBox);
    const wchar_t* kindTexts[3] = {L"Print Inspection", L"Print Summary", L"Print Major Systems"};
    // The index serves as the stored report kind and as the offset of the control id, so the
    // texts, the ids and the kinds must keep one order: kind 2 gets 1301 + 2 = 1303,
    // IDC_PRINT_MAJOR_SYSTEMS. The buttons exclude one another because they share reportBox as
    // parent; the page selection has its own box and is not disturbed.
    for (int kind = 0; kind < 3; ++kind) {
        m_kinds[kind] =
            Named(new QRadioButton(QString::fromWCharArray(kindTexts[kind]), reportBox), IDC_PRINT_INSPECTION + kind);
        reportLayout->addWidget(m_kinds[kind]);
    }
    layout->addWidget(reportBox);

    m_continuous = Named(new QCheckBox(QStringLiteral("Continuous"), this), IDC_CONTINUOUS);
    m_printBorders = Named(new QCheckBox(QStringLiteral("Print Borders"), this), IDC_PRINT_BORDERS);
    auto* switches = new QHBoxLayout;
    switches->addWidget(m_continuous);
    switches->addWidget(m_printBorders);
    layout->addLayout(switches);

    auto* pagesBox = new QGroupBox(QStringLiteral("Page Selection"), this);
    auto* pagesLayout = new QHBoxLayout(pagesBox);
    m_all = Named(new QRadioButton(QStringLiteral("All"), pagesBox), IDC_ALL_PAGES);
    m_range = Named(new QRadioButton(QStringLiteral("Range:"), pagesBox), IDC_PAGE_RANGE);
    pagesLayout->addWidget(m_all);
    pagesLayout->addWidget(m_range);
    pagesLayout->addWidget(new QLabel(QStringLiteral("From:"), pagesBox));
    m_from = AddNumberBox(IDC_FROM_PAGE);
    pagesLayout->addWidget(m_from);
    pagesLayout->addWidget(new QLabel(QStringLiteral("To:"), pagesBox));
    m_to = AddNumberBox(IDC_TO_PAGE);
    pagesLayout->addWidget(m_to);
    layout->addWidget(pagesBox);

    auto* form = new QFormLayout;
    m_startPage = AddNumberBox(IDC_START_PAGE_NUMBER);
    m_copies = AddNumberBox(IDC_COPIES);
    m_reportName = Named(new QLineEdit(this), IDC_REPORT_NAME);
    m_ratings = Named(new QComboBox(this), IDC_RATING_FILTER);
    m_ratings->setMaxVisibleItems(20);
    form->addRow(QStringLiteral("Starting Page #:"), m_startPage);
    form->addRow(QStringLiteral("Number of Copies:"), m_copies);
    form->addRow(QStringLiteral("Report Name:"), m_reportName);
    form->addRow(m_ratings);
    layout->addLayout(form);
    layout->addStretch();

    // Runs last because the form makes its row labels itself, and they become children of this
    // page only when the form joins the layout.
    for (QLabel* label : findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

QLineEdit* CReportPropertyPage::AddNumberBox(int id)
{
    auto* box = Named(new QLineEdit(this), id);
    // The pattern also accepts an empty box. It restrains what is typed, not what setText puts in.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    return box;
}

void CReportPropertyPage::LoadFromOptions()
{
    m_nReportKind = m_options.reportKind;
    m_nFromPage = m_options.fromPage;
    m_nToPage = m_options.toPage;
    m_nStartPageNumber = m_options.startPageNumber;
    m_nCopies = m_options.copies;
    m_strReportName = m_options.reportName;
    m_bContinuous = m_options.continuous;
    m_bPrintBorders = m_options.printBorders;
    m_nPageSelection = 0;

    // A kind outside 0 to 2 checks no button on the first load. SaveToOptions then finds none
    // checked and writes the loaded kind back, so -1 stays -1 until the user picks one.
    for (int kind = 0; kind < 3; ++kind)
        m_kinds[kind]->setChecked(kind == m_nReportKind);
    m_continuous->setChecked(m_bContinuous);
    m_printBorders->setChecked(m_bPrintBorders);
    m_all->setChecked(true);
    m_from->setText(IntToString(m_nFromPage).ToQString());
    m_to->setText(IntToString(m_nToPage).ToQString());
    m_startPage->setText(IntToString(m_nStartPageNumber).ToQString());
    m_copies->setText(IntToString(m_nCopies).ToQString());
    m_reportName->setText(m_strReportName.ToQString());
}

void CReportPropertyPage::OnSetActive()
{
    // Filling again on a later visit could disturb the rating already chosen, so only the first
    // activation gets past this.
    if (m_bShown)
        return;
    m_bShown = true;
    FillRatingFilterCombo(*m_ratings);
}

void CReportPropertyPage::SaveToOptions()
{
    m_nPageSelection = m_range->isChecked() ? 1 : 0;
    m_nFromPage = StringToLong(CString::FromQString(m_from->text()));
    m_nToPage = StringToLong(CString::FromQString(m_to->text()));
    m_nStartPageNumber = StringToLong(CString::FromQString(m_startPage->text()));
    m_nCopies = StringToLong(CString::FromQString(m_copies->text()));
    m_strReportName = CString::FromQString(m_reportName->text());
    m_bContinuous = m_continuous->isChecked();
    m_bPrintBorders = m_printBorders->isChecked();
    for (int kind = 0; kind < 3; ++kind)
        if (m_kinds[kind]->isChecked())
            m_nReportKind = kind;
    m_strRatingFilter = CString::FromQString(m_ratings->currentText());

    // The page numbers count only with Range chosen. With 2 and 5 typed but All chosen, the
    // members hold 2 and 5 while the options get ALL_PAGES twice.
    if (m_nPageSelection == 1) {
        m_options.fromPage = m_nFromPage;
        m_options.toPage = m_nToPage;
    } else {
        m_options.fromPage = ALL_PAGES;
        m_options.toPage = ALL_PAGES;
    }
    m_options.reportKind = m_nReportKind;
    m_options.startPageNumber = m_nStartPageNumber;
    m_options.SetReportName(m_strReportName);
    m_options.copies = m_nCopies;
    m_options.continuous = m_bContinuous;
    m_options.printBorders = m_bPrintBorders;
    m_options.ratingFilter = m_strRatingFilter;
}
