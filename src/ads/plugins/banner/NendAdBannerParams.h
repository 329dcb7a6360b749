#pragma once

#include "ads/AdTypes.h"

namespace luminar {

/// The description from which the provider of `AdPluginNend` makes a banner.
struct NendAdBannerParams {
    /// Throws for a position that does not exist.
    static int PositionToGravity(BannerPosition position);
    /// Keeps a banner at the top clear of the status bar, where the banner settings ask for it.
    static int GetMarginTop(BannerPosition position);

    std::string MakeParams(std::string_view name) const;

    std::string apiKey;
    int spotID = 0;
    BannerPosition position = BannerPosition::Top;
};

}  // namespace luminar
