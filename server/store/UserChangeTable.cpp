#include "server/store/UserChangeTable.h"

#include <algorithm>

namespace luminar::server {

std::int64_t UserChangeTable::Latest() {
    return *database.Find<std::int64_t>("SELECT coalesce(max(number), 0) FROM user_changes");
}

UserChangeTable::Since UserChangeTable::After(std::int64_t seen) {
    // The change that was seen last comes too: while it is kept, nothing after it has been forgotten.
    Rows rows = database.Query("SELECT number, user FROM user_changes WHERE number >= ? ORDER BY number", seen);
    Since since{.latest = seen};
    std::int64_t number = 0;
    for (int user = 0; rows.Next(number, user);) {
        if (since.latest == seen && number > seen + 1) since.complete = false;
        since.latest = number;
        if (number > seen) since.users.push_back(user);
    }
    if (!since.complete) since.users.clear();
    std::ranges::sort(since.users);
    since.users.erase(std::ranges::unique(since.users).begin(), since.users.end());
    return since;
}

}  // namespace luminar::server
