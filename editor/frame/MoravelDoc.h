// The one inspection document: the current inspection, its categories and
// the current category's steps, the commands on whole inspections, and the
// rebuilding of the categories when the document type changes.
#pragma once

#include <memory>

#include <QObject>

#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/StepTable.h"
#include "platform/text/CString.h"

class CDocTypeWorker;
class CMoravelViewBase;
class CProgressDlg;
class CNamedMutex;
struct DocTypeChangeResult;

class CMoravelDoc : public QObject {
    Q_OBJECT
public:
    // Opens the inspections; adds an empty one when there is none. Row 0 is
    // the current inspection.
    CMoravelDoc();
    ~CMoravelDoc() override;

    // The document's commands (File and Export menus); false for ids that
    // are not the document's.
    bool OnCommand(int id);

    // Start-up and the framework's new command (57600). The first call binds
    // the setup view; later calls are OnFileNew.
    BOOL OnNewDocument(CMoravelViewBase* pSetupView = nullptr);
    void OnFileNew();
    void OnFileOpen() {}
    // From any view but the inspection list: the one-at-a-time notice.
    void OnDeleteInspection();
    // The inspection list's delete: selectedCount rows selected in it, the
    // first of them at selectedRow (-1: none).
    void DeleteSelectedInspection(int selectedCount, int selectedRow);
    void OnDeleteAllInspections();
    // File > Options: the options sheet, saved when closed with OK.
    void OnOptions();
    // File > Export RTF, for the current inspection or for all; and one
    // report part of the inspection at row i of the Inspection table.
    void OnExportRTF();
    void ExportInspectionRTF(const CString& reportName, int i, int kind, const CString& ratingFilter,
                             BOOL includePictures, int layoutCode);
    // Export > Export Inspection: the current inspection into an export file;
    // Export > Import Inspection: an export file into the staging tables.
    void OnExportInspection();
    void OnImportInspection();

    // Writes the current inspection row.
    void UpdateInspection();
    void SelectInspection(int i);
    void SelectCategory(int i);

    // Rebuilds the categories of the current inspection for a new document
    // type on the worker thread, which stores the new DocType, DocTypeID and
    // general-comment texts with them; returns at once. Until the change is
    // applied, writes of m_pInspection leave DocType and DocTypeID as stored.
    void StartDocTypeChange(const CString& newDocType);
    // Waits until every change started has finished and its new DocType,
    // DocTypeID and general-comment texts, already stored, are also in
    // m_pInspection. The categories of the current inspection are selected
    // again after a change.
    void WaitForDocTypeChange();
    // Whether a change is started and not yet applied.
    bool IsDocTypeChangePending() const;
    // The queued notice of the worker: applies what has finished and brings
    // the View menu up to date.
    void OnDocTypeChangeFinished();

    // The current inspection's steps and categories; false when a delete
    // failed (the caller's transaction then rolls back).
    bool DeleteInspectionContents(bool bShowProgress);
    void BuildCategoriesFromTemplates(const CString& docType);
    // Copies of the category at row index iRow of m_pCategory: fresh steps
    // from the templates, or the source's steps with their contents.
    void AddCategoryCopies(int iRow, const CString& name, int n, int count, const CString& baseTitle);
    void DuplicateCategory(int iRow, const CString& name, int n, int count, const CString& baseTitle);

    // Writes the current inspection, reads the rows again up to it and
    // writes it once more (the category list's re-positioning).
    void RepositionInspection();
    // The rows of the Inspection table are read again after something else
    // wrote them (a sync session): the current inspection stays current with
    // its stored values, and the views listing inspections refill.
    void ReloadInspections();
    // The current inspection's row as another writer left it (a merge into
    // it): its stored values and its categories are read again, and the
    // first page shows its stored type.
    void ReadCurrentInspectionAgain();
    // Selects the categories of the current inspection; m_nCurrentCategory = 0.
    void SelectCurrentCategories();
    int CurrentInspectionID() const { return m_pInspection->InspectionID; }

    // Counts the rebuilds of categories that the category list did not make
    // itself (a new document type, a merge, a category copy); the list
    // reloads when the count changed since it loaded.
    void CountCategoryRebuild() { ++m_nCategoryRebuilds; }
    int GetCategoryRebuildCount() const { return m_nCategoryRebuilds; }

    std::unique_ptr<CInspectionTable> m_pInspection;
    std::unique_ptr<CCategoryTable> m_pCategory;
    std::unique_ptr<CStepTable> m_pStep;
    int m_nCurrentCategory = 0;
    CString m_strNewDocType;

private:
    // Makes the row with that InspectionID current; false when there is none.
    bool MoveToInspection(int inspectionID);
    // Adds an inspection with no document type and makes it current; false
    // when none could be added.
    bool AddEmptyInspection();
    // The rows of the Inspection table are read again; row i is current.
    void ReopenAt(int i);
    // Deletes the current inspection with its contents in one transaction.
    bool DeleteCurrentInspection(bool bShowProgress);
    // DeleteInspectionContents with `progress` shown while it runs and hidden after.
    bool DeleteInspectionContents(CProgressDlg& progress);
    // The first inspection becomes current, or a new empty one when there is
    // none; its categories are selected.
    void SelectFirstInspection();
    // After a delete: the first inspection left or a new empty one, as
    // above; the views that list them refill.
    void SelectAfterDelete();
    void FillSetupViewIfShown();
    void CopyCategory(int iRow, const CString& name, int n, int count, const CString& baseTitle, bool bDuplicate);
    void NotifyInspectionsChanged();
    // Applies the finished changes handed back by the worker, in order.
    void ApplyFinishedChanges();
    // True when the change was the current inspection's.
    bool ApplyChange(const DocTypeChangeResult& result);

    CNamedMutex* m_hDocTypeMutex = nullptr;
    std::unique_ptr<CDocTypeWorker> m_pWorker;
    CMoravelViewBase* m_pSetupView = nullptr;  // the first setup page
    bool m_bFirstCall = true;
    int m_nCategoryRebuilds = 0;
};

// The process's one document (nullptr when there is none).
CMoravelDoc* GetMoravelDoc();
