/*
 * Shows steps in a two-column grid, where a rating is changed in place and a step's sheet is
 * opened. Grid row i stands for record i of the step table, and the methods share that table's one
 * current record, so they call GetRow before they use its fields. FillRows builds the row states;
 * rating combos and materials statuses follow when first needed. Mouse and keys lead to ShowCombo
 * or RunSheet, and a chosen rating passes through OnRatingChosen, which saves it together with the
 * category's complete flag. SetStepTable must come before FillRows, which without a table just
 * empties the grid.
 */
#include "editor/lists/StepListCtrl.h"

#include <map>

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "common/ui/KeyHold.h"
#include "common/ui/RollbackNotice.h"
#include "datastore/CategoryTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/RatingChoicesTable.h"
#include "datastore/StepTable.h"
#include "editor/lists/CategoryDefaults.h"
#include "editor/lists/ListColumnFit.h"
#include "editor/lists/ListRefill.h"
#include "editor/lists/StepRules.h"
#include "editor/lists/WidestText.h"

namespace {

constexpr int kNameWidth = 130;
constexpr int kRatingWidth = 90;
constexpr int kNameLeft = 2;
constexpr int kNameOffset = 4;
constexpr int kComboListExtra = 150;

// The step name with its number, then the rating with its drop-down mark.
CListRowDelegate::Style StepStyle()
{
    using Column = CListRowDelegate::Column;
    return {{{Column::TEXT, kNameLeft, 0, kNameOffset}, {Column::DROP_DOWN}}};
}

// A row's rating combo that says when its list closes, chosen from or not.
// Its list opens on the stored rating; on a step without one no entry is
// chosen until the user moves to one, and Enter then closes it storing
// nothing (the list view would take its first entry as current when it
// gets the keyboard, and Enter would choose that).
class CInPlaceRatingCombo : public QComboBox {
public:
    CInPlaceRatingCombo(QWidget* parent, std::function<void(QComboBox&)> onListClosed)
        : QComboBox(parent), m_onListClosed(std::move(onListClosed))
    {
        // After the combo's own filter on its list, so this one sees first.
        view()->installEventFilter(this);
    }
    void hidePopup() override
    {
        // The base closes the list first, so the callback finds it closed and can hide the combo.
        QComboBox::hidePopup();
        m_onListClosed(*this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // This filter runs before the view handles the focus event, and the view guesses its entry
        // while handling it. The call is queued so that it comes after the guess.
        if (watched == view() && event->type() == QEvent::FocusIn && currentIndex() < 0)
            QMetaObject::invokeMethod(
                this, [this] { ForgetGuessedEntry(); }, Qt::QueuedConnection);
        // The list picks on Enter as a shortcut, before the key's press.
        const QEvent::Type type = event->type();
        if (watched == view() && (type == QEvent::ShortcutOverride || type == QEvent::KeyPress)) {
            const auto& press = static_cast<const QKeyEvent&>(*event);
            if (press.key() == Qt::Key_Return || press.key() == Qt::Key_Enter) {
                // The Enter that closes the list only picks: held, it
                // opens and types nothing where the keyboard goes next.
                EndKeyHere(press);
                // Only the key press closes the list here; the shortcut event before it goes on to
                // the base filter. Returning true keeps the press from the view, which would
                // otherwise act on it.
                if (type == QEvent::KeyPress && !HasChosenEntry()) {
                    hidePopup();
                    return true;
                }
            }
        }
        return QComboBox::eventFilter(watched, event);
    }

private:
    // The selection is asked, not the view's current entry, because the current entry may be the
    // view's own guess.
    bool HasChosenEntry() const { return view()->selectionModel()->hasSelection(); }
    void ForgetGuessedEntry()
    {
        // Checked again because the call was queued: if the user has moved to an entry meanwhile,
        // it is selected and must stay.
        if (currentIndex() < 0 && !HasChosenEntry())
            view()->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }

    std::function<void(QComboBox&)> m_onListClosed;
};

}  // namespace

const wchar_t kClearRatingEntry[] = L"<clear>";
const wchar_t kNoRatingsEntry[] = L"<no ratings>";

int RatingItemIndex(const QStringList& items, const CString& rating)
{
    // With {"Good", "Poor", "<clear>"}, "Poor" gives 1, while "poor" and an empty rating give -1.
    return static_cast<int>(items.lastIndexOf(rating.ToQString()));
}

bool IsNoRatingsEntry(const QString& entry)
{
    return entry == QString::fromWCharArray(kNoRatingsEntry);
}

// No value and an empty value differ: the first tells the caller to write nothing, the second to
// store an empty rating.
std::optional<CString> ChosenRating(QComboBox& combo, const QString& entry, const CString& kept)
{
    if (IsNoRatingsEntry(entry)) {
        combo.setCurrentIndex(RatingComboIndex(combo, kept));
        return std::nullopt;
    }
    // With index -1 the combo's text is empty, so the return below yields the empty rating without
    // a case of its own.
    if (entry == QString::fromWCharArray(kClearRatingEntry))
        combo.setCurrentIndex(-1);
    return CString::FromQString(combo.currentText());
}

int RatingComboIndex(const QComboBox& combo, const CString& rating)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    // Uses the same search as RatingSelection does for a row without a combo, so both give the
    // same index.
    return RatingItemIndex(items, rating);
}

