/*
 * Lists the commented steps of the current inspection and opens a step's comment for editing. The
 * activation handler does the one-time setup, so the list has no columns and the combo no entries
 * before it has run. After that, the rating combo and the summary box only set m_strFilter and
 * call FillList, which passes each step it reads through AddRow. The list keeps just the texts and
 * the step ID; m_pStep is selected afresh when a row is opened, and the list is filled again
 * afterwards.
 */
#include "editor/review/ReviewCommentsView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/ComboDropDown.h"
#include "common/ui/CommentDlg.h"
#include "common/ui/RatingFilterCombo.h"
#include "datastore/RatingChoicesTable.h"
#include "datastore/RatingTypeTable.h"
#include "datastore/ReviewListReader.h"
#include "datastore/StepTable.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/lists/RowListCtrl.h"
#include "editor/lists/ViewTitle.h"

namespace {

// How much taller than the box the rating filter's drop-down is.
constexpr int kRatingDropDownExtra = 100;

}  // namespace

CReviewCommentsView::CReviewCommentsView(QWidget* parent)
    : CMoravelViewBase(parent), m_pStep(std::make_unique<CStepTable>()), m_strFilter(kAllRatings)
{
    setObjectName(QString::number(IDD));
    UseFormFont(*this);
    QLabel* title = MakeViewTitle(L"REVIEW COMMENTS", IDC_TITLE, this);
    m_pAddress = MakeAddressLine(IDC_ADDRESS, this);

    auto* ratingLabel = new QLabel(QStringLiteral("Rating:"), this);
    m_pRatingCombo = new QComboBox(this);
    m_pRatingCombo->setObjectName(QString::number(IDC_RATING_COMBO));
    // The activated signal comes from the user's choice only, so setting the index in
    // OnSummaryCommentsOnly does not fill the list a second time.
    connect(m_pRatingCombo, &QComboBox::activated, this, &CReviewCommentsView::OnSelchangeRatingCombo);
    m_pSummaryOnly = new QCheckBox(QStringLiteral("Summary Comments Only"), this);
    m_pSummaryOnly->setObjectName(QString::number(IDC_SUMMARY_ONLY));
    connect(m_pSummaryOnly, &QCheckBox::clicked, this, &CReviewCommentsView::OnSummaryCommentsOnly);

    m_pList = new CRowListCtrl(this);
    m_pList->setObjectName(QString::number(IDC_COMMENT_LIST));
    connect(m_pList, &CRowListCtrl::RowDoubleClicked, this, &CReviewCommentsView::OnDblclkCommentList);

    auto* filter = new QHBoxLayout();
    filter->addWidget(ratingLabel);
    filter->addWidget(m_pRatingCombo, 1);
    filter->addWidget(m_pSummaryOnly);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_pAddress);
    layout->addLayout(filter);
    layout->addWidget(m_pList, 1);
}

CReviewCommentsView::~CReviewCommentsView() = default;

void CReviewCommentsView::OnActivateView(bool bActivate)
{
    CMoravelDoc* pDoc = GetDocument();
    if (!bActivate || !pDoc)
        return;
    if (m_bFirstActivation) {
        m_bFirstActivation = false;
        OnInitialUpdate();
    } else if (pDoc->CurrentInspectionID() != m_nInspectionID) {
        ShowAddressLine();
        FillList();
    }
    m_nInspectionID = pDoc->CurrentInspectionID();
}

void CReviewCommentsView::OnStepCommentsChanged()
{
    // Before the first activation there is nothing to refresh, and that activation reads the
    // stored comments anyway.
    if (m_bFirstActivation)
        return;
    m_nTopRow = m_pList->GetTopIndex();
    FillList();
}

void CReviewCommentsView::OnInitialUpdate()
{
    FillAllRatingsCombo(*m_pRatingCombo);
    SetDropDownListHeight(*m_pRatingCombo, m_pRatingCombo->sizeHint().height() + kRatingDropDownExtra);
    m_strFilter = kAllRatings;
    // The step number and the rating show in full; the comment takes the rest.
    m_pList->SetColumns({{L"#", 30, true}, {L"Rating", 60, true}, {L"Comment", 406}}, 2);
    ShowAddressLine();
    FillList();
}

void CReviewCommentsView::ShowAddressLine()
{
    const CInspectionTable& inspection = *GetDocument()->m_pInspection;
    ::ShowAddressLine(*m_pAddress, inspection);
}

void CReviewCommentsView::OnSelchangeRatingCombo(int index)
{
    if (index < 0)
        return;
    m_strFilter = CString::FromQString(m_pRatingCombo->itemText(index));
    FillList();
}

void CReviewCommentsView::OnSummaryCommentsOnly()
{
    // Both ways put the combo on its first entry: a rating chosen before the box was ticked is not
    // restored when it is cleared.
    m_pRatingCombo->setCurrentIndex(0);
    if (m_pSummaryOnly->isChecked()) {
        m_pRatingCombo->setEnabled(false);
        m_strFilter = kSummaryOnly;
    } else {
        m_pRatingCombo->setEnabled(true);
        m_strFilter = CString::FromQString(m_pRatingCombo->itemText(0));
    }
    FillList();
}

