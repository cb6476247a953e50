// The fields of an export file whose values held characters Windows-1252
// cannot carry, and so were written with "?" in their place: noted record by
// record as the file is written, and told in one message afterwards.
#pragma once

#include <vector>

#include "platform/text/CString.h"

class CExportCodePageLosses {
public:
    // Notes the field of the record (named for the user) when its value
    // holds a character the code page lacks.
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
};
