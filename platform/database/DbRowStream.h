// The rows of one query read once, forwards, each into the same values (a
// text keeps its buffer from one row to the next): for a screen that shows
// each row as it comes. Nothing is kept and nothing can be written, so no
// row costs more than reading it.
#pragma once

#include <memory>
#include <vector>

#include "platform/database/DbConnection.h"
#include "platform/database/DbStatement.h"
#include "platform/database/DbValue.h"
#include "platform/text/CString.h"

class CDbRowStream {
public:
    explicit CDbRowStream(std::shared_ptr<CDbConnection> connection);

    // Prepares the query with `params` bound to its "?" placeholders. S_OK,
    // DB_E_NOTABLE or E_FAIL (message: GetLastError).
    HRESULT Open(const CString& sql, const CDbParams& params = {});
    // The next row into Values(), its columns in the query's order; false
    // after the last row and on a failure (then GetLastError says why).
    bool Next();
    const std::vector<CDbValue>& Values() const { return m_values; }
    const CString& GetLastError() const { return m_lastError; }
    CDbConnection& GetConnection() const { return *m_connection; }

private:
    std::shared_ptr<CDbConnection> m_connection;
    CDbStatement m_statement;
    std::vector<CDbValue> m_values;
    CString m_lastError;
};
