/*
 * Logs account creations by network and time, for counting back from the latest.
 */
#include "server/store/NewAccountTable.h"

namespace luminar::server {

void NewAccountTable::Add(std::string_view network, DateTime time) {
    database.Change("INSERT INTO new_accounts VALUES (?, ?)", network, time);
}

// `count` starts at 1: for 3, the offset of 2 skips the two latest. An account made exactly at
// `after` does not count.
std::optional<DateTime> NewAccountTable::FindLatest(std::string_view network, DateTime after, int count) {
    return database.Find<DateTime>(
        "SELECT time FROM new_accounts WHERE network = ? AND time > ? ORDER BY time DESC LIMIT 1 OFFSET ?", network,
        after, count - 1);
}

void NewAccountTable::ForgetBefore(DateTime time) {
    database.Change("DELETE FROM new_accounts WHERE time < ?", time);
}

}  // namespace luminar::server
