/*
 * Lets the user number entries by tapping them and returns the picked ones in that order.
 * SetComments has to come before OnInitDialog, which loads the entries into the list; each mouse
 * press then goes through TapRow, which keeps the numbers running from 1 to the counter without a
 * gap. OnOK copies numbers and marks out of the list, row by row, and GetOrderedSelection matches
 * them with the whole entries by row index. The entries must therefore not be replaced between
 * OnOK and GetOrderedSelection.
 */
#include "editor/dialogs/CommentPickerDlg.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "platform/ui/MessageBox.h"

namespace {

// The mark is kept as cell text, and the same words reach the caller through GetOrderedSelection.
const wchar_t kTrue[] = L"true";
const wchar_t kFalse[] = L"false";

// "On Summary": a check mark for "true", an empty box otherwise.
class SummaryMarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints the whole cell itself without calling the base class, so the words "true" and "false"
    // do not appear. The background is filled first, in the highlight colour for a selected row.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        constexpr int kBox = 11;
        const QRect box(option.rect.center().x() - kBox / 2, option.rect.center().y() - kBox / 2, kBox, kBox);
        painter->save();
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawRect(box);
        if (index.data().toString() == QString::fromWCharArray(kTrue)) {
            // With the cell's centre at (50, 50) the box runs from 45 to 55 both ways, and the
            // stroke goes (47, 50), (49, 53), (53, 47).
            const QPoint mark[] = {{box.left() + 2, box.center().y()},
                                   {box.left() + 4, box.bottom() - 2},
                                   {box.right() - 2, box.top() + 2}};
            painter->drawPolyline(mark, 3);
        }
        painter->restore();
    }
};

}  // namespace

CCommentPickerListCtrl::CCommentPickerListCtrl(QWidget* parent) : CRowListCtrl(parent)
{
    // The comment column takes the rest of the width; long texts end in "...".
    SetColumns({{L"Seq #", 24}, {L"On Summary", 40}, {L"Comment", 200}}, COLUMN_TEXT);
    setItemDelegateForColumn(COLUMN_SUMMARY, new SummaryMarkDelegate(this));
    header()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Starts with nothing picked, so the counter goes back to 0 with the rows. The text is cut for
// display only; the dialog keeps the whole entries.
void CCommentPickerListCtrl::SetEntries(const CStringArray& entries)
{
    std::vector<RowListRow> rows;
    for (int i = 0; i < entries.GetSize(); ++i)
        rows.push_back({{L" ", kFalse, entries[i].Left(kShownLength)}, i});
    FillRows(rows);
    m_nCounter = 0;
}

void CCommentPickerListCtrl::TapRow(int row, int column)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item)
        return;
    const QString number = item->text(COLUMN_NUMBER);
    // This is a text comparison: a blank or empty cell sorts before "1", while every number handed
    // out, "10" included, does not. So the branch means "not picked yet".
    if (number < QStringLiteral("1")) {
        ++m_nCounter;
        item->setText(COLUMN_NUMBER, QString::number(m_nCounter));
        item->setText(COLUMN_SUMMARY, QString::fromWCharArray(kTrue));
    } else if (column == COLUMN_SUMMARY) {
        const bool marked = item->text(COLUMN_SUMMARY) == QString::fromWCharArray(kTrue);
        item->setText(COLUMN_SUMMARY, QString::fromWCharArray(marked ? kFalse : kTrue));
    } else {
        // Numbers above the freed one move down by one. With 1, 2 and 3 given out, taking back 1
        // turns 2 into 1 and 3 into 2, and the counter drops to 2, so the next pick gets 3.
        // Unpicked rows read as 0 and are left alone.
        const int n = number.toInt();
        item->setText(COLUMN_NUMBER, QString());
        for (int i = 0; i < topLevelItemCount(); ++i) {
            QTreeWidgetItem* other = topLevelItem(i);
            const int m = other->text(COLUMN_NUMBER).toInt();
            if (m > n)
                other->setText(COLUMN_NUMBER, QString::number(m - 1));
        }
        item->setText(COLUMN_SUMMARY, QString::fromWCharArray(kFalse));
        --m_nCounter;
    }
}

void CCommentPickerListCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    QTreeWidgetItem* item = itemAt(at);
    if (item) {
        // The header is hidden but still knows the column positions, so it can turn the x
        // coordinate into a column.
        int column = header()->logicalIndexAt(at.x());
        if (column < 0)
            column = COLUMN_NUMBER;  // right of every column
        TapRow(indexOfTopLevelItem(item), column);
    }
    CRowListCtrl::mousePressEvent(event);
}

CCommentPickerDlg::CCommentPickerDlg(QWidget* parent)
    : CHandheldDialog({IDD, L"Comment Picker", QSize(160, 162), "MS Sans Serif", 8, true}, parent)
{
    m_pList = AddControl(new CCommentPickerListCtrl, IDC_LIST, QRect(0, 0, 160, 144));
    m_pDelete = AddCommandButton(IDC_DELETE, QStringLiteral("Delete"), QRect(2, 147, 40, 13));
    AddOkCancelButtons();
}

void CCommentPickerDlg::SetComments(const CStringArray& entries)
{
    m_entries.RemoveAll();
    m_entries.Append(entries);
}

bool CCommentPickerDlg::OnInitDialog()
{
    CHandheldDialog::OnInitDialog();
    // m_bHideDelete is read only here, so the caller has to set it before the dialog is
    // initialised.
    m_pDelete->setVisible(!m_bHideDelete);
    m_bDelete = false;
    m_pList->SetEntries(m_entries);
    return true;
}

// Takes one number and one mark for every row, picked or not, so that an index in these arrays is
// also an index in m_entries.
void CCommentPickerDlg::OnOK()
{
    m_numbers.RemoveAll();
    m_marks.RemoveAll();
    for (int row = 0; row < m_pList->topLevelItemCount(); ++row) {
        m_numbers.Add(m_pList->GetItemText(row, CCommentPickerListCtrl::COLUMN_NUMBER));
        m_marks.Add(m_pList->GetItemText(row, CCommentPickerListCtrl::COLUMN_SUMMARY));
    }
    CHandheldDialog::OnOK();
}

bool CCommentPickerDlg::OnDialogCommand(int id)
{
    if (id != IDC_DELETE)
        return false;
    // The flag is set before OnOK so that it already stands when the dialog closes; the picks are
    // collected as for a normal OK.
    m_bDelete = true;
    OnOK();
    return true;
}

// Looks for 1, 2, 3 and so on, and stops at the first number no row carries, which works because
// TapRow leaves no gaps. With entries A, B, C numbered 2, blank, 1 it appends C, then A, and ends
// at 3. With nothing picked it ends at 1 and appends nothing.
void CCommentPickerDlg::GetOrderedSelection(CStringArray& texts, CStringArray& marks) const
{
    for (int k = 1;; ++k) {
        bool found = false;
        const CString number = CString::FromQString(QString::number(k));
        for (int row = 0; row < m_numbers.GetSize(); ++row) {
            if (m_numbers[row] != number)
                continue;
            found = true;
            texts.Add(m_entries[row]);
            marks.Add(m_marks[row]);
        }
        if (!found)
            return;
    }
}
