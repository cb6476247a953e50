/*
 * Recognises linked comments by their opening mark, strips the mark and appends the rest;
 * AppendStarComment chains these steps and leaves the target alone when the mark is missing.
 */
#include "editor/frame/StarComments.h"

bool IsStarComment(const CString& linked)
{
    return linked.Left(2) == L"[*";
}

CString StarCommentText(const CString& linked)
{
    const int close = linked.Find(L']');
    if (close < 0)
        return linked;
    CString text = linked.Mid(close + 1);
    return text.TrimLeft(L' ');  // "[*1] Roof was wet." adds "Roof was wet."
}

void AppendStarText(CString& target, const CString& text)
{
    // "Roof wet." gets two blanks before the next text; an empty target gets none, so it does not
    // begin with blanks.
    if (!target.IsEmpty() && target.Right(1) == L".")
        target += L"  ";
    target += text;
}

void AppendStarComment(CString& target, const CString& linked)
{
    if (IsStarComment(linked))
        AppendStarText(target, StarCommentText(linked));
}
