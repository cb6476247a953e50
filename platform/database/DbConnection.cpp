#include "platform/database/DbConnection.h"

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "platform/database/DbTypes.h"
#include "platform/database/DdlCollation.h"
#include "platform/files/FileFingerprint.h"

namespace {

// One change counter per database file, shared by its connections.
std::shared_ptr<std::atomic<std::uint64_t>> ChangeCounterOf(const std::filesystem::path& file)
{
    static std::mutex guard;
    static std::map<std::filesystem::path, std::weak_ptr<std::atomic<std::uint64_t>>> counters;
    std::error_code ec;
    // Different spellings of one path, such as a relative and an absolute one, should lead to the
    // same counter. A path that cannot be resolved is used as given.
    std::filesystem::path key = std::filesystem::weakly_canonical(file, ec);
    if (ec)
        key = file;
    std::lock_guard lock(guard);
    std::shared_ptr<std::atomic<std::uint64_t>> counter = counters[key].lock();
    if (!counter) {
        counter = std::make_shared<std::atomic<std::uint64_t>>(0);
        counters[key] = counter;
    }
    return counter;
}

}  // namespace

HRESULT ResultOfEngineError(const CString& message)
{
    // SQLite has no separate result code for a missing table, so only the message text tells it
    // apart.
    return message.Find(L"no such table") >= 0 ? DB_E_NOTABLE : E_FAIL;
}

std::vector<std::filesystem::path> CDbConnection::JournalsBeside(const std::filesystem::path& file)
{
    std::vector<std::filesystem::path> journals;
    for (const char* suffix : {"-journal", "-wal"}) {
        std::filesystem::path journal = file;
        journal += suffix;
        std::error_code ec;
        // On failure file_size returns the largest possible value, which would pass as greater
        // than 0, so ec is tested last.
        if (std::filesystem::is_regular_file(journal, ec) && std::filesystem::file_size(journal, ec) > 0 && !ec)
            journals.push_back(journal);
    }
    return journals;
}

std::shared_ptr<CDbConnection> CDbConnection::Open(const std::filesystem::path& file, CString& error)
{
    const CString name = CString::FromUtf8(file.string());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (std::filesystem::is_directory(file, ec))
            error = L"The path " + name + L" is a folder, not a file.";
        else if (std::filesystem::exists(file, ec))
            error = L"The path " + name + L" is not a file.";
        else
            error = L"The file " + name + L" does not exist.";
        return nullptr;
    }
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr) != SQLITE_OK) {
        const CString reason = db ? CString::FromUtf8(sqlite3_errmsg(db)) : CString(L"out of memory");
        error = L"The file " + name + L" cannot be opened: " + reason;
        sqlite3_close(db);
        return nullptr;
    }
    std::shared_ptr<CDbConnection> connection(new CDbConnection(db, file));
    // SQLite falls back to read-only access when it may not write the file and still reports
    // success, so it has to be asked. The connection already owns db here, and the early returns
    // close it through the destructor.
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = L"The file " + name + L" is read-only.";
        return nullptr;
    }
    // Without these two settings SQLite may take a double-quoted name that matches no column for a
    // string, and a misspelled column would go unnoticed.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    // Reading the schema also tells a database from any other file.
    const std::string cacheSize = "PRAGMA cache_size=-" + std::to_string(PAGE_CACHE_KB);
    if (!connection->RunControl("PRAGMA journal_mode=DELETE") || !connection->RunControl(cacheSize.c_str()) ||
        !connection->RunControl("SELECT count(*) FROM sqlite_master")) {
        error = L"The file " + name + L" is not a usable database: " + connection->m_lastError;
        return nullptr;
    }
    return connection;
}

// Takes ownership of db. m_changes is built from m_path, not from the moved-from parameter, so the
// class must declare m_path before m_changes.
CDbConnection::CDbConnection(sqlite3* db, std::filesystem::path path)
    : m_db(db), m_path(std::move(path)), m_changes(ChangeCounterOf(m_path)),
      m_pool(std::make_shared<CDbStatementPool>(db))
{
}

CDbConnection::~CDbConnection()
{
    m_kept.clear();  // finalized before the file closes
    m_pool.reset();  // statements still lent out then finalize themselves
    sqlite3_close_v2(m_db);
}

CString CDbConnection::EngineMessage() const
{
    return m_bRefused ? LostTransactionMessage() : CString::FromUtf8(sqlite3_errmsg(m_db));
}

CString CDbConnection::LostTransactionMessage() const
{
    return L"The database engine ended the transaction after an error (" + m_strLostReason +
           L"); nothing more is written until it is rolled back.";
}

