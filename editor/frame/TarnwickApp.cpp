#include "editor/frame/TarnwickApp.h"

#include "datastore/Connections.h"
#include "datastore/DataFileCheck.h"
#include "datastore/IdentifierIndexes.h"
#include "datastore/OptionsTable.h"
#include "datastore/StructureUpgrade.h"
#include "editor/dialogs/AboutDlg.h"
#include "editor/dialogs/DatabasePathDlg.h"
#include "editor/frame/DatabasePaths.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/frame/ProcessExit.h"
#include "editor/frame/RegistryNotices.h"
#include "common/ui/ProgressDlg.h"
#include "platform/files/DeviceFolder.h"
#include "platform/ui/MessageBox.h"

namespace {

const wchar_t kUpdateQuestion[] =
    L"Warning! The Structure you are using needs to be updated in order to work with this version of Moravel.  "
    L"Tap OK to automatically update your data files. \r\r Do you wish to proceed?";

const wchar_t kVersionNotRecorded[] =
    L"Your data files were updated, but the new structure version could not be recorded in the template "
    L"database. Moravel will ask to update them again at the next start.";

// The structure update's progress in a window of its own.
class CStructureProgressDlg : public CStructureProgress {
public:
    CStructureProgressDlg()
    {
        m_dialog.Create(nullptr);
        m_dialog.SetStatus(L"Updating Structure...");
        m_dialog.raise();
        m_dialog.SetStep(1);
        m_dialog.SetRange(0, STRUCTURE_UPDATE_STEPS);
    }
    ~CStructureProgressDlg() override { m_dialog.DestroyWindow(); }
    void SetStatus(const CString& tableName) override { m_dialog.SetStatus(tableName); }
    void StepIt() override
    {
        m_dialog.StepIt();
        m_dialog.Redraw();
    }

private:
    CProgressDlg m_dialog;
};

}  // namespace

CTarnwickApp::CTarnwickApp() = default;

CTarnwickApp::~CTarnwickApp()
{
    m_pFrame.reset();
    m_pDoc.reset();
    SetEndOfRunStep({});  // a run that did not end as the program ends records nothing
}

BOOL CTarnwickApp::InitInstance()
{
    m_pRegistryNotices = std::make_unique<CRegistryNotices>();
    if (!OpenDatabases()) {
        m_pRegistryNotices->ShowWaiting();  // the program ends without an event loop
        return FALSE;
    }

    m_pDoc = std::make_unique<CMoravelDoc>();
    m_pFrame = std::make_unique<CMainFrame>(m_pDoc.get());
    m_pDoc->OnNewDocument(m_pFrame->GetView(VIEW_INSPECTION_SETUP));
    m_pFrame->show();
    return TRUE;
}

BOOL CTarnwickApp::OpenDatabases()
{
    if (!OpenMoravelKey())
        return FALSE;
    m_strTemplatePath = ReadDatabasePath(kTemplatePathValue, kDefaultTemplatePath);
    m_strInspectionPath = ReadDatabasePath(kInspectionPathValue, kDefaultInspectionPath);

    // A file that is missing, cannot be opened, is damaged, lacks a table or
    // was made by a newer version is said, left as it is, and asked for again.
    while (!UsableDataFiles()) {
        CDatabasePathDlg dialog;
        dialog.SetPaths(m_strTemplatePath, m_strInspectionPath);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        dialog.GetPaths(m_strTemplatePath, m_strInspectionPath);
        WriteDatabasePath(kTemplatePathValue, m_strTemplatePath);
        WriteDatabasePath(kInspectionPathValue, m_strInspectionPath);
    }
    return BringStructureUpToDate();
}

bool CTarnwickApp::UsableDataFiles()
{
    if (!DeviceFileExists(m_strTemplatePath) || !DeviceFileExists(m_strInspectionPath))
        return false;
    g_strTemplatePath = m_strTemplatePath;
    g_strInspectionPath = m_strInspectionPath;
    const CheckedFingerprints recorded = ReadCheckedFingerprints();
    CheckedFingerprints passed;
    const CString problem = CheckDataFiles(recorded, passed);
    if (problem.IsEmpty()) {
        // The end of the run records which files pass the check then, checking
        // again those the run changed, so that the next start reads an
        // unchanged file through no more.
        SetEndOfRunStep([recorded, passed] {
            const CheckedFingerprints atEnd = CheckedFingerprintsAtEnd(passed);
            if (atEnd != recorded)
                WriteCheckedFingerprints(atEnd);
        });
        AddIdentifierIndexesToDataFiles();
        return true;
    }
    CloseThreadConnections();  // a file put in its place is opened afresh
    MessageBox(nullptr, problem, GetApplicationName(), MB_OK | MB_ICONSTOP);
    return false;
}

BOOL CTarnwickApp::BringStructureUpToDate()
{
    COptionsTable* pOptions = GetOptions();
    if (AgeOfDataVersion(pOptions->DataVersion) == DataVersionAge::Current)
        return TRUE;
    if (MessageBox(nullptr, kUpdateQuestion, L"Update Required", MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return FALSE;
    {
        CStructureProgressDlg progress;
        // A failed update was reported and rolled back: the version stays
        // unrecorded and the program ends.
        if (!UpdateStructure(&progress))
            return FALSE;
    }
    pOptions->DataVersion = kCurrentDataVersion;
    if (!pOptions->Update())
        MessageBox(nullptr, kVersionNotRecorded, L"Update Required", MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
}

int CTarnwickApp::ExitInstance()
{
    m_pFrame.reset();
    m_pDoc.reset();
    RunEndOfRunStep();
    m_pRegistryNotices.reset();
    CloseThreadConnections();
    return 0;
}

void CTarnwickApp::OnAppAbout()
{
    RunAboutBox();
}
