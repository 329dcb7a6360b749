/*
 * Turns a banner's account data and position into the one line of text its provider reads.
 * MakeParams gets the edge flags from PositionToGravity and the distance from the top from
 * GetMarginTop, which itself relies on those flags.
 */
#include "ads/plugins/banner/NendAdBannerParams.h"

#include <fmt/core.h>

#include <stdexcept>

#include "ads/AdSetting.h"
#include "ads/plugins/banner/AdPluginNative.h"
#include "ads/providers/LocalBanner.h"
#include "base/Numbers.h"

namespace luminar {

int NendAdBannerParams::PositionToGravity(BannerPosition position) {
    switch (position) {
    case BannerPosition::Top: return LocalBanner::TOP | LocalBanner::CENTER;
    case BannerPosition::Bottom: return LocalBanner::BOTTOM | LocalBanner::CENTER;
    case BannerPosition::TopLeft: return LocalBanner::TOP | LocalBanner::LEFT;
    case BannerPosition::TopRight: return LocalBanner::TOP | LocalBanner::RIGHT;
    case BannerPosition::BottomLeft: return LocalBanner::BOTTOM | LocalBanner::LEFT;
    case BannerPosition::BottomRight: return LocalBanner::BOTTOM | LocalBanner::RIGHT;
    }
    // Reached by a value outside the enumeration, such as a bad cast; the cases above all return.
    throw std::invalid_argument("position=" + EnumName(position));
}

int NendAdBannerParams::GetMarginTop(BannerPosition position) {
    // The flag covers Top, TopLeft and TopRight in one test; the bottom positions get a margin of
    // 0.
    const bool atTop = PositionToGravity(position) & LocalBanner::TOP;
    return atTop && AdSetting::instance().enableBannerOffsetTop ? RoundToInt(AdPluginNative::GetStatusBarHeight()) : 0;
}

std::string NendAdBannerParams::MakeParams(std::string_view name) const {
    // The fields are known by their place: gravity is the sixth and the margin the eighth of
    // fourteen. Nothing is escaped, so the name and the key must not contain a colon.
    return fmt::format("{}:{}:{}:true:0:{}:0:{}:0:0:0:0:0:0", name, apiKey, spotID, PositionToGravity(position),
                       GetMarginTop(position));
}

}  // namespace luminar