void CReviewCommentsView::SelectSteps()
{
    const int inspectionID = GetDocument()->CurrentInspectionID();
    // The summary filter selects every commented step as well; AddRow sifts out the others,
    // because the decision needs the pair of rating type and choice.
    if (m_strFilter == kAllRatings || m_strFilter == kSummaryOnly)
        m_pStep->SelectWithComments(inspectionID);
    else
        m_pStep->SelectWithCommentsRated(inspectionID, m_strFilter);
}

void CReviewCommentsView::AddRow(int stepID, const CString& number, const CString& rating, const CString& ratingType,
                                 const CString& comments)
{
    if (m_strFilter == kSummaryOnly && !IsSummaryChoice(ratingType, rating))
        return;
    // The step ID travels with the row as its item data, from which OnDblclkCommentList finds the
    // step again.
    m_rows.Add({number, rating, comments}, stepID);
}

// The rows are read alone; the steps themselves are selected when one is
// opened.
void CReviewCommentsView::FillList()
{
    m_rows.Clear();
    CReviewListReader reader;
    // The two marker texts are not ratings and must not reach the reader as one.
    const bool rated = m_strFilter != kAllRatings && m_strFilter != kSummaryOnly;
    if (reader.Open(GetDocument()->CurrentInspectionID(), rated ? m_strFilter : CString())) {
        while (reader.Next())
            AddRow(reader.StepID, reader.StepNumber, reader.InspectResult, reader.ResultType, reader.Comments);
    } else {
        // When the reader cannot be opened, the same rows are built from the step table. Both
        // routes end in AddRow, so the summary filter works alike in either.
        SelectSteps();
        for (int i = 0, count = m_pStep->GetRecordCount(); i < count; ++i) {
            m_pStep->GetRow(i);
            AddRow(m_pStep->StepID, m_pStep->StepNumber, m_pStep->InspectResult, m_pStep->ResultType,
                   m_pStep->Comments);
        }
    }
    m_pList->FillRows(m_rows.Rows());
    m_pList->ShowRowAtTop(m_nTopRow);
}

void CReviewCommentsView::OnDblclkCommentList(int)
{
    // The selected row counts, not the row passed with the signal.
    const int row = m_pList->GetSelectedRow();
    if (row < 0)
        return;
    // Remembered before the dialog opens, because FillList rebuilds the rows and then scrolls back
    // to this one.
    m_nTopRow = m_pList->GetTopIndex();
    // The row's step, also while the summary filter hides some of the result.
    const int stepID = m_pList->GetItemData(row);
    // m_pStep may be empty or hold an older selection, as the list is normally filled by the
    // reader. The step is sought by its ID because row and record numbers can differ: if steps 11,
    // 12 and 13 are selected and the summary filter drops 12, list row 1 is step 13 but record 1
    // is step 12.
    SelectSteps();
    for (int i = 0, count = m_pStep->GetRecordCount(); i < count; ++i) {
        m_pStep->GetRow(i);
        if (m_pStep->StepID != stepID)
            continue;
        CCommentDlg dlg;
        dlg.m_nMode = CCommentDlg::STEP_COMMENT;
        // The dialog borrows the view's record, which has to stay positioned on this step until
        // DoModal returns.
        dlg.m_pStepRecord = m_pStep.get();
        dlg.DoModal();
        break;
    }
    FillList();
}

void CReviewCommentsView::LoadSummaryChoices()
{
    // A flag rather than a test for empty vectors, so that a table without summary choices is not
    // queried again for every row. The pairs are read once per view; later changes to them do not
    // show in this one.
    m_bSummaryLoaded = true;
    CRatingChoicesTable choices;
    choices.SelectSummary();
    CRatingTypeTable types;
    for (int i = 0, count = choices.GetRecordCount(); i < count; ++i) {
        choices.GetRow(i);
        types.SelectByID(choices.RatingTypeID);
        // The two vectors run in parallel: index i in both makes up one pair, so they must always
        // grow together.
        m_summaryTypes.push_back(types.GetNameByID(choices.RatingTypeID));
        m_summaryChoices.push_back(choices.ChoiceName);
    }
}

bool CReviewCommentsView::IsSummaryChoice(const CString& ratingType, const CString& choice)
{
    if (!m_bSummaryLoaded)
        LoadSummaryChoices();
    // Type and choice must match at the same index. With the pairs (A, Poor) and (B, Fair), the
    // rating Fair of type A is not a summary rating.
    for (size_t i = 0; i < m_summaryTypes.size(); ++i)
        if (m_summaryTypes[i].Compare(ratingType) == 0 && m_summaryChoices[i].Compare(choice) == 0)
            return true;
    return false;
}
