// Recognises the queries whose rows are rows of one table, so that a result
// can keep those rows' rowids and read and write them later:
//   SELECT * FROM T [WHERE ...] [ORDER BY ...]
//   SELECT T.* FROM <joins in which T is visible> ...
#pragma once

#include "platform/text/CString.h"

struct KeysetQuery {
    CString table;  // T as written
    // The query with T's rowid as its first column; its only one where the
    // rows stand in rowid order (SELECT * FROM T ... ORDER BY rowid).
    CString rowidSql;
};

bool FindKeysetQuery(const CString& sql, KeysetQuery& query);
