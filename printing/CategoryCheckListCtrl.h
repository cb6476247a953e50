// The category list of the print sheet: a check column and the category's
// name. Tapping a row checks or unchecks it and edits the chosen names the
// list was given: checking appends the name, unchecking removes its first
// equal entry.
#pragma once

#include <QTreeWidget>

#include "platform/text/Collections.h"

class CCategoryCheckListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CCategoryCheckListCtrl(QWidget* parent = nullptr);

    // One row per name, checked when the name is among the chosen ones.
    void Fill(const CStringArray& allNames, CStringArray& chosenNames);
    // Whether a row's check column reads "true".
    bool IsRowChecked(int row) const;
    // As a tap on the row.
    void ToggleRow(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CStringArray* m_pChosen = nullptr;
};

// A text shortened to fit a width by cutting characters from its end and
// appending "..."; at most 259 characters are looked at.
QString FitWithEllipsis(const QString& text, const QFontMetrics& metrics, int width);
