#pragma once

#include <cstdint>

#include "server/store/Database.h"

namespace luminar::server {

/// The users who changed, newest last, when what decides whether one may play online or how the others see him
/// changed: a ban, a lock, a move to another device, his name or the decision on it. The database notes each change
/// itself, whichever process makes it, and keeps the latest ten thousand, so that whoever keeps the number of the last
/// change he has seen learns of the next ones by one short read.
class UserChangeTable final : public Table {
public:
    using Table::Table;

    /// The number of the latest change; 0 before the first.
    std::int64_t Latest();

    struct Since {
        std::int64_t latest = 0;
        /// Each user once. Empty, with `complete` false, when changes after that number are no longer kept.
        std::vector<int> users;
        bool complete = true;
    };
    /// The users changed after change number `seen`.
    Since After(std::int64_t seen);
};

}  // namespace luminar::server
