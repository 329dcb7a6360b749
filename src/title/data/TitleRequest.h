#pragma once

#include "platform/Singleton.h"

namespace luminar {

/// How the title is to open next. It takes the request, so each holds for one arrival.
struct TitleRequest {
    static TitleRequest& instance() { return Lazy<TitleRequest>(); }

    /// At the logo, with its gifts and news, and not straight at the menu.
    bool viewTitleFlg = true;
};

}  // namespace luminar