CStepListCtrl::CStepListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    CListRowDelegate::SetUpList(*this, StepStyle());
    setColumnCount(2);
    setHeaderLabels({QStringLiteral("Step Name"), QStringLiteral("Rating")});
    headerItem()->setTextAlignment(COLUMN_RATING, Qt::AlignCenter);
    // The step name takes the grid's width that the rating leaves.
    m_pColumnFit = new CListColumnFit(*this, {{kNameWidth}, {kRatingWidth}}, COLUMN_NAME);
}

CStepListCtrl::~CStepListCtrl() = default;

void CStepListCtrl::SetStepTable(CStepTable* pSteps)
{
    // The grid keeps the pointer and never deletes the table. The rows still describe the earlier
    // table until FillRows runs.
    m_pSteps = pSteps;
    if (m_pSteps && m_pSteps->GetRecordCount() > 0)
        m_pSteps->GetRow(0);
}

void CStepListCtrl::DeleteAllRows()
{
    DeleteRowStates();
    clear();
}

void CStepListCtrl::DeleteRowStates()
{
    // The combos are children of the viewport, not of the items, so clearing the items would leave
    // them behind.
    for (Row& row : m_rows)
        delete row.combo;
    m_rows.clear();
}

void CStepListCtrl::FillRows(bool showStepNumbers)
{
    if (!m_pSteps) {
        DeleteAllRows();
        return;
    }
    DeleteRowStates();  // the items themselves are reused
    const int count = m_pSteps->GetRecordCount();
    // The rows were just emptied, so each one here starts with no combo.
    m_rows.resize(count);
    // Each rating type's choice names, read once.
    std::map<CString, QStringList> choicesByType;
    int longestChoice = 0;
    QStringList ratings;
    ratings.reserve(count);
    RefillTopLevelItems(*this, count, [&](QTreeWidgetItem& item, int i) {
        m_pSteps->GetRow(i);
        const CStepTable& step = *m_pSteps;
        ratings.append(step.InspectResult.ToQString());
        SetItemText(item, COLUMN_NAME, StepRowText(step, showStepNumbers));
        item.setText(COLUMN_RATING, ratings.back());
        item.setData(COLUMN_NAME, Qt::UserRole, step.StepID);
        // An empty materials status means "not looked up yet"; StatusOf fills it in on demand. The
        // other three come straight from the step.
        m_rows[i].status = {step.Materials.IsEmpty() ? CString() : CString(kStatusComplete), CommentsStatusOf(step),
                            PictureStatusOf(step), step.StepInfoExists ? kStatusComplete : kStatusNone};
        m_rows[i].stepTemplateID = step.StepTemplateID;
        auto found = choicesByType.find(step.ResultType);
        // Forty steps of two rating types read and measure the choices twice, not forty times.
        if (found == choicesByType.end()) {
            found = choicesByType.emplace(step.ResultType, ComboItems(step.ResultType)).first;
            for (const QString& choice : found->second)
                longestChoice = std::max(longestChoice, fontMetrics().horizontalAdvance(choice));
        }
        m_rows[i].items = found->second;
    });
    longestChoice = std::max(longestChoice, CWidestText(font()).Widest(ratings));
    // Wide enough that every choice, and every rating shown, is in full
    // beside the drop-down mark.
    const int chrome = kRatingWidth - RatingTextRect(QRect(0, 0, kRatingWidth, CListRowDelegate::kRowHeight)).width();
    // If a 90 pixel cell leaves 70 for text, chrome is 20: a longest text of 100 gives a width of
    // 120, while one of 60 gives 80 and the least width of 90 holds.
    m_pColumnFit->SetLeastWidth(COLUMN_RATING, std::max(kRatingWidth, longestChoice + chrome));
}

