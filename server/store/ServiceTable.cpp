/*
 * Keeps what concerns all players: planned maintenance, content versions, free periods and error
 * reports. The current time is passed in by the caller, and whether an end counts as inside
 * differs between maintenance and free periods.
 */
#include "server/store/ServiceTable.h"

namespace luminar::server {
namespace {

constexpr int ERROR_REPORTS_KEPT = 200;

}  // namespace

// The start is inside and the end is not: from 1000 to 2000, it is found at 1000 but no longer at
// 2000.
std::optional<Maintenance> ServiceTable::FindMaintenance(DateTime now) {
    Maintenance row;
    Rows rows =
        database.Query("SELECT emergency, start, end, body FROM maintenance WHERE start <= ?1 AND ?1 < end", now);
    return rows.Next(row.emergency, row.start, row.end, row.body) ? std::optional(row) : std::nullopt;
}

void ServiceTable::SetMaintenance(const std::optional<Maintenance>& maintenance) {
    // The table holds at most one row, with id 1, so the old one must go before the insert.
    // Passing nothing just clears it.
    database.Change("DELETE FROM maintenance");
    if (!maintenance) return;
    database.Change("INSERT INTO maintenance VALUES (1, ?, ?, ?, ?)", maintenance->emergency, maintenance->start,
                    maintenance->end, maintenance->body);
}

int ServiceTable::RequiredAppVersion() {
    return database.Find<int>("SELECT version FROM versions WHERE name = 'app'").value_or(0);
}

void ServiceTable::RequireAppVersion(int version) {
    // The app's row shares this table with the served contents, so no content may be named 'app'.
    database.Change("REPLACE INTO versions VALUES ('app', ?, '')", version);
}

int ServiceTable::VersionOf(std::string_view content, std::string_view digest) {
    // With an unchanged digest the update is skipped. Digests A, A, B, A give versions 1, 1, 2, 3.
    database.Change(
        "INSERT INTO versions VALUES (?1, 1, ?2)"
        " ON CONFLICT DO UPDATE SET version = version + 1, digest = ?2 WHERE digest <> ?2",
        content, digest);
    return *database.Find<int>("SELECT version FROM versions WHERE name = ?", content);
}

std::vector<FreePeriod> ServiceTable::LoadFreePeriods(DateTime now) {
    std::vector<FreePeriod> periods;
    Rows rows = database.Query("SELECT id, start, end FROM free_periods WHERE ? < end ORDER BY start", now);
    for (FreePeriod period; rows.Next(period.id, period.start, period.end);) periods.push_back(period);
    return periods;
}

bool ServiceTable::IsFreePeriod(DateTime now) {
    // A period starting exactly now is already listed by `LoadFreePeriods` but does not count here
    // yet.
    return database.Query("SELECT 1 FROM free_periods WHERE start < ?1 AND ?1 < end", now).Next();
}

void ServiceTable::AddFreePeriod(DateTime start, DateTime end) {
    database.Change("INSERT INTO free_periods (start, end) VALUES (?, ?)", start, end);
}

void ServiceTable::DeleteFreePeriods() {
    database.Change("DELETE FROM free_periods");
}

void ServiceTable::AddErrorReport(const ErrorReport& report) {
    database.Change("INSERT OR IGNORE INTO error_reports (user, text) VALUES (?, ?)", report.user, report.text);
    // LIMIT -1 means no limit, so everything after the newest 200 goes. A repeated report was
    // ignored above and keeps its old place.
    database.Change(
        "DELETE FROM error_reports WHERE id IN (SELECT id FROM error_reports ORDER BY id DESC LIMIT -1 OFFSET ?)",
        ERROR_REPORTS_KEPT);
}

std::vector<ErrorReport> ServiceTable::LoadErrorReports() {
    std::vector<ErrorReport> reports;
    Rows rows = database.Query("SELECT user, text FROM error_reports ORDER BY id");
    for (ErrorReport report; rows.Next(report.user, report.text);) reports.push_back(report);
    return reports;
}

}  // namespace luminar::server
