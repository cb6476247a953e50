// Text that runs down the fixed pages of a report in one or more columns
// side by side: a line that no longer fits above the sheet's foot is cut
// after its last word that fits, and what is left of every column goes on
// at the top of the next sheet, which the report begins (its footer drawn
// on the sheet it ends, its header on the new one).
#pragma once

#include <functional>
#include <vector>

#include "platform/text/CString.h"

class CPrintPage;

struct FlowLine {
    int flags;
    int size;
    CString text;
};

struct FlowColumn {
    double left;
    double right;
    std::vector<FlowLine> lines;
};

class CSheetFlow {
public:
    // foot: the lowest y a text may reach on every sheet. nextSheet ends the
    // sheet, begins the next and returns the y its text starts at.
    CSheetFlow(CPrintPage& page, double foot, std::function<double()> nextSheet);

    // The columns from y, each line in its column's box; the y below the
    // longest column on the sheet where the last of them ends.
    double PrintColumns(double y, std::vector<FlowColumn> columns);
    double PrintLine(double y, double left, double right, int flags, int size, const CString& text);
    // y when height fits below it on this sheet, else the next sheet's top.
    double KeepRoom(double y, double height);
    // The height of one line of that size and weight.
    double LineHeight(int flags, int size);

private:
    // Prints the column's lines from y as far as they fit; the lines left
    // for the next sheet stay in the column. The y below the last printed.
    double FillColumn(double y, FlowColumn& column);
    double Measure(double y, const FlowColumn& column, const FlowLine& line, const CString& text);
    double NextSheet();

    CPrintPage& m_page;
    double m_foot;
    std::function<double()> m_nextSheet;
    // Where the text of the sheet begun last starts; none before the first.
    double m_sheetTop = -1.0;
};
