#pragma once

#include "server/store/Database.h"

namespace luminar::server {

struct Maintenance {
    bool emergency = false;
    DateTime start;
    DateTime end;
    std::string body;

    /// As the game numbers it: 1 routine, 2 emergency.
    int Type() const { return emergency ? 2 : 1; }
};

/// A time in which games cost no life. As in the game, neither of its ends is inside it.
struct FreePeriod {
    int id = 0;
    DateTime start;
    DateTime end;
};

struct ErrorReport {
    int user = 0;
    std::string text;
};

/// The state of the service as a whole.
class ServiceTable final : public Table {
public:
    using Table::Table;

    std::optional<Maintenance> FindMaintenance(DateTime now);
    /// Replaces the one that was planned; nothing cancels it.
    void SetMaintenance(const std::optional<Maintenance>& maintenance);

    int RequiredAppVersion();
    void RequireAppVersion(int version);

    /// The version of some served content: 1 at first, and one more whenever its digest has changed.
    int VersionOf(std::string_view content, std::string_view digest);

    /// Those that are running or still to come.
    std::vector<FreePeriod> LoadFreePeriods(DateTime now);
    bool IsFreePeriod(DateTime now);
    void AddFreePeriod(DateTime start, DateTime end);
    void DeleteFreePeriods();

    /// Only the latest reports are kept.
    void AddErrorReport(const ErrorReport& report);
    std::vector<ErrorReport> LoadErrorReports();
};

}  // namespace luminar::server
