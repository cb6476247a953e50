// The values of a report's header block (names, addresses, the document
// number) keep to their columns: each wraps inside its column, from its x to
// the next label or the right limit, and a value taller than the room a
// header value may take is cut at a word. The report says once, naming the
// field, that a value was cut.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/text/CString.h"
#include "platform/text/Collections.h"

class CPrintPage;

// Where a header value may print: from top, between left and right, at most
// maxHeight tall.
struct HeaderColumn {
    double top = 0.0;
    double left = 0.0;
    double right = 0.0;
    double maxHeight = 0.0;
};

// The value as far as it fits its column's height with the suffix after it:
// whole, or cut after the last word that fits (within its first word when
// not even that fits). The suffix itself is never cut.
CString FitHeaderValue(CPrintPage& page, const HeaderColumn& column, int flags, int size, const CString& value,
                       const CString& suffix = {});

// A value of a header field, and the values stacked below it in its column
// (an address's city line): each stands at least offset below the row's top
// and takes at most maxLines lines. A cut value is named by name, or by its
// field's label when name is empty.
struct HeaderLine {
    const CString& value;
    double offset = 0.0;
    int maxLines = 3;
    CString name{};
};

// A field of a header row: its label (printed as it is) in its column and
// its values in theirs. A field not shown prints nothing.
struct HeaderField {
    double labelLeft;
    double valueLeft;
    double valueRight;
    CString label;
    std::vector<HeaderLine> lines;
    bool shown = true;
};

// What a report says of the header values it had to cut, naming their fields.
CString HeaderCutMessage(const CStringArray& fields);

// What a header row that grew leaves free below it.
constexpr double kHeaderRowGap = 0.1;

class CHeaderValues {
public:
    // Before a print run.
    void Reset() { m_cutFields.RemoveAll(); }
    // Prints (with PT_MEASURE, measures) the value as it fits, an empty one
    // as the canvas prints it; the y below it, or the column's top for a
    // refused value.
    double Print(CPrintPage& page, const HeaderColumn& column, int flags, int size, const CString& value,
                 const CString& field, const CString& suffix = {});
    // The value as it fits (FitHeaderValue), noting field when it was cut
    // (unless only measured).
    CString Fit(CPrintPage& page, const HeaderColumn& column, int flags, int size, const CString& value,
                const CString& field, const CString& suffix = {});
    // A row of fields at y in one size: the y of the next row, step below
    // y while the row's texts end above it, else kHeaderRowGap below the
    // lowest of them.
    double PrintRow(CPrintPage& page, double y, double step, int size, std::initializer_list<HeaderField> fields);
    // After a print run: says in one message which fields were cut, if any.
    void SayCuts();

private:
    CStringArray m_cutFields;
};
