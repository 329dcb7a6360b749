#pragma once

#include "server/store/Database.h"

namespace luminar::server {

/// When the accounts of the last while were made, and from which network, so that one address can be held to a
/// number of them. An address is kept no longer than the rule that counts it needs.
class NewAccountTable final : public Table {
public:
    using Table::Table;

    void Add(std::string_view network, DateTime time);
    /// The time of the `count`th latest account that the network has made after `after`, when it has made so many.
    std::optional<DateTime> FindLatest(std::string_view network, DateTime after, int count);
    void ForgetBefore(DateTime time);
};

}  // namespace luminar::server
