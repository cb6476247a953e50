// Keeping a typed text as a prepared comment: the Comments row and its link
// to the template it is offered for, written together or not at all.
#pragma once

#include "platform/text/CString.h"

class CCommentLinkTable;
class QWidget;

// The link's owner is set by the caller on a new row (AddNew); the new
// comment's ID goes into it. False, with nothing written, on a failure.
bool AddPicklistComment(const CString& text, const CString& rating, CCommentLinkTable& link);

// The picture-number dialog on the options' next number (at least 1); on
// OK the next number is stored and the tag " ***Picture-n;Scaling=100***"
// (with its leading blank) returned; empty when cancelled.
CString AskPictureTag(QWidget* parent);
