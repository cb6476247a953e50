// The values of a report's header block (names, addresses, the document
// number) keep to their columns: each wraps inside its column, from its x to
// the next label or the right limit, and a value taller than the room a
// header value may take is cut at a word. The report says once, naming the
// field, that a value was cut.
#pragma once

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

// The value as far as it fits its column's height: whole, or cut after the
// last word that fits (within its first word when not even that fits).
CString FitHeaderValue(CPrintPage& page, const HeaderColumn& column, int flags, int size, const CString& value);

// What a report says of the header values it had to cut, naming their fields.
CString HeaderCutMessage(const CStringArray& fields);

class CHeaderValues {
public:
    // Before a print run.
    void Reset() { m_cutFields.RemoveAll(); }
    // Prints (with PT_MEASURE, measures) the value as it fits; the y below
    // it, or the column's top for an empty or refused value.
    double Print(CPrintPage& page, const HeaderColumn& column, int flags, int size, const CString& value,
                 const CString& field);
    // After a print run: says in one message which fields were cut, if any.
    void SayCuts();

private:
    CStringArray m_cutFields;
};
