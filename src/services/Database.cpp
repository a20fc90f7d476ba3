/*
 * Wraps an SQLite connection and its prepared statements so that errors become exceptions and
 * destructors release the handles. A Statement is prepared when built, then bound, and then either
 * stepped and read row by row or run to its end. Statements must be destroyed before their
 * Database, because sqlite3_close refuses to close a connection that still has some.
 */
#include "services/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Services {

namespace {

[[noreturn]] void Fail(sqlite3* db, const char* what) {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : _db(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) != SQLITE_OK)
        Fail(db, "prepare");
}

Statement::~Statement() { sqlite3_finalize(_statement); }

// SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be bound and be gone before
// Step. Parameters count from 1, while columns count from 0.
Statement& Statement::Bind(int index, std::string_view text) {
    if (sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        Fail(_db, "bind");
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t number) {
    if (sqlite3_bind_int64(_statement, index, number) != SQLITE_OK) Fail(_db, "bind");
    return *this;
}

Statement& Statement::Bind(int index, double number) {
    if (sqlite3_bind_double(_statement, index, number) != SQLITE_OK) Fail(_db, "bind");
    return *this;
}

bool Statement::Step() {
    int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Fail(_db, "step");
}

void Statement::Run() {
    while (Step()) {
    }
}

// The text is fetched before its size because the call may convert the value and so change its
// length. NULL becomes an empty string; IsNull tells the two apart.
std::string Statement::Text(int column) const {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column)))
                : std::string();
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(_statement, column); }
double Statement::Real(int column) const { return sqlite3_column_double(_statement, column); }
bool Statement::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

Database::Database(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &_db) != SQLITE_OK) {
        // SQLite may supply a handle even when opening fails. The message is read before the
        // close, which must happen here because the destructor does not run after a throwing
        // constructor.
        std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(_db, 5000);
    // SQLite applies foreign_keys per connection, so it has to be set at each opening.
    Execute("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON; PRAGMA synchronous=NORMAL;");
}

Database::~Database() { sqlite3_close(_db); }

void Database::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocated the error text, so it is copied before being freed.
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("sql: " + message);
    }
}

std::int64_t Database::Changes() const { return sqlite3_changes64(_db); }

}  // namespace Services