QStringList CStepListCtrl::ComboItems(const CString& resultType)
{
    CRatingChoicesTable choices;
    if (!resultType.IsEmpty())
        choices.SelectByTypeName(resultType);
    QStringList names;
    for (int i = 0, count = choices.GetRecordCount(); i < count; ++i) {
        choices.GetRow(i);
        names.append(choices.ChoiceName.ToQString());
    }
    // The names are tested before the entry is added: {"Good", "Poor"} ends with "<clear>", and an
    // empty list becomes just "<no ratings>".
    names.append(QString::fromWCharArray(names.isEmpty() ? kNoRatingsEntry : kClearRatingEntry));
    return names;
}

const CStepListCtrl::RowStatus& CStepListCtrl::StatusOf(int row) const
{
    Row& shown = m_rows.at(row);
    // The answer is stored in the row, so the template is looked up again only if the status is
    // empty. A row outside the grid throws from at().
    if (shown.status.materials.IsEmpty())
        shown.status.materials = TemplateHasMaterials(shown.stepTemplateID) ? kStatusIncomplete : kStatusNone;
    return shown.status;
}

QComboBox* CStepListCtrl::ComboOf(int row) const
{
    Row& shown = m_rows.at(row);
    if (!shown.combo) {
        // Making the combo moves the table to this row, so callers can't count on the record they
        // had before.
        m_pSteps->GetRow(row);
        shown.combo = MakeCombo(row, shown.items, m_pSteps->InspectResult);
    }
    return shown.combo;
}

int CStepListCtrl::RatingSelection(int row, const CString& rating) const
{
    const Row& shown = m_rows.at(row);
    // Answers without making a combo, which lets WriteDefaults go through the rows cheaply. Once a
    // combo exists, its index decides and the rating passed in is not used.
    return shown.combo ? shown.combo->currentIndex() : RatingItemIndex(shown.items, rating);
}

QComboBox* CStepListCtrl::MakeCombo(int row, const QStringList& items, const CString& rating) const
{
    // ComboOf is const because making the combo is only a delayed part of the fill, but its
    // handlers change the grid.
    auto* self = const_cast<CStepListCtrl*>(this);
    auto* combo = new CInPlaceRatingCombo(viewport(), [self](QComboBox& closed) { self->OnComboListClosed(closed); });
    combo->setObjectName(QString::number(kFirstComboId + row));
    combo->hide();
    combo->addItems(items);
    combo->setCurrentIndex(RatingComboIndex(*combo, rating));
    // Qt sends activated for a user's choice and not for setCurrentIndex, so bringing the combo in
    // line in RefreshRow writes nothing back.
    connect(combo, &QComboBox::activated, this, [self, row] { self->OnRatingChosen(row); });
    combo->installEventFilter(self);
    return combo;
}

int CStepListCtrl::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.front());
}

int CStepListCtrl::ColumnAt(int x) const
{
    int right = 0;
    for (int column = 0; column < columnCount(); ++column) {
        right += columnWidth(column);
        // A column's right edge counts as its own: with widths 130 and 90, x 130 gives column 0,
        // 131 and 220 give column 1, and 221 gives -1.
        if (right >= x)
            return column;
    }
    return -1;
}

