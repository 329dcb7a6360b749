#pragma once

#include <vector>

#include "server/store/Database.h"

namespace luminar::server {

/// The names that an operator has rejected, for each player, so that going back to one is refused.
class RejectedNameTable final : public Table {
public:
    using Table::Table;

    void Add(int user, std::string_view name);
    /// When the operator thinks again.
    void Remove(int user, std::string_view name);
    std::vector<std::string> NamesOf(int user);
};

}  // namespace luminar::server
