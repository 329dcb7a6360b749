#pragma once

#include "platform/Singleton.h"

namespace luminar {

/// What the collection screen is to show. Set it before loading the scene.
struct CollectionRequest {
    enum class PageType { MISSION, DAILY };

    static CollectionRequest& instance() { return Lazy<CollectionRequest>(); }

    PageType g_pageType = PageType::MISSION;
};

}  // namespace luminar
