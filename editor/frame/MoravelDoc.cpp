/*
 * Keeps three table objects in step: the current inspection row, that inspection's categories and
 * the steps of the category last selected. Row indexes hold only until the table is opened again,
 * so an inspection is found again by its InspectionID. A document-type change goes from
 * StartDocTypeChange to the worker and comes back either through the queued notice or through
 * WaitForDocTypeChange; both end in ApplyFinishedChanges, which merges the result into the record.
 * Adding and deleting inspections wait for the worker first, so that no result is outstanding when
 * the current row changes.
 */
#include "editor/frame/MoravelDoc.h"

#include <QApplication>
#include <QPointer>

#include "editor/frame/DocTypeWorker.h"
#include "editor/frame/InspectionContents.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/MainFrameAccess.h"
#include "editor/options/OptionsSheet.h"
#include "editor/frame/MoravelViewBase.h"
#include "common/ui/RollbackNotice.h"
#include "editor/frame/StarComments.h"
#include "exchange/InspectionImport.h"
#include "editor/frame/ViewKinds.h"
#include "common/ui/AppWindow.h"
#include "common/ui/Messages.h"
#include "common/ui/ProgressDlg.h"
#include "platform/threads/NamedMutex.h"
#include "platform/ui/MessageBox.h"
#include "reportfiles/ExportRTF.h"
#include "reportfiles/FranchiseRTFFile.h"
#include "resources/CommandIds.h"

namespace {

CMoravelDoc* g_pDocument = nullptr;

// The columns the worker stores with the categories: until its change is
// applied here, the GUI thread's writes of the row leave them as the worker
// left them, so that the stored type always is that of the stored categories.
const ColumnNames& DocTypeColumns()
{
    static const ColumnNames columns = {L"DocType", L"DocTypeID"};
    return columns;
}

}  // namespace

CMoravelDoc* GetMoravelDoc()
{
    return g_pDocument;
}

CMoravelDoc::CMoravelDoc()
{
    g_pDocument = this;
    m_hDocTypeMutex = CreateNamedMutex(L"ChangeDocTypeMutex");
    m_pInspection = std::make_unique<CInspectionTable>();
    m_pCategory = std::make_unique<CCategoryTable>();
    m_pStep = std::make_unique<CStepTable>();

    // The worker's notice comes back through the GUI thread's event queue;
    // a document gone by then is not touched.
    QPointer<CMoravelDoc> self(this);
    m_pWorker = std::make_unique<CDocTypeWorker>(m_hDocTypeMutex, [self] {
        QMetaObject::invokeMethod(
            qApp,
            [self] {
                if (self)
                    self->OnDocTypeChangeFinished();
            },
            Qt::QueuedConnection);
    });

    SelectFirstInspection();
    m_bFirstCall = true;
}

CMoravelDoc::~CMoravelDoc()
{
    m_pWorker.reset();  // finishes the changes started
    // Cleared only while it still points here, so a document constructed later keeps its
    // registration.
    if (g_pDocument == this)
        g_pDocument = nullptr;
}

bool CMoravelDoc::OnCommand(int id)
{
    switch (id) {
    case cmd::FileNew:
        OnFileNew();
        return true;
    case cmd::FrameworkNew:
        OnNewDocument();
        return true;
    case cmd::FrameworkOpen:
        OnFileOpen();
        return true;
    case cmd::DeleteInspection:
        OnDeleteInspection();
        return true;
    case cmd::DeleteAllInspections:
        OnDeleteAllInspections();
        return true;
    case cmd::ExportRTF:
        OnExportRTF();
        return true;
    case cmd::ExportInspection:
        OnExportInspection();
        return true;
    case cmd::ImportInspection:
        OnImportInspection();
        return true;
    case cmd::Options:
        OnOptions();
        return true;
    // The result tells whose id it was, not whether the command succeeded: a cancelled or failed
    // delete still returns true.
    default:
        return false;
    }
}

// The first call adds no inspection, because the constructor has already selected or added one; it
// only fills and attaches the setup view. A first call without a view uses up this one chance, and
// later calls ignore pSetupView, so start-up has to pass the page before the new command can
// arrive.
BOOL CMoravelDoc::OnNewDocument(CMoravelViewBase* pSetupView)
{
    if (m_bFirstCall) {
        m_pSetupView = pSetupView;
        if (m_pSetupView) {
            m_pSetupView->FillSetupView(m_pInspection.get());
            m_pSetupView->AttachDocument(this);
        }
        m_bFirstCall = false;
    } else {
        OnFileNew();
    }
    return TRUE;
}

