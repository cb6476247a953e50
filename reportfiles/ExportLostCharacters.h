// The fields of an export file whose values held characters the file cannot
// carry, and so were written with "?" in their place: characters Windows-1252
// lacks, and "¤" and "§", which end the file's own fields and records. Noted
// record by record as the file is written, and told in one message afterwards.
#pragma once

#include <vector>

#include "platform/text/CString.h"

class CExportLostCharacters {
public:
    // Notes the field of the record (named for the user) when its value
    // holds a character the file cannot carry.
    void Check(const CString& record, const CString& field, const CString& value);
    bool IsEmpty() const { return m_records.empty(); }
    // One text naming every record and its fields, the file's name first.
    CString MessageText(const CString& fileName) const;

private:
    struct Record {
        CString name;
        std::vector<CString> fields;
    };
    std::vector<Record> m_records;
    bool m_bCodePageLacks = false;  // a character Windows-1252 lacks was seen
    bool m_bTerminators = false;    // a field or record end was seen
};
