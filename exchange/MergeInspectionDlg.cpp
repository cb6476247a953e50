/*
 * Lists the staged inspections and hands the chosen one's identifier back as text. OnInitDialog
 * turns each staged row into a tab-separated line and inserts it at its sorted place.
 * OnSelchangeList later cuts the identifier back out of the selected line, so the line's text is
 * the only link between a list row and its database row.
 */
#include "exchange/MergeInspectionDlg.h"

#include <QListWidget>
#include <QPushButton>

#include "common/Conversions.h"
#include "common/ui/RatingFilterCombo.h"
#include "datastore/MergeInspectionTable.h"
#include "exchange/TabbedTextDelegate.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBox.h"

namespace {

const CHandheldDialog::Template kTemplate{CMergeInspectionDlg::IDD, L"Dialog", QSize(197, 158), "System", 8, true};

// The row where a sorted list box puts the line.
int SortedRow(const QListWidget& list, const CString& line)
{
    // Stops at the first row the line sorts before; a line equal to one already there goes behind
    // it, and one that sorts last gets list.count(), which appends it.
    int row = 0;
    while (row < list.count() && !ComboSortsBefore(line, CString::FromQString(list.item(row)->text())))
        ++row;
    return row;
}

}  // namespace

// The identifier must stay first and be followed by a tab, because OnSelchangeList reads
// everything before the first tab as the ID.
CString StagedInspectionLine(const CMergeInspectionTable& staged)
{
    return IntToString(staged.InspectionID) + L"\t" + staged.ClientName + L"\t" + staged.DwellingAddress + L"\t" +
           staged.DwellingCSZ + L"\t" + staged.InspectionNum;
}

CMergeInspectionDlg::CMergeInspectionDlg(QWidget* parent) : CHandheldDialog(kTemplate, parent)
{
    m_list = AddControl(new QListWidget(this), IDC_STAGED_LIST, QRect(7, 7, 183, 124));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setSortingEnabled(false);  // the lines go where the sorted list box put them
    const DialogBaseUnits base = DialogBaseUnitsOf(font());
    std::vector<int> stops;
    // The delegate works in pixels, so the stops are converted with the base units of this
    // dialog's font.
    for (int stop : kTabStops)
        stops.push_back(DialogXToPixels(stop, base));
    m_list->setItemDelegate(new TabbedTextDelegate(std::move(stops), m_list));
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CMergeInspectionDlg::OnSelchangeList);

    AddCommandButton(IDOK, QStringLiteral("OK"), QRect(86, 137, 50, 14))->setDefault(true);
    AddCommandButton(IDCANCEL, QStringLiteral("Cancel"), QRect(140, 137, 50, 14));
}

bool CMergeInspectionDlg::OnInitDialog()
{
    CHandheldDialog::OnInitDialog();
    m_list->clear();
    CMergeInspectionTable staged;
    staged.Open();
    for (int row = 0, rows = staged.GetRecordCount(); row < rows; ++row) {
        // GetRow loads the row into the one staged object, so its line is built before the next
        // row replaces the values.
        staged.GetRow(row);
        const CString line = StagedInspectionLine(staged);
        m_list->insertItem(SortedRow(*m_list, line), line.ToQString());
    }
    m_list->setCurrentRow(-1);
    return true;
}

void CMergeInspectionDlg::OnSelchangeList()
{
    // Reset first, so that every early return leaves "-1". A line starting "12", tab, client name
    // gives "12".
    m_ChosenID = L"-1";
    QListWidgetItem* item = m_list->currentItem();
    // The current item can be unselected, as after a deselection, and then does not count as
    // chosen.
    if (!item || !item->isSelected())
        return;
    const CString line = CString::FromQString(item->text());
    const int tab = line.Find(L'\t');
    if (tab >= 0)
        m_ChosenID = line.Left(tab);
}
