/*
 * Wraps one SQLite connection. Database finds or prepares the statement for an SQL text; Rows
 * binds values to it, steps through the results and resets it at the end. A failed open, prepare,
 * bind, step or script goes through Check and becomes an exception. There is one cached statement
 * for each text, so the same text must not be queried again while its Rows is still being read.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace luminar::server {
namespace {

/// How long to wait for another process, such as an operator's command.
constexpr int BUSY_TIMEOUT_MILLISECONDS = 5000;

void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
}

void Check(sqlite3_stmt* statement, int result) {
    Check(sqlite3_db_handle(statement), result);
}

}  // namespace

Rows::~Rows() {
    // Null after a move, which SQLite ignores. The result is dropped, as it only repeats a failure
    // that Step has already thrown.
    sqlite3_reset(statement);
}

void Rows::Bind(int index, std::string_view value) {
    const char* text = value.empty() ? "" : value.data();  // a null pointer would bind NULL
    // SQLite takes a copy, since the caller's value may be gone before the first step.
    Check(statement, sqlite3_bind_text64(statement, index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(int index, ByteView value) {
    Check(statement, sqlite3_bind_blob64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT));
}

void Rows::BindNumber(int index, std::int64_t value) {
    Check(statement, sqlite3_bind_int64(statement, index, value));
}

void Rows::Read(int index, std::string& value) const {
    // Comes before the length is asked for, as SQLite advises. NULL reads as an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
    value.assign(bytes ? bytes : "", sqlite3_column_bytes(statement, index));
}

std::int64_t Rows::ReadNumber(int index) const {
    return sqlite3_column_int64(statement, index);
}

bool Rows::Step() {
    const int result = sqlite3_step(statement);
    Check(statement, result);
    return result == SQLITE_ROW;
}

Database::Database(const Path& file) {
    constexpr int FLAGS = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    try {
        const int result = sqlite3_open_v2(file.c_str(), &connection, FLAGS, nullptr);
        Check(connection, result);
        sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MILLISECONDS);
        // A commit is in the log file before it is acknowledged, so it outlives the process however that ends.
        RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA cache_size = -65536");
    } catch (const std::runtime_error& error) {
        // The destructor does not run when the constructor throws, so the handle is closed here,
        // after Check has read its message.
        sqlite3_close(connection);
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

Database::~Database() {
    // Statements go first, because sqlite3_close refuses while one is left.
    for (const auto& [sql, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close(connection);
}

void Database::RunScript(const std::string& sql) {
    Check(connection, sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr));
}

int Database::LastInsertedId() const {
    return static_cast<int>(sqlite3_last_insert_rowid(connection));
}

void Database::RollBack() noexcept {
    // Autocommit is off while a transaction is open. Outside one, ROLLBACK would be an error.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt* Database::Prepare(std::string_view sql) {
    if (const auto found = statements.find(sql); found != statements.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    Check(connection, sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()),
                                         SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    statements.emplace(sql, statement);
    return statement;
}

bool Database::ChangedAnyRow() const {
    // Tells of the latest INSERT, UPDATE or DELETE on this connection, so it must be asked before
    // another one runs.
    return sqlite3_changes(connection) > 0;
}

}  // namespace luminar::server
