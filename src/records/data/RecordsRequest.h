#pragma once

#include <string>

#include "platform/Singleton.h"

namespace luminar {

/// What the ranking screen and a user's record are to show. Set it before loading either scene.
struct RecordsRequest {
    enum class PageType { NORMAL, EVENT };

    static RecordsRequest& instance() { return Lazy<RecordsRequest>(); }

    PageType g_pageType = PageType::NORMAL;
    /// Whose record; the player's own while it is empty.
    std::string targetUserId;
};

}  // namespace luminar
