// Base of the views the main frame shows one at a time: a form that the
// frame creates on first use, keeps for the whole run and tells when it is
// shown or left.
#pragma once

#include <QWidget>

class CInspectionTable;
class CMainFrame;
class CMoravelDoc;

class CMoravelViewBase : public QWidget {
    Q_OBJECT
public:
    explicit CMoravelViewBase(QWidget* parent = nullptr);
    ~CMoravelViewBase() override;

    // The frame calls this with true right after the view is shown and with
    // false when another view replaces it. A view loads what it shows on
    // activation and writes its edits on deactivation; the frame also
    // deactivates the shown view before the program ends, so what is typed
    // there is written. Both run on the GUI thread.
    virtual void OnActivateView(bool bActivate);

    // The one document; the frame attaches it when it creates the view.
    CMoravelDoc* GetDocument() const { return m_pDocument; }
    void AttachDocument(CMoravelDoc* pDoc) { m_pDocument = pDoc; }

    // The frame that shows this view (nullptr before the frame exists).
    CMainFrame* GetParentFrame() const;

    // The inspection list answers how many of its rows are selected and the
    // first of them (-1: none); every other view has none.
    virtual int GetSelectedInspection(int& row) const;
    // The document added or deleted inspections; a view listing them refills.
    virtual void OnInspectionsChanged();
    // Step comments were changed outside the view (the spell check); a view
    // showing them reads them again.
    virtual void OnStepCommentsChanged();

    // The document's current inspection, for the view that shows its
    // record (the first setup page loads it); other views ignore it.
    virtual void FillSetupView(CInspectionTable* pInspection);
    // The document-type changes have reached the record: a view showing the
    // type takes the record's one (a failed change left the earlier type).
    virtual void ShowStoredDocType(const CInspectionTable& inspection);
    // The Comment command while this view is shown; a view without a
    // comment of its own does nothing.
    virtual void EditGeneralComment();

    // Whether the frame shows this view now.
    bool IsActiveView() const { return m_bActive; }

private:
    friend class CMainFrame;
    void SetActiveFlag(bool bActive) { m_bActive = bActive; }

    CMoravelDoc* m_pDocument = nullptr;
    bool m_bActive = false;
};
