// A table whose new rows take their identifier (column 0) from a counter of
// table UniqueID in the table's own database, or from a block of identifiers
// reserved from that counter beforehand.
#pragma once

#include "datastore/TableRecordset.h"

class CNumberedTable : public CTableRecordset {
public:
    // The base AddNew, then the identifier: the next one of a pending
    // reserved block, else the counter's next. When the counter could not be
    // written the row gets no identifier and the following Update inserts
    // nothing.
    void AddNew();
    // Reserves n identifiers for the following AddNew calls (see ReserveBlock).
    void ReserveIDs(int n) { ReserveBlock(n); }

protected:
    CNumberedTable(int database, const wchar_t* tableName, const wchar_t* counterKey);
    // The member that holds the identifier column.
    void SetIdentifierMember(int& identifier) { m_pIdentifier = &identifier; }
    // Reserves n identifiers for the following AddNew calls; does nothing
    // while a block is pending. A failed reservation (reported by the
    // counter) reserves nothing, and the rows of this object get no
    // identifier (Update inserts nothing) until a block is reserved.
    void ReserveBlock(int n);

    int m_nReservedCount = 0;   // identifiers left in the block
    int m_nNextReservedID = 0;  // the next of them
    bool m_bBlockRefused = false;

private:
    CString m_strCounterKey;
    int* m_pIdentifier = nullptr;
};
