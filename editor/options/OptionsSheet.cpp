/*
 * Shows the stored program options in a tabbed modal dialog and writes them back together with the
 * two database paths. Run re-reads row 0 of the shared options record and hands it to every page;
 * the pages then hold the edits until Save collects them into that same record and writes it. The
 * General page, always at tab 0, guards both leaving its tab and closing with OK. Save compares
 * the entered paths with the global ones in use and ends the program when either names another
 * file.
 */
#include "editor/options/OptionsSheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/ui/AppWindow.h"
#include "datastore/Connections.h"
#include "datastore/OptionsTable.h"
#include "editor/frame/DatabasePaths.h"
#include "editor/frame/ProcessExit.h"
#include "editor/options/OptionsPages.h"
#include "platform/ui/DialogRunner.h"
#include "platform/ui/MessageBox.h"

namespace {

struct TextPageOf {
    int templateId;
    const char* caption;
    CString COptionsTable::*text;
};
// The order here is the order of the tabs. The constructor's loop bound and the size of
// m_textPages are both 3 and must change along with the number of rows.
const TextPageOf kTextPages[] = {{155, "Legal Text", &COptionsTable::LegalText},
                                 {156, "Def of Terms", &COptionsTable::DefinitionOfTerms},
                                 {181, "Summary Disclaimer", &COptionsTable::SummaryDisclaimer}};

const wchar_t kQuitText[] = L"The path(s) for the data files have been changed and you are required to quit before "
                            L"proceeding.\n\nMoravel will now quit.";

// The same file whatever the letter case of its path, as the device's file
// system finds it.
bool SamePath(const CString& a, const CString& b)
{
    return a.CompareNoCase(b) == 0;
}

}  // namespace

COptionsSheet::COptionsSheet(QWidget* parent) : QDialog(parent ? parent : GetAppMainWindow()), m_pOptions(GetOptions())
{
    setWindowTitle(QStringLiteral("Options"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QString::number(IDC_TABS));
    m_general = new COptionsPage(m_tabs);
    m_footer = new CFooterPage(m_tabs);
    m_tabs->addTab(m_general, m_general->windowTitle());
    m_tabs->addTab(m_footer, m_footer->windowTitle());
    for (int i = 0; i < 3; ++i) {
        m_textPages[i] = new CTextOptionsPage(kTextPages[i].templateId, kTextPages[i].text, m_tabs);
        m_tabs->addTab(m_textPages[i], QString::fromLatin1(kTextPages[i].caption));
    }
    // Every page's tab shows its whole caption: the sheet is as wide as its
    // tabs need, never scrolling them.
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setElideMode(Qt::ElideNone);
    // Connected after the tabs are in, because adding the first tab already emits currentChanged,
    // and the pages hold no record yet at that point.
    connect(m_tabs, &QTabWidget::currentChanged, this, &COptionsSheet::OnTabChanged);

    // No Apply button, as on the handheld.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(IDOK));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(IDCANCEL));
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionsSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COptionsSheet::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buttons);
    if (QWidget* main = GetAppMainWindow())
        resize(main->size());
}

COptionsSheet::~COptionsSheet() = default;

int COptionsSheet::Run()
{
    // What is stored now, not what the record held when it was last read.
    m_pOptions->Open();
    m_pOptions->LoadRow(0);
    m_general->OnInitDialog(*m_pOptions, g_strTemplatePath, g_strInspectionPath);
    m_footer->OnInitDialog(*m_pOptions);
    for (CTextOptionsPage* page : m_textPages)
        page->OnInitDialog(*m_pOptions);
    // Without the block, reopening a sheet last left on tab 3 would pass through OnTabChanged and
    // activate the General page twice, since it is activated explicitly below.
    m_tabs->blockSignals(true);
    m_tabs->setCurrentIndex(0);
    m_tabs->blockSignals(false);
    m_nShownTab = 0;
    m_general->OnSetActive();
    return RunModalDialog(*this) == IDOK ? 1 : 2;
}

void COptionsSheet::OnTabChanged(int index)
{
    // Leaving the General page checks its widths; a wrong one keeps it shown.
    if (m_nShownTab == 0 && index != 0 && !m_general->Validate()) {
        // The tab widget has already switched when the signal arrives, so the General page is put
        // back. The block prevents a nested call, and m_nShownTab is still 0, so the next attempt
        // is checked again.
        m_tabs->blockSignals(true);
        m_tabs->setCurrentIndex(0);
        m_tabs->blockSignals(false);
        return;
    }
    m_nShownTab = index;
    if (index == 0)
        m_general->OnSetActive();
}

void COptionsSheet::accept()
{
    if (!m_general->Validate()) {
        m_tabs->setCurrentIndex(0);
        return;
    }
    QDialog::accept();
}

void COptionsSheet::Save()
{
    m_general->SaveInto(*m_pOptions);
    m_footer->SaveInto(*m_pOptions);
    for (CTextOptionsPage* page : m_textPages)
        page->SaveInto(*m_pOptions);
    m_pOptions->Update();

    // Both paths go to the registry before the comparison, since the process may end there and the
    // next start needs them. The globals must keep the old paths until after the comparison, or a
    // change would never be noticed.
    const CString templatePath = m_general->GetTemplatePath();
    const CString inspectionPath = m_general->GetInspectionPath();
    OpenMoravelKey();
    WriteDatabasePath(kTemplatePathValue, templatePath);
    WriteDatabasePath(kInspectionPathValue, inspectionPath);
    if (!SamePath(inspectionPath, g_strInspectionPath) || !SamePath(templatePath, g_strTemplatePath)) {
        MessageBox(GetAppMainWindow(), kQuitText, GetApplicationName(), MB_OK | MB_ICONEXCLAMATION);
        EndProcess();
    }
    // For a path that differs only in letter case, such as Data.db against data.db, the program
    // runs on and the global takes the new spelling.
    g_strTemplatePath = templatePath;
    g_strInspectionPath = inspectionPath;
}
