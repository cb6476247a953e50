// The texts of a line of the relocation summary page.
#pragma once

#include "platform/text/CString.h"

// From the first "(" of a category title to the first ")" after it, both
// kept ("STRUCTURE (S)" gives "(S)"); "* ERROR *" without them.
CString SectionCode(const CString& title);

// The first estimated cost of a remark: "$", digits with any commas between
// them, and optionally "." and two digits ("$1,200.00", "$250", "$1200.50").
// An empty text when the remark holds none.
CString CostText(const CString& text);

// The amount a cost stands for, in double precision; 0 for an empty text.
double CostValue(const CString& cost);

// "$" and the amount with two decimals and a ".", whatever the locale.
CString FormatTotal(double total);
