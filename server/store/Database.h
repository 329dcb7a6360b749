#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Bytes.h"
#include "base/DateTime.h"
#include "base/Files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace luminar::server {

template <class T>
concept WholeNumber = std::is_integral_v<T> || std::is_enum_v<T>;

/// The rows of a running statement. Leaving its scope readies the statement for its next use.
class Rows final {
public:
    explicit Rows(sqlite3_stmt* statement) : statement(statement) {}
    Rows(Rows&& other) noexcept : statement(std::exchange(other.statement, nullptr)) {}
    ~Rows();

    /// Reads the next row into `columns`; false when there is none.
    template <class... Columns>
    bool Next(Columns&... columns) {
        if (!Step()) return false;
        [[maybe_unused]] int index = 0;
        (Read(index++, columns), ...);
        return true;
    }

private:
    friend class Database;

    void Bind(int index, WholeNumber auto value) { BindNumber(index, static_cast<std::int64_t>(value)); }
    void Bind(int index, DateTime value) { BindNumber(index, value.UnixSeconds()); }
    void Bind(int index, std::string_view value);
    void Bind(int index, ByteView value);
    void BindNumber(int index, std::int64_t value);

    template <WholeNumber Number>
    void Read(int index, Number& value) const {
        value = static_cast<Number>(ReadNumber(index));
    }
    void Read(int index, DateTime& value) const { value = DateTime::FromUnixSeconds(ReadNumber(index)); }
    void Read(int index, std::string& value) const;
    std::int64_t ReadNumber(int index) const;

    bool Step();

    sqlite3_stmt* statement;
};

/// One SQLite connection, for one thread at a time. Statements are prepared once and values are always bound, never
/// spliced. Every failure throws `std::runtime_error`.
class Database final {
public:
    explicit Database(const Path& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    template <class... Values>
    Rows Query(std::string_view sql, const Values&... values) {
        Rows rows(Prepare(sql));
        [[maybe_unused]] int index = 1;
        (rows.Bind(index++, values), ...);
        return rows;
    }

    /// The first column of the first row.
    template <class T, class... Values>
    std::optional<T> Find(std::string_view sql, const Values&... values) {
        T value{};
        return Query(sql, values...).Next(value) ? std::optional(std::move(value)) : std::nullopt;
    }

    /// The first column of every row.
    template <class T, class... Values>
    std::vector<T> List(std::string_view sql, const Values&... values) {
        std::vector<T> list;
        Rows rows = Query(sql, values...);
        for (T value{}; rows.Next(value);) list.push_back(value);
        return list;
    }

    /// Runs a statement that writes, and tells whether it changed any row.
    template <class... Values>
    bool Change(std::string_view sql, const Values&... values) {
        Query(sql, values...).Next();
        return ChangedAnyRow();
    }

    /// Runs statements that take no values.
    void RunScript(const std::string& sql);
    int LastInsertedId() const;
    /// Undoes the open transaction, if there is one.
    void RollBack() noexcept;

private:
    sqlite3_stmt* Prepare(std::string_view sql);
    bool ChangedAnyRow() const;

    sqlite3* connection = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements;
};

/// The base of the classes that each hold the SQL of one topic.
class Table {
public:
    explicit Table(Database& database) : database(database) {}

protected:
    Database& database;
};

}  // namespace luminar::server