bool CDbConnection::MayWrite()
{
    // Set both ways: true makes EngineMessage explain the lost transaction instead of quoting the
    // engine, and false clears an earlier refusal.
    m_bRefused = m_bLost;
    if (m_bRefused)
        m_lastError = LostTransactionMessage();
    return !m_bRefused;
}

void CDbConnection::NoteFailedStep()
{
    m_bRefused = false;
    CheckTransactionKept();
}

void CDbConnection::CheckTransactionKept()
{
    // Autocommit is off while a transaction is open. If it is on although m_depth counts a level,
    // the engine has rolled back by itself, as SQLite may do on a full disk or an I/O error. The
    // reason is copied now because later calls replace the engine's message.
    if (m_depth == 0 || m_bLost || !sqlite3_get_autocommit(m_db))
        return;
    m_bLost = true;
    m_strLostReason = CString::FromUtf8(sqlite3_errmsg(m_db));
    m_changes->fetch_add(1, std::memory_order_acq_rel);  // what others read changed back
}

HRESULT CDbConnection::Prepare(const CString& sql, CDbStatement& statement, CString& error)
{
    if (!statement.Prepare(m_db, AddTextCollation(sql), error))
        return ResultOfEngineError(error);
    statement.CountChangesIn(m_changes.get());
    statement.ReportStepsTo(this);
    return S_OK;
}

HRESULT CDbConnection::PrepareQuery(const CString& sql, CDbStatement& statement, CString& error, SchemaCheck check)
{
    statement.Finalize();
    int version = m_pool->FollowedVersion();
    // The version already followed is enough unless the caller asks for a fresh read or none is
    // known yet (below 0). If following the schema fails, the query is still prepared, but as an
    // ordinary statement outside the pool.
    if ((check == SchemaCheck::ReadVersion || version < 0) && !m_pool->FollowSchema(version))
        return Prepare(sql, statement, error);
    std::string text = sql.ToUtf8();
    if (sqlite3_stmt* idle = m_pool->Lend(text)) {
        statement.Hold(idle);
        statement.ReportStepsTo(this);
    } else {
        const HRESULT hr = Prepare(sql, statement, error);
        // A statement goes to the pool only if it is read-only and returns columns. The column
        // test keeps out statements such as BEGIN, which SQLite also counts as read-only.
        if (FAILED(hr) || !statement.IsReadOnly() || statement.ColumnCount() == 0)
            return hr;
    }
    statement.GiveBackTo(m_pool, std::move(text), version);
    return S_OK;
}

namespace {

// The steps of a query's plan, each with its depth in the plan's tree.
bool ReadPlan(CDbConnection& connection, const CString& sql, std::vector<std::pair<int, CString>>& plan)
{
    CDbStatement statement;
    CString error;
    if (FAILED(connection.Prepare(L"EXPLAIN QUERY PLAN " + sql, statement, error)))
        return false;
    std::map<std::int64_t, int> depthOf;  // by step id
    int rc;
    while ((rc = statement.Step()) == SQLITE_ROW) {
        // Columns 0, 1 and 3 hold the step's id, its parent's id and its description. Ids may
        // differ between statements whose plans are otherwise equal, so the depth is recorded
        // instead: id 2 with the unlisted parent 0 gets depth 0, then id 5 with parent 2 gets
        // depth 1.
        const auto parent = depthOf.find(statement.ColumnInteger(1));
        const int depth = parent == depthOf.end() ? 0 : parent->second + 1;
        depthOf[statement.ColumnInteger(0)] = depth;
        plan.emplace_back(depth, statement.Column(3).AsText());
    }
    return rc == SQLITE_DONE;
}

}  // namespace

bool CDbConnection::PlansAlike(const CString& sql, const CString& otherSql)
{
    constexpr size_t MAX_KEPT = 256;
    int version = 0;
    if (!m_pool->FollowSchema(version))
        return false;
    // One comparison is remembered for each sql, the one with its latest otherSql. It holds for
    // one schema version only, since a new index can change a plan. A plan that cannot be read
    // counts as different, and that answer is kept too.
    const auto kept = m_plansAlike.find(sql.str());
    if (kept != m_plansAlike.end() && kept->second.schemaVersion == version && kept->second.otherSql == otherSql.str())
        return kept->second.alike;
    std::vector<std::pair<int, CString>> plan, otherPlan;
    const bool alike = ReadPlan(*this, sql, plan) && ReadPlan(*this, otherSql, otherPlan) && plan == otherPlan;
    if (m_plansAlike.size() >= MAX_KEPT)
        m_plansAlike.clear();
    m_plansAlike[sql.str()] = PlanComparison{otherSql.str(), version, alike};
    return alike;
}

