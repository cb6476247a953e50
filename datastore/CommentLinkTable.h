// The shape of the comment link tables: position 0 the owner's identifier,
// position 1 the comment, position 2 the key "owner-comment" that every
// write rewrites.
#pragma once

#include "datastore/TableRecordset.h"

class CCommentLinkTable : public CTableRecordset {
public:
    // Writes PairKey from the two identifiers, then the row.
    BOOL Update();

    int CommentID = 0;
    CString PairKey;

protected:
    explicit CCommentLinkTable(const wchar_t* tableName);
    // Binds the derived class's owner member and the two columns after it.
    void BindColumns(int& ownerID, const wchar_t* ownerColumn);

private:
    int* m_pOwnerID = nullptr;
};
