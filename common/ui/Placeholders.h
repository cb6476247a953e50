// The "^" placeholders of a picked comment, filled one after the other
// through the "Enter Text" dialog: "^Name^" naming a picker with choices (or
// an inline list "^(a,b)^") is replaced as a whole; any other "^" is a bare
// fill-in mark and is replaced alone.
#pragma once

#include "platform/text/CString.h"

class QWidget;

// The text with every placeholder filled. A value's one trailing blank is
// dropped. A cancelled dialog ends the filling and the text is given back as
// it was, its placeholders all kept. The search goes on after each inserted
// value, so a value holding "^" is left as typed.
// Without inline lists (the comments the materials add), "^(a,b)^" counts
// as a pair only where a picker of that name has choices.
enum class InlineLists { Offered, NotOffered };
CString ReplacePlaceholders(const CString& text, QWidget* parent, InlineLists inlineLists = InlineLists::Offered);