// The returned pointer leads into m_kept, which goes on owning the statement. hr is written only
// when a statement has to be prepared, so callers start it at S_OK.
CDbStatement* CDbConnection::KeptStatement(const CString& sql, HRESULT& hr)
{
    const auto found = m_kept.find(sql.str());
    if (found != m_kept.end()) {
        found->second.Reset();
        return &found->second;
    }
    CDbStatement statement;
    hr = Prepare(sql, statement, m_lastError);
    if (FAILED(hr))
        return nullptr;
    return &m_kept.emplace(sql.str(), std::move(statement)).first->second;
}

HRESULT CDbConnection::RunPrepared(CDbStatement& statement, const CDbParams& params)
{
    if (!statement.Bind(params, m_lastError))
        return E_FAIL;
    int rc;
    while ((rc = statement.Step()) == SQLITE_ROW) {
    }
    statement.Reset();
    if (rc != SQLITE_DONE) {
        m_lastError = EngineMessage();
        return ResultOfEngineError(m_lastError);
    }
    return S_OK;
}

HRESULT CDbConnection::FirstRow(CDbStatement& statement, const CDbParams& params, std::vector<CDbValue>& row)
{
    row.clear();
    if (!statement.Bind(params, m_lastError))
        return E_FAIL;
    const int rc = statement.Step();
    if (rc == SQLITE_ROW)
        for (int c = 0; c < statement.ColumnCount(); ++c)
            row.push_back(statement.Column(c));
    else if (rc != SQLITE_DONE)
        m_lastError = EngineMessage();
    // Outside a transaction, a kept statement left on its row would go on holding its shared lock.
    // A query without rows is a success with an empty row.
    statement.Reset();
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? S_OK : ResultOfEngineError(m_lastError);
}

HRESULT CDbConnection::Run(const CString& sql, const CDbParams& params)
{
    CDbStatement statement;
    const HRESULT hr = Prepare(sql, statement, m_lastError);
    return FAILED(hr) ? hr : RunPrepared(statement, params);
}

HRESULT CDbConnection::QueryValue(const CString& sql, const CDbParams& params, CDbValue& value)
{
    value = CDbValue();
    CDbStatement statement;
    HRESULT hr = Prepare(sql, statement, m_lastError);
    if (FAILED(hr))
        return hr;
    std::vector<CDbValue> row;
    hr = FirstRow(statement, params, row);
    if (!row.empty())
        value = row.front();
    return hr;
}

HRESULT CDbConnection::RunKept(const CString& sql, const CDbParams& params)
{
    HRESULT hr = S_OK;
    CDbStatement* statement = KeptStatement(sql, hr);
    return statement ? RunPrepared(*statement, params) : hr;
}

HRESULT CDbConnection::QueryRowKept(const CString& sql, const CDbParams& params, std::vector<CDbValue>& row)
{
    row.clear();
    HRESULT hr = S_OK;
    CDbStatement* statement = KeptStatement(sql, hr);
    return statement ? FirstRow(*statement, params, row) : hr;
}

bool CDbConnection::QuickCheck(CString& problem, const std::function<bool()>& knownToPass)
{
    // The check reads every page once: mapped, they are read in place rather
    // than copied into the page cache, which takes a third off its time on
    // a large file. The mapping ends with the check.
    struct MappedWhileChecking {
        explicit MappedWhileChecking(CDbConnection& c) : connection(c)
        {
            connection.RunControl("PRAGMA mmap_size=1073741824");
        }
        ~MappedWhileChecking() { connection.RunControl("PRAGMA mmap_size=0"); }
        CDbConnection& connection;
    } mapped(*this);
    // A read transaction whose first read takes the shared lock (and rolls
    // back what a writer that stopped midway left).
    struct ReadLocked {
        explicit ReadLocked(CDbConnection& c) : connection(c)
        {
            if (!sqlite3_get_autocommit(connection.m_db) || !connection.RunControl("BEGIN"))
                return;
            began = true;
            locked = connection.RunControl("SELECT 1 FROM sqlite_master LIMIT 1");
        }
        ~ReadLocked()
        {
            if (began)
                connection.RunControl("COMMIT");
        }
        CDbConnection& connection;
        bool began = false;
        bool locked = false;
    } readLocked(*this);
    problem.Empty();
    // The shortcut is taken only under the shared lock, while no other connection can commit a
    // change to the file. Inside a transaction that is already open, ReadLocked leaves locked
    // false and the full check runs.
    if (readLocked.locked && knownToPass && knownToPass())
        return true;
    CDbStatement statement;
    if (FAILED(Prepare(L"PRAGMA quick_check(3)", statement, problem)))
        return false;
    int rc;
    while ((rc = statement.Step()) == SQLITE_ROW) {
        const CString line = statement.Column(0).AsText();
        if (line == L"ok")
            continue;
        if (!problem.IsEmpty())
            problem += L"\n";
        problem += line;
    }
    // A check that breaks off counts as failed, and the engine's message replaces the lines
    // gathered so far.
    if (rc != SQLITE_DONE)
        problem = EngineMessage();
    return problem.IsEmpty();
}

