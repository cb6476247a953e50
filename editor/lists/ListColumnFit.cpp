/*
 * Computes every column's width from its least width, its entries and any width the user dragged,
 * then gives the text column what is left of the viewport. Measuring all entries is the costly
 * part, so the widths found are cached per column, with -1 marking those to measure again.
 */
#include "editor/lists/ListColumnFit.h"

#include <algorithm>

#include <QEvent>
#include <QHeaderView>
#include <QTreeWidget>

#include "editor/lists/WidestText.h"

// m_dragged takes its size from the member m_columns, as the parameter has been moved from by
// then; this relies on m_columns being declared first.
CListColumnFit::CListColumnFit(QTreeWidget& list, std::vector<Column> columns, int textColumn)
    : QObject(&list), m_list(list), m_columns(std::move(columns)), m_dragged(m_columns.size(), 0),
      m_textColumn(textColumn), m_pViewport(list.viewport())
{
    QHeaderView* header = m_list.header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // The style's least section may be wider than a narrow column.
    for (const Column& column : m_columns)
        header->setMinimumSectionSize(std::min(header->minimumSectionSize(), column.leastWidth));
    connect(header, &QHeaderView::sectionResized, this,
            [this](int column, int, int newWidth) { OnSectionResized(column, newWidth); });
    m_pViewport->installEventFilter(this);
    Refit();
}

void CListColumnFit::SetLeastWidth(int column, int width)
{
    m_columns.at(column).leastWidth = width;
    Refit();
}

void CListColumnFit::Refit()
{
    m_widestEntries.assign(m_columns.size(), -1);
    Fit();
}

void CListColumnFit::RefitAfterFill(const std::vector<bool>& changed)
{
    // A `changed` shorter than the column list leaves the remaining columns' cached widths
    // standing.
    for (size_t column = 0; column < std::min(changed.size(), m_widestEntries.size()); ++column)
        if (changed[column])
            m_widestEntries[column] = -1;
    Fit();
}

void CListColumnFit::Fit()
{
    // setColumnWidth emits sectionResized too; the flag keeps these changes from being recorded as
    // drags.
    m_bSetting = true;
    int others = 0;
    for (int column = 0; column < static_cast<int>(m_columns.size()); ++column) {
        if (column == m_textColumn)
            continue;
        const int width = FittedWidth(column);
        m_list.setColumnWidth(column, width);
        others += width;
    }
    // With the other columns at 451 in all, a viewport of 800 leaves 349. One of 600 leaves 149,
    // and a text column fitted to 188 then stays at 188.
    const int rest = m_pViewport->width() - others;
    m_list.setColumnWidth(m_textColumn, m_dragged[m_textColumn] ? m_dragged[m_textColumn]
                                                                : std::max(FittedWidth(m_textColumn), rest));
    m_bSetting = false;
}

int CListColumnFit::FittedWidth(int column) const
{
    if (m_dragged[column])
        return m_dragged[column];
    const Column& fit = m_columns[column];
    return fit.fitsEntries ? std::max(fit.leastWidth, EntryWidth(column)) : fit.leastWidth;
}

int CListColumnFit::EntryWidth(int column) const
{
    // Widths measured in another font are void for all columns.
    if (m_list.font() != m_measuredFont) {
        m_widestEntries.assign(m_columns.size(), -1);
        m_measuredFont = m_list.font();
    }
    int& widest = m_widestEntries[static_cast<size_t>(column)];
    if (widest < 0)
        widest = WidestEntry(column);
    // The heading's hint is asked for each time and is not part of the cache.
    return std::max(m_list.header()->sectionSizeHint(column), widest);
}

int CListColumnFit::WidestEntry(int column) const
{
    QStringList texts;
    texts.reserve(m_list.topLevelItemCount());
    for (int row = 0, count = m_list.topLevelItemCount(); row < count; ++row)
        texts.append(m_list.topLevelItem(row)->text(column));
    return texts.isEmpty() ? 0 : CWidestText(m_list.font()).Widest(texts) + m_columns[column].padding;
}

void CListColumnFit::OnSectionResized(int column, int newWidth)
{
    if (m_bSetting || column < 0 || column >= static_cast<int>(m_dragged.size()))
        return;
    // At least 1, because 0 stands for a column not dragged.
    m_dragged[column] = std::max(newWidth, 1);
    if (column != m_textColumn)
        Refit();  // the text column takes what is left
}

bool CListColumnFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pViewport && event->type() == QEvent::Resize)
        Refit();
    // The resize is only observed here and still reaches the viewport.
    return QObject::eventFilter(watched, event);
}