bool CMoravelDoc::AddEmptyInspection()
{
    m_pInspection->AddNew();
    m_pInspection->DocType.Empty();
    // An ID of -1 goes with the empty DocType and marks an inspection that has no type yet.
    m_pInspection->DocTypeID = -1;
    return m_pInspection->Update() != FALSE;
}

void CMoravelDoc::ReopenAt(int i)
{
    m_pInspection->Open();
    m_pInspection->GetRow(i);
}

// Opens the table again, tries the row GetRowOf names and accepts it only if the loaded record
// really has the ID; otherwise it reads the rows one by one. The ID comes by value, so callers can
// pass m_pInspection->InspectionID although GetRow overwrites that field. After false the record
// need not hold the inspection it held before.
bool CMoravelDoc::MoveToInspection(int inspectionID)
{
    m_pInspection->Open();
    const int row = m_pInspection->GetRowOf(inspectionID);
    if (row >= 0) {
        m_pInspection->GetRow(row);
        if (m_pInspection->HasCurrentRow() && m_pInspection->InspectionID == inspectionID)
            return true;
    }
    for (int i = 0, count = m_pInspection->GetRecordCount(); i < count; ++i) {
        m_pInspection->GetRow(i);
        if (m_pInspection->InspectionID == inspectionID)
            return true;
    }
    return false;
}

// The steps are not touched: m_pStep keeps its former selection until SelectCategory is called.
void CMoravelDoc::SelectCurrentCategories()
{
    m_pCategory->SelectByInspection(m_pInspection->InspectionID);
    m_nCurrentCategory = 0;
}

void CMoravelDoc::FillSetupViewIfShown()
{
    CMainFrame* pFrame = GetMainFrame();
    CMoravelViewBase* pView = pFrame ? pFrame->GetActiveView() : nullptr;
    if (pView)
        pView->FillSetupView(m_pInspection.get());
}

void CMoravelDoc::NotifyInspectionsChanged()
{
    if (CMainFrame* pFrame = GetMainFrame())
        for (int kind = FIRST_VIEW_KIND; kind <= LAST_VIEW_KIND; ++kind)
            if (CMoravelViewBase* pView = pFrame->GetView(kind))
                pView->OnInspectionsChanged();
}

void CMoravelDoc::OnFileNew()
{
    WaitForDocTypeChange();
    // Taken before AddNew reuses the record, because a failed add has to find the shown inspection
    // again by its ID.
    const int shownID = m_pInspection->InspectionID;
    if (!AddEmptyInspection()) {
        // Nothing was added (the table or its counter said why): the
        // inspection shown stays current.
        MoveToInspection(shownID);
        return;
    }
    const int newID = m_pInspection->InspectionID;
    MoveToInspection(newID);
    SelectCurrentCategories();
    if (CMainFrame* pFrame = GetMainFrame())
        pFrame->OnViewInspectionSetup();
    // Comes after the switch, since it fills whichever view is active at that moment.
    FillSetupViewIfShown();
}

void CMoravelDoc::UpdateInspection()
{
    m_pInspection->Update();
}

void CMoravelDoc::RepositionInspection()
{
    // Written first, so what is set in memory and not yet written is kept.
    UpdateInspection();
    MoveToInspection(m_pInspection->InspectionID);
    UpdateInspection();
}

// Unlike RepositionInspection it writes nothing first, so values set in memory and not yet written
// give way to the stored row.
void CMoravelDoc::ReloadInspections()
{
    MoveToInspection(m_pInspection->InspectionID);
    NotifyInspectionsChanged();
}

void CMoravelDoc::ReadCurrentInspectionAgain()
{
    MoveToInspection(m_pInspection->InspectionID);
    SelectCurrentCategories();
    if (m_pSetupView)
        m_pSetupView->ShowStoredDocType(*m_pInspection);
}

void CMoravelDoc::SelectInspection(int i)
{
    // Opened before the range test, so that i is checked against the rows stored now: with 3 rows,
    // 0 to 2 are accepted and 3 brings the notice.
    m_pInspection->Open();
    if (i < 0 || i >= m_pInspection->GetRecordCount()) {
        Alert(L"Attempting to select a record that does not exist.");
        // The row that was current stays current.
        MoveToInspection(m_pInspection->InspectionID);
        return;
    }
    m_pInspection->GetRow(i);
    SelectCurrentCategories();
}

// An empty category table is selected once more before giving up; if it is still empty, the steps
// stay as they were. The index is not checked against the count here and m_nCurrentCategory is not
// changed, so both are up to the caller.
void CMoravelDoc::SelectCategory(int i)
{
    if (m_pCategory->GetRecordCount() == 0)
        SelectCurrentCategories();
    if (m_pCategory->GetRecordCount() == 0) {
        Alert(L"No Category records in current selection.");
        return;
    }
    m_pCategory->GetRow(i);
    m_pStep->SelectByCategory(m_pCategory->CategoryID);
}

