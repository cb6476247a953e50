// Form 160, the review of every step comment of the current inspection: one
// row per commented step with its number, rating and comment, filtered by a
// rating or by the summary ratings. A double tap edits the step's comment.
#pragma once

#include <memory>
#include <vector>

#include "editor/frame/MoravelViewBase.h"
#include "editor/lists/RowListCtrl.h"
#include "platform/text/CString.h"

class CStepTable;
class QCheckBox;
class QComboBox;
class QLabel;

class CReviewCommentsView : public CMoravelViewBase {
    Q_OBJECT
public:
    enum { IDD = 160 };
    enum ControlId {
        IDC_TITLE = 1049,
        IDC_ADDRESS = 1047,
        IDC_RATING_COMBO = 1073,
        IDC_SUMMARY_ONLY = 1102,
        IDC_COMMENT_LIST = 1046,
    };
    static constexpr const wchar_t* kSummaryOnly = L"***Summary Only***";

    explicit CReviewCommentsView(QWidget* parent = nullptr);
    ~CReviewCommentsView() override;

    // The first activation sets the view up; later ones reload only for
    // another inspection.
    void OnActivateView(bool bActivate) override;
    // The comments as stored now, the rows at the top staying there.
    void OnStepCommentsChanged() override;

    void OnSelchangeRatingCombo(int index);
    void OnSummaryCommentsOnly();
    void OnDblclkCommentList(int row);
    void FillList();
    // Whether the pair is a summary rating (exact comparison).
    bool IsSummaryChoice(const CString& ratingType, const CString& choice);

    CRowListCtrl& List() const { return *m_pList; }
    const CString& GetFilter() const { return m_strFilter; }

protected:
    void OnInitialUpdate();

private:
    // Selects the filter's steps into m_pStep.
    void SelectSteps();
    // Adds a row for the step unless the summary filter leaves it out.
    void AddRow(int stepID, const CString& number, const CString& rating, const CString& ratingType,
                const CString& comments);

    void ShowAddressLine();
    void LoadSummaryChoices();

    QLabel* m_pAddress;
    QComboBox* m_pRatingCombo;
    QCheckBox* m_pSummaryOnly;
    CRowListCtrl* m_pList;
    CRowListRows m_rows;  // of the last fill
    std::unique_ptr<CStepTable> m_pStep;
    bool m_bFirstActivation = true;
    int m_nInspectionID = -1;
    int m_nTopRow = 0;
    CString m_strFilter;
    bool m_bSummaryLoaded = false;
    std::vector<CString> m_summaryTypes;
    std::vector<CString> m_summaryChoices;
};