void CStepListCtrl::TapRow(int row, int x)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item)
        return;
    // A tap on the rating leaves the selection alone; one elsewhere in the row, even right of the
    // columns, selects it.
    if (ColumnAt(x) == COLUMN_RATING)
        ShowCombo(row);
    else
        setCurrentItem(item);
}

void CStepListCtrl::DoubleTapRow(int row, int x)
{
    if (!topLevelItem(row) || ColumnAt(x) == COLUMN_RATING)
        return;
    RunSheet(row, StartPageOf(row));
}

int CStepListCtrl::StartPageOf(int row) const
{
    COptionsTable* options = GetOptions();
    options->LoadRow(0);  // read afresh: the Options sheet may have changed it
    return StartPageIndex(options->DefStepTab, HasMaterialsPage(row));
}

int CStepListCtrl::RunSheet(int row, int pageIndex)
{
    // Without a runner the result is the one for a cancelled sheet.
    if (!m_runSheet)
        return 2;
    const int result = m_runSheet(row, pageIndex);
    // Runs after a cancel too, and leaves the table on the last row, so callers must call GetRow
    // again before using the step.
    RefreshAllRows();
    return result;
}

void CStepListCtrl::ShowCombo(int row)
{
    QComboBox* combo = ComboOf(row);
    const QRect cell = visualRect(model()->index(row, COLUMN_RATING));
    // The combo is placed in viewport coordinates: a name column of 130 scrolled by 20 puts it at
    // 110.
    const int left = columnWidth(COLUMN_NAME) - header()->offset();
    combo->setGeometry(left, cell.top(), columnWidth(COLUMN_RATING) - 2, cell.height());
    combo->show();
    // The combo must be shown before it can take the keyboard, and it needs the keyboard so that
    // losing it later reaches eventFilter.
    combo->setFocus();
    combo->showPopup();
}

void CStepListCtrl::OnComboListClosed(QComboBox& combo)
{
    // A choice hides the combo itself once it has written the rating.
    if (!combo.isVisible())
        return;
    combo.hide();
    setFocus();
}

bool CStepListCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        auto* combo = qobject_cast<QComboBox*>(watched);
        // Opening the list may itself take the keyboard from the combo, so the combo goes only
        // when its list is not open.
        if (combo && !combo->view()->isVisible())
            combo->hide();
    }
    return QTreeWidget::eventFilter(watched, event);
}

void CStepListCtrl::OnRatingChosen(int row)
{
    QComboBox* combo = m_rows.at(row).combo;
    m_bRatingChosenSincePress = true;  // the next click ends no double tap
    // Hidden before hidePopup, whose callback then finds the combo invisible and returns at once.
    combo->hide();
    combo->hidePopup();
    setFocus();
    // The table may stand on another row by now, and the rating to keep must come from this one.
    m_pSteps->GetRow(row);
    const std::optional<CString> rating = ChosenRating(*combo, combo->currentText(), m_pSteps->InspectResult);
    if (!rating)
        return;  // nothing to rate with: the step keeps the rating it has
    m_pSteps->InspectResult = *rating;
    topLevelItem(row)->setText(COLUMN_RATING, rating->ToQString());
    // The rating and its category's complete flag, both or neither.
    if (!ChangeAllOrNothing(INSPECTION_DATABASE, L"The rating could not be saved.",
                            [this] { return m_pSteps->Update() && UpdateCompleteFlagOf(m_pSteps->CategoryID); })) {
        // Reads the step back, so that the cell and the combo show the stored rating, not the one
        // that failed to save.
        RefreshRow(row);
        return;
    }
    // After "<clear>" no entry is chosen, so there is no choice whose comment flag could open the
    // sheet.
    if (combo->currentIndex() < 0)
        return;
    CRatingChoicesTable choice;
    choice.SelectChoice(m_pSteps->ResultType, *rating);
    if (choice.GetRecordCount() == 0)
        return;
    choice.GetRow(0);
    if (!choice.CommentFlag)
        return;
    // The page index depends on whether the sheet has a materials page; without one, the comments
    // page is asked for at PAGE_MATERIALS.
    RunSheet(row, HasMaterialsPage(row) ? PAGE_COMMENTS : PAGE_MATERIALS);
}