std::string CDbConnection::FileFingerprint()
{
    // Reads through the handle SQLite already has open: on POSIX systems, closing a second
    // descriptor of the same file would drop the locks this process holds on it. The result is
    // empty when the handle or its size cannot be had.
    sqlite3_file* file = nullptr;
    sqlite3_int64 size = 0;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods ||
        file->pMethods->xFileSize(file, &size) != SQLITE_OK || size < 0)
        return {};
    return ::FileFingerprint(static_cast<uint64_t>(size), [file](char* buffer, size_t bytes, uint64_t offset) {
        return file->pMethods->xRead(file, buffer, static_cast<int>(bytes), static_cast<sqlite3_int64>(offset)) ==
               SQLITE_OK;
    });
}

bool CDbConnection::HasTable(const CString& name)
{
    // A failed query also gives false, with its reason in m_lastError.
    CDbValue count;
    return SUCCEEDED(QueryValue(L"SELECT COUNT(*) FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?"
                                L" COLLATE NOCASE",
                                {CDbValue(name)}, count)) &&
           count.AsInteger() > 0;
}

bool CDbConnection::RunControl(const char* sql)
{
    m_bRefused = false;
    const bool done = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    m_changes->fetch_add(1, std::memory_order_acq_rel);  // a commit or rollback changes what others read
    if (!done) {
        m_lastError = EngineMessage();
        CheckTransactionKept();
    }
    return done;
}

bool CDbConnection::BeginTransaction()
{
    if (m_bLost) {
        m_lastError = LostTransactionMessage();
        return false;
    }
    // The depth picks the SQL: the first call runs BEGIN IMMEDIATE, a nested second one SAVEPOINT
    // level1, a third SAVEPOINT level2. IMMEDIATE takes the write lock at the start, so a busy
    // file shows up here and not halfway through the writes.
    char sql[40];
    if (m_depth == 0)
        std::snprintf(sql, sizeof sql, "BEGIN IMMEDIATE");
    else
        std::snprintf(sql, sizeof sql, "SAVEPOINT level%d", m_depth);
    if (!RunControl(sql))
        return false;
    ++m_depth;
    return true;
}

// When a level was open, false means that it has already been rolled back here; a further
// RollbackTransaction by the caller would undo the next level out. At depth 2 this runs RELEASE
// level1, and the changes become permanent only with the COMMIT at depth 1.
bool CDbConnection::CommitTransaction()
{
    if (m_depth == 0)
        return false;
    if (m_bLost) {
        m_lastError = LostTransactionMessage();
        RollbackTransaction();
        return false;
    }
    char sql[40];
    if (m_depth == 1)
        std::snprintf(sql, sizeof sql, "COMMIT");
    else
        std::snprintf(sql, sizeof sql, "RELEASE level%d", m_depth - 1);
    if (!RunControl(sql)) {
        RollbackTransaction();
        return false;
    }
    --m_depth;
    return true;
}

void CDbConnection::RollbackTransaction()
{
    if (m_depth == 0)
        return;
    --m_depth;
    // While the transaction is lost, each call only steps out of one level without sending SQL.
    // The mark is cleared at depth 0, and then a new transaction can begin.
    if (m_bLost) {  // the engine rolled it all back already
        if (m_depth == 0)
            m_bLost = false;
        return;
    }
    if (m_depth == 0) {
        RunControl("ROLLBACK");
        return;
    }
    // m_depth has already dropped, so leaving depth 2 names level1, the savepoint made at depth 1.
    // ROLLBACK TO undoes the changes but leaves the savepoint in place, so RELEASE has to remove
    // it.
    char sql[64];
    std::snprintf(sql, sizeof sql, "ROLLBACK TO level%d; RELEASE level%d", m_depth, m_depth);
    RunControl(sql);
}
