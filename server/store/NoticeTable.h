#pragma once

#include "server/store/Database.h"

namespace luminar::server {

/// A message from the operator that waits on the title screen until it has been read.
struct Notice {
    enum class Kind { NEWS, GIFT };
    static constexpr int EVERYBODY = 0;

    int id = 0;
    Kind kind = Kind::NEWS;
    int recipient = EVERYBODY;
    std::string title;
    std::string body;
    int lives = 0;       ///< What the server grants for a gift.
    std::string grants;  ///< What the game grants for it, as JSON; empty for nothing.
};

/// News and gifts, and who has read them.
class NoticeTable final : public Table {
public:
    using Table::Table;

    /// Gives the new notice's id.
    int Add(const Notice& notice);
    bool Delete(int id);

    /// Oldest first.
    std::vector<Notice> LoadUnread(int user, Notice::Kind kind);
    void MarkRead(int user, int id);
};

}  // namespace luminar::server
