// Linked comments beginning with "[*" are added to a new inspection's general
// comment and to a new category's comment.
#pragma once

#include "platform/text/CString.h"

// Whether a linked comment is one that is added ("[*" at its start).
bool IsStarComment(const CString& linked);
// The part of a "[*" comment that is added: what follows its first "]"
// without leading blanks, or the whole text when it has none.
CString StarCommentText(const CString& linked);
// Appends an added text: two blanks first when the target is not empty and
// ends with ".", then the text with no other separator.
void AppendStarText(CString& target, const CString& text);
// Both in one: appends the linked comment when it begins with "[*".
void AppendStarComment(CString& target, const CString& linked);
