// Recognises the queries whose rows are rows of one table, so that a result
// can keep those rows' rowids and read and write them later:
//   SELECT * FROM T [WHERE ...] [ORDER BY ...]
//   SELECT T.* FROM <joins in which T is visible> ...
#pragma once

#include "platform/text/CString.h"

struct KeysetQuery {
    CString table;     // T as written
    CString rowidSql;  // the query with T's rowid as its first column
};

bool FindKeysetQuery(const CString& sql, KeysetQuery& query);
