/*
 * Runs a modal print settings dialog with two tabs over the caller's options object. The
 * constructor collects the category titles, builds the pages and wires the buttons; the show event
 * loads the report page and activates the starting one, and OK writes the report page back before
 * the dialog closes. Tab order matters: ActivatePage takes index 0 as the report page and 1 as the
 * categories page.
 */
#include "printing/PrintPropertyDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/ui/ControlNames.h"
#include "datastore/CategoryTable.h"
#include "platform/ui/DialogRunner.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBox.h"
#include "printing/ReportPropertyPage.h"
#include "printing/SelectCategoriesPage.h"

CPrintPropertyDlg::CPrintPropertyDlg(const CString& caption, QWidget* parent, int selectedPage,
                                     CCategoryTable* categories, PrintOptions* options)
    : QDialog(parent), m_pOptions(options), m_pCategories(categories), m_nSelectedPage(selectedPage)
{
    setWindowTitle(caption.ToQString());
    setFont(DialogFont());
    GetCategoryNames();

    m_pages = Named(new QTabWidget(this), IDC_PAGES);
    m_pReportPage = new CReportPropertyPage(*m_pOptions, m_pages);
    m_pCategoriesPage = new CSelectCategoriesPage(m_allNames, m_chosenNames, m_pages);
    m_pages->addTab(m_pReportPage, m_pReportPage->windowTitle());
    m_pages->addTab(m_pCategoriesPage, m_pCategoriesPage->windowTitle());
    // Connected after both tabs are in: adding the first tab to an empty widget emits
    // currentChanged, which would activate the report page before its options are loaded.
    connect(m_pages, &QTabWidget::currentChanged, this, &CPrintPropertyDlg::ActivatePage);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Named(buttons->button(QDialogButtonBox::Ok), IDOK);
    Named(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPrintPropertyDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPrintPropertyDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
}

CPrintPropertyDlg::~CPrintPropertyDlg() = default;

int CPrintPropertyDlg::DoModal()
{
    return RunModalDialog(*this);
}

const CStringArray& CPrintPropertyDlg::GetCategoryNames()
{
    // A list that has been filled is not read again, so later calls do not reset the chosen names
    // to the full list.
    if (m_allNames.IsEmpty()) {
        if (m_pCategories) {
            for (int i = 0, n = m_pCategories->GetRecordCount(); i < n; ++i) {
                m_pCategories->GetRow(i);
                m_allNames.Add(m_pCategories->CategoryTitle);
            }
        }
        m_chosenNames.Copy(m_allNames);
    }
    return m_allNames;
}

void CPrintPropertyDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_pReportPage->WasShown())
        m_pReportPage->LoadFromOptions();
    // An index outside the two tabs, such as -1 or 2, falls back to 0.
    const int page = m_nSelectedPage >= 0 && m_nSelectedPage < m_pages->count() ? m_nSelectedPage : 0;
    // setCurrentIndex signals only a real change, so a starting page that is already current is
    // activated directly.
    if (m_pages->currentIndex() != page)
        m_pages->setCurrentIndex(page);
    else
        ActivatePage(page);
}

void CPrintPropertyDlg::ActivatePage(int index)
{
    if (index == 0)
        m_pReportPage->OnSetActive();
    else if (index == 1)
        m_pCategoriesPage->OnSetActive();
}

void CPrintPropertyDlg::accept()
{
    if (m_pReportPage->WasShown())
        m_pReportPage->SaveToOptions();
    QDialog::accept();
}
