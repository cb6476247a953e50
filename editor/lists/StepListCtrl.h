// The step grid: one row per step of a category with its rating. A tap on
// the Rating cell, or F2, drops down the row's own rating combo (object name
// 9000 + row), and a chosen rating is written at once (Escape closes it with
// no change); a double tap on the step name, or Enter, opens the step sheet.
// A double tap with a rating chosen in place between its clicks is none.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QTreeWidget>

#include "common/ui/ListRowDelegate.h"  // where a Rating cell shows its rating and mark
#include "platform/text/CString.h"

class CListColumnFit;
class CStepTable;
class QComboBox;

class CStepListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    enum Column { COLUMN_NAME = 0, COLUMN_RATING = 1 };
    static constexpr int kFirstComboId = 9000;

    // What the status texts of a row say (sub-items 2 to 5 of the row).
    struct RowStatus {
        CString materials;
        CString comments;
        CString picture;
        CString info;
    };
    // Opens the step sheet on the row at a page index; returns 1 when a page
    // accepted, 2 when it cancelled.
    using SheetRunner = std::function<int(int row, int pageIndex)>;

    explicit CStepListCtrl(QWidget* parent = nullptr);
    ~CStepListCtrl() override;

    // The steps shown, row i being grid row i; moves them to row 0.
    void SetStepTable(CStepTable* pSteps);
    // Shows a row, with its status and combo, per step, as if the grid were
    // emptied first (its items are reused; no row is selected).
    void FillRows(bool showStepNumbers);
    void DeleteAllRows();
    void SetSheetRunner(SheetRunner runner) { m_runSheet = std::move(runner); }

    // The materials status is looked up when first asked for, and the combo
    // made when first needed, so that a fill reads only the steps.
    const RowStatus& StatusOf(int row) const;
    QComboBox* ComboOf(int row) const;
    // The selected row, -1 when none: the step "Duplicate..." copies.
    int SelectedRow() const;

    // A tap / double tap at x (pixels from the left edge of the first column).
    void TapRow(int row, int x);
    void DoubleTapRow(int row, int x);
    // The column a tap at x falls in, -1 right of every column.
    int ColumnAt(int x) const;

    // The row's combo chose the item at index (the combo's activation).
    void OnRatingChosen(int row);
    // Reads the step again and brings the row's status and rating in line.
    void RefreshRow(int row);
    void RefreshAllRows();
    // Default materials and ratings for every row (no confirmation).
    void ApplyDefaults();

    // The sheet's start page for a double tap: DefStepTab, read afresh.
    int StartPageOf(int row) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        RowStatus status;  // materials empty until asked for
        QComboBox* combo = nullptr;
        QStringList items;  // the combo's items
        int stepTemplateID = 0;
    };
    // The type's choice names and "<clear>"; "<no ratings>" without choices.
    static QStringList ComboItems(const CString& resultType);
    // The rows' combos and states go; the items stay.
    void DeleteRowStates();
    QComboBox* MakeCombo(int row, const QStringList& items, const CString& rating) const;
    // The row's rating selection: the combo's, or what it would be.
    int RatingSelection(int row, const CString& rating) const;
    // The default material and rating written into each step that lacks
    // them, then the category's complete flag; false at the first failed write.
    bool WriteDefaults();
    void ShowCombo(int row);
    // The shown combo closed its list: with no choice it goes, and the grid
    // has the keyboard again.
    void OnComboListClosed(QComboBox& combo);
    // Opens the sheet and refreshes every row after it; its result.
    int RunSheet(int row, int pageIndex);
    bool HasMaterialsPage(int row) const { return StatusOf(row).materials != L"None"; }

    CStepTable* m_pSteps = nullptr;
    CListColumnFit* m_pColumnFit = nullptr;
    mutable std::vector<Row> m_rows;
    SheetRunner m_runSheet;
    // A rating chosen in place since the last press on the grid: the
    // double-click that may follow is none.
    bool m_bRatingChosenSincePress = false;
};

// The last entry of a rating combo: "<clear>" after a type's choices, or
// "<no ratings>" when the type has none.
extern const wchar_t kClearRatingEntry[];
extern const wchar_t kNoRatingsEntry[];

// The combo item a rating selects: the last equal to it (case-sensitive),
// -1 when none.
int RatingComboIndex(const QComboBox& combo, const CString& rating);
// The entry a rating type without choices offers, "<no ratings>": it says so
// and is never stored as a rating.
bool IsNoRatingsEntry(const QString& entry);
// The rating that choosing `entry` in a rating combo gives: "<no ratings>"
// puts the combo back on `kept` and gives none; "<clear>" leaves no entry
// chosen, so the rating is empty; any other entry gives the combo's text.
std::optional<CString> ChosenRating(QComboBox& combo, const QString& entry, const CString& kept);
int RatingItemIndex(const QStringList& items, const CString& rating);