void CMoravelDoc::OnDeleteInspection()
{
    int row = -1;
    // Stays 0 unless the inspection list is the shown view; DeleteSelectedInspection answers 0
    // with the request to select a row there.
    int selected = 0;
    CMainFrame* pFrame = GetMainFrame();
    if (pFrame && pFrame->m_nViewKind == VIEW_INSPECTION_LIST && pFrame->GetActiveView())
        selected = pFrame->GetActiveView()->GetSelectedInspection(row);
    DeleteSelectedInspection(selected, row);
}

void CMoravelDoc::DeleteSelectedInspection(int selectedCount, int selectedRow)
{
    WaitForDocTypeChange();
    if (selectedCount != 1) {
        AfxMessageBox(selectedCount == 0 ? L"Select the inspection to delete in the Inspection List."
                                         : L"Only one inspection can be deleted at a time.",
                      MB_OK);
        return;
    }
    if (selectedRow == -1)
        return;

    m_pInspection->Open();
    if (selectedRow < 0 || selectedRow >= m_pInspection->GetRecordCount())
        return;
    // Loaded before the question because the text quotes this row, and the delete below acts on
    // the same current row.
    m_pInspection->GetRow(selectedRow);
    CString question;
    question.Format(L"Are you sure you want to delete this inspection?\n\nClient Name: %s\nDwelling Address: %s\n"
                    L"City State Zip: %s\nDoc #: %s",
                    m_pInspection->ClientName.GetString(), m_pInspection->DwellingAddress.GetString(),
                    m_pInspection->DwellingCSZ.GetString(), m_pInspection->InspectionNum.GetString());
    if (MessageBox(GetAppMainWindow(), question, L"Warning", MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;

    ChangeAllOrNothing(INSPECTION_DATABASE, L"The inspection could not be deleted.",
                       [&] { return DeleteCurrentInspection(true); });
    // Runs after a failed delete too, so that the record, the categories and the lists are read
    // again from what is stored.
    SelectAfterDelete();
}

bool CMoravelDoc::DeleteCurrentInspection(bool bShowProgress)
{
    // The contents go first, while the row still supplies the InspectionID they are found by. If
    // they fail, the row is not deleted and false reaches the transaction.
    return DeleteInspectionContents(bShowProgress) && m_pInspection->Delete();
}

void CMoravelDoc::SelectFirstInspection()
{
    m_pInspection->Open();
    if (m_pInspection->GetRecordCount() == 0) {
        AddEmptyInspection();
        ReopenAt(0);
    } else {
        m_pInspection->GetRow(0);
    }
    SelectCurrentCategories();
}

void CMoravelDoc::SelectAfterDelete()
{
    SelectFirstInspection();
    NotifyInspectionsChanged();
}

void CMoravelDoc::OnDeleteAllInspections()
{
    WaitForDocTypeChange();
    if (!Caution(L"Would you like to delete all inspections?"))
        return;

    const bool deleted = ChangeAllOrNothing(INSPECTION_DATABASE, L"The inspections could not be deleted.", [&] {
        // A progress window shown for each inspection in turn, made once.
        CProgressDlg progress;
        m_pInspection->Open();
        // Runs from the last row down, so that no index still to come depends on rows already
        // deleted: with 3 rows it reads 2, 1 and 0.
        for (int i = m_pInspection->GetRecordCount() - 1; i >= 0; --i) {
            m_pInspection->GetRow(i);
            if (!DeleteInspectionContents(progress) || !m_pInspection->Delete())
                return false;
        }
        return true;
    });
    if (!deleted) {
        // One failure undoes the whole run, so the inspections are still there and the first
        // becomes current.
        SelectAfterDelete();
        return;
    }
    Alert(L"Done deleting all inspections.");
    // With every row gone, this adds the empty inspection that SelectInspection(0) below makes
    // current.
    OnFileNew();
    NotifyInspectionsChanged();
    SelectInspection(0);
}

bool CMoravelDoc::DeleteInspectionContents(bool bShowProgress)
{
    if (!bShowProgress)
        return ::DeleteInspectionContents(m_pInspection->InspectionID, nullptr);
    CProgressDlg progress;
    return DeleteInspectionContents(progress);
}

bool CMoravelDoc::DeleteInspectionContents(CProgressDlg& progress)
{
    progress.Create(GetAppMainWindow());
    // The result is held until the window is closed, so a failure closes it as well.
    const bool deleted = ::DeleteInspectionContents(m_pInspection->InspectionID, &progress);
    progress.DestroyWindow();
    return deleted;
}

// Does the rebuild on the calling thread and returns when it is done, whereas StartDocTypeChange
// hands it to the worker.
void CMoravelDoc::BuildCategoriesFromTemplates(const CString& docType)
{
    ChangeAllOrNothing(INSPECTION_DATABASE, L"The categories could not be built.", [&] {
        return ::BuildCategoriesFromTemplates(*m_pCategory, m_pInspection->InspectionID, docType);
    });
}

void CMoravelDoc::StartDocTypeChange(const CString& newDocType)
{
    m_strNewDocType = newDocType;
    // Must come before Start: from then on an Update of this record could otherwise write the old
    // type over the one the worker stores. ApplyFinishedChanges takes the columns back in once
    // nothing is pending.
    m_pInspection->LeaveOutOfUpdates(DocTypeColumns());
    m_pWorker->Start({m_pInspection->InspectionID, newDocType});
}

bool CMoravelDoc::IsDocTypeChangePending() const
{
    return m_pWorker->HasPending();
}

void CMoravelDoc::WaitForDocTypeChange()
{
    // A change that has finished but is not yet applied still counts as pending, so callers get
    // its values merged as well.
    if (!m_pWorker->HasPending())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_pWorker->WaitUntilIdle();
    QApplication::restoreOverrideCursor();
    // Applied here because the caller needs the values now; the queued notice still arrives later
    // and finds these results already taken.
    ApplyFinishedChanges();
}

void CMoravelDoc::OnDocTypeChangeFinished()
{
    ApplyFinishedChanges();
    if (CMainFrame* pFrame = GetMainFrame())
        pFrame->UpdateViewMenu();
}

void CMoravelDoc::ApplyFinishedChanges()
{
    bool currentChanged = false;
    for (const DocTypeChangeResult& result : m_pWorker->TakeFinished())
        currentChanged = ApplyChange(result) || currentChanged;
    // While a later change still runs, the type columns stay out of updates and the page keeps
    // showing the type chosen last. With A finished and B running, A is merged above and the rest
    // waits for B.
    if (m_pWorker->HasPending())
        return;
    m_pInspection->LeaveOutOfUpdates({});
    // The first page shows the type it started last; once none runs any more,
    // it shows the one the record kept.
    if (currentChanged && m_pSetupView)
        m_pSetupView->ShowStoredDocType(*m_pInspection);
}

bool CMoravelDoc::ApplyChange(const DocTypeChangeResult& result)
{
    // The count and the error notice apply to any inspection's change, so they come before the
    // test for the current one.
    if (result.succeeded)
        CountCategoryRebuild();
    else
        Alert(result.error);
    // The worker stored the change (or nothing of it) itself; another
    // inspection's record here has nothing to take over.
    if (result.inspectionID != m_pInspection->InspectionID)
        return false;

    if (result.succeeded) {
        m_pInspection->DocType = result.newDocType;
        m_pInspection->DocTypeID = result.docTypeID;
        // GeneralComment is not among the columns left out of updates. Without these texts in
        // memory, the next write of the record would replace the stored comment with one that
        // lacks them.
        for (const CString& text : result.commentTexts)
            AppendStarText(m_pInspection->GeneralComment, text);
    } else {
        // The old categories stayed: so does the stored type they were built
        // for (the page may have put the list's text into the record).
        CInspectionTable stored;
        // Read through a separate table object, because reading the row into m_pInspection would
        // discard fields set there and not yet written.
        stored.SelectByID(result.inspectionID);
        if (stored.GetRecordCount() > 0) {
            stored.GetRow(0);
            m_pInspection->DocType = stored.DocType;
            m_pInspection->DocTypeID = stored.DocTypeID;
        }
    }
    SelectCurrentCategories();
    return true;
}

void CMoravelDoc::OnOptions()
{
    COptionsSheet sheet;
    if (sheet.Run() == 1)
        sheet.Save();
}

void CMoravelDoc::OnExportRTF()
{
    ExportRTF(*m_pInspection);
}

// The franchise writer writes the export file; its kind, none of the report
// kinds, makes its save dialog propose the export file's name.
void CMoravelDoc::OnExportInspection()
{
    CFranchiseRTFFile writer;
    writer.SetReportKind(RTF_KIND_EXPORT_FILE);
    writer.Setup(*m_pInspection);
    writer.WriteExportFile(*m_pInspection);
}

void CMoravelDoc::OnImportInspection()
{
    ImportInspectionFile();
}

void CMoravelDoc::ExportInspectionRTF(const CString& reportName, int i, int kind, const CString& ratingFilter,
                                      BOOL includePictures, int layoutCode)
{
    ::ExportInspectionRTF(reportName, i, kind, ratingFilter, includePictures, layoutCode);
}
