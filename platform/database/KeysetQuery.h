// Recognises the queries whose rows are rows of one table, so that a result
// can keep those rows' rowids and read and write them later:
//   SELECT * FROM T [WHERE ...] [ORDER BY ...]
//   SELECT T.* FROM <joins in which T is visible> ...
#pragma once

#include "platform/text/CString.h"

struct KeysetQuery {
    CString table;  // T as written
    // The query with T's rowid as its first column; its only one where the
    // rows stand in one order however the engine reads them (SELECT * FROM
    // T ... ORDER BY [..., ]rowid).
    CString rowidSql;
    // Else, where the rows are the sources' rows one for one (no GROUP BY,
    // DISTINCT, compound or ORDER BY position), the query with T's rowid as
    // its only column: it gives the rows of rowidSql, in its order wherever
    // the engine reads both the same way (ties then come as they come in
    // rowidSql). Empty otherwise.
    CString narrowSql;
};

bool FindKeysetQuery(const CString& sql, KeysetQuery& query);