void CStepListCtrl::RefreshRow(int row)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    m_pSteps->GetRow(row);
    const CStepTable& step = *m_pSteps;
    RowStatus& status = m_rows[row].status;  // materials not yet looked up stay so
    // A filled step is complete, and one that was complete but has lost its materials becomes
    // incomplete. Other values stay as they are.
    if (!step.Materials.IsEmpty())
        status.materials = kStatusComplete;
    else if (status.materials == kStatusComplete)
        status.materials = kStatusIncomplete;
    status.comments = CommentsStatusOf(step);
    status.picture = PictureStatusOf(step);
    if (QComboBox* combo = m_rows[row].combo)
        combo->setCurrentIndex(RatingComboIndex(*combo, step.InspectResult));
    topLevelItem(row)->setText(COLUMN_RATING, step.InspectResult.ToQString());
}

void CStepListCtrl::RefreshAllRows()
{
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row)
        RefreshRow(row);
}

void CStepListCtrl::ApplyDefaults()
{
    if (!m_pSteps)
        return;
    // On success the changed rows were already refreshed one by one. After a failure those rows
    // may show values that were undone, so all are read again.
    if (!ChangeAllOrNothing(INSPECTION_DATABASE, L"The defaults could not be applied.",
                            [this] { return WriteDefaults(); }))
        RefreshAllRows();
}

bool CStepListCtrl::WriteDefaults()
{
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
        m_pSteps->GetRow(row);
        bool changed = false;
        if (m_pSteps->Materials.IsEmpty()) {
            FillDefaultMaterial(*m_pSteps);
            changed = !m_pSteps->Materials.IsEmpty();
        }
        // This also catches a stored rating that is not among the type's choices, not just an
        // empty one.
        if (RatingSelection(row, m_pSteps->InspectResult) < 0) {
            const CString before = m_pSteps->InspectResult;
            FillDefaultRating(*m_pSteps);
            // FillDefaultRating may leave the rating as it was, and such a step is not written
            // unless its material changed.
            changed = changed || m_pSteps->InspectResult != before;
        }
        if (!changed)
            continue;
        if (!m_pSteps->Update())
            return false;
        RefreshRow(row);
    }
    if (m_pSteps->GetRecordCount() == 0)
        return true;
    // The rows are the steps of one category, so the first one names it. With no steps there is no
    // category to update.
    m_pSteps->GetRow(0);
    return UpdateCompleteFlagOf(m_pSteps->CategoryID);
}

void CStepListCtrl::mousePressEvent(QMouseEvent* event)
{
    // Cleared even when the press hits no row. The base handler is not called, so TapRow alone
    // decides what gets selected.
    m_bRatingChosenSincePress = false;
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    if (!item)
        return;
    // Adding the header's offset turns the viewport position into one counted from the first
    // column's left edge, as ColumnAt expects: 110 scrolled by 20 becomes 130.
    TapRow(indexOfTopLevelItem(item), event->position().toPoint().x() + header()->offset());
}

void CStepListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // It takes the place of the second press. The window calls it a
    // double-click by time and place alone: a rating chosen in place since
    // the first press makes it none.
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    if (!item || m_bRatingChosenSincePress)
        return;
    DoubleTapRow(indexOfTopLevelItem(item), event->position().toPoint().x() + header()->offset());
}

void CStepListCtrl::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* item = currentItem();
    // A current row need not be selected; then the first selected row is used, or -1, which leaves
    // the key to the base class.
    const int row = item && item->isSelected() ? indexOfTopLevelItem(item) : SelectedRow();
    const bool open = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (open && event->isAutoRepeat())
        return;  // a held Enter opens one sheet at most
    // Enter on the number pad carries the keypad modifier, so that one is ignored; with Shift,
    // Ctrl or Alt the key goes to the base class.
    if (row >= 0 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        (open || event->key() == Qt::Key_F2)) {
        if (open) {
            EndKeyHere(*event);  // held, it types nothing into the sheet
            RunSheet(row, StartPageOf(row));
        } else {
            ShowCombo(row);
        }
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
