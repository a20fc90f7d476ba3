#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Services {

/// One prepared statement. Values always travel as bound parameters, never inside the SQL text.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t number);
    Statement& Bind(int index, double number);

    /// Advances to the next row; false when there is none.
    bool Step();
    /// Runs a statement that returns no rows.
    void Run();

    std::string Text(int column) const;
    std::int64_t Int(int column) const;
    double Real(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3* _db = nullptr;
    sqlite3_stmt* _statement = nullptr;
};

/// The services' SQLite file; one connection, used by one request at a time.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Statement Prepare(std::string_view sql) { return Statement(_db, sql); }
    /// Runs SQL text that holds no outside values (schema, transactions).
    void Execute(const char* sql);
    std::int64_t Changes() const;

private:
    sqlite3* _db = nullptr;
};

}  // namespace Services
