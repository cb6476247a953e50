/*
 * Stores a typed text as a comment with its link row, and hands out numbered picture tags from a
 * counter kept in the options.
 */
#include "common/ui/PicklistComment.h"

#include <algorithm>

#include "common/PictureTags.h"
#include "common/ui/PictureNumberDlg.h"
#include "datastore/CommentLinkTable.h"
#include "datastore/CommentsTable.h"
#include "datastore/DbTransaction.h"
#include "datastore/OptionsTable.h"
#include "platform/ui/MessageBox.h"

bool AddPicklistComment(const CString& text, const CString& rating, CCommentLinkTable& link)
{
    CDbTransaction transaction(TEMPLATE_DATABASE);
    CCommentsTable comments;
    comments.AddNew();
    comments.Comments = text;
    comments.Rating = rating;
    bool written = comments.Update();
    if (written) {
        // The comment row has to be written before this, because the link needs its ID.
        link.CommentID = comments.ID;
        written = link.Update();
    }
    if (written && transaction.Commit())
        return true;
    transaction.Rollback();  // the layer below has said why
    return false;
}

CString AskPictureTag(QWidget* parent)
{
    COptionsTable* options = GetOptions();
    CPictureNumberDlg dlg(parent);
    dlg.m_nNumber = std::max(options->NextPictNumber, 1);
    // Cancelling leaves before the counter is touched, so no number is used up.
    if (dlg.DoModal() != IDOK)
        return CString();
    // Confirming 7 returns the tag for 7 and stores 8.
    options->NextPictNumber = dlg.m_nNumber + 1;
    options->Update();
    return L" " + GenericPictureTag(dlg.m_nNumber);
}
