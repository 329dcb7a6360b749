#pragma once

#include "server/store/Database.h"

namespace luminar::server {

/// The names that an operator has rejected, for each player, so that going back to one is refused.
class RejectedNameTable final : public Table {
public:
    using Table::Table;

    void Add(int user, std::string_view name);
    /// When the operator thinks again.
    void Remove(int user, std::string_view name);
    bool Holds(int user, std::string_view name);
};

}  // namespace luminar::server
