/*
 * Sorts the screen by the ratio of its longer to its shorter side, which makes the result the same
 * in portrait and landscape, and scales a banner to fit.
 */
#include "ads/plugins/banner/AdPluginNative.h"

#include <algorithm>

#include "base/Log.h"
#include "platform/Application.h"

namespace luminar {
namespace {

using AspectType = AdPluginNative::AspectType;

constexpr Vec2 TABLET_BANNER{768, 90};
constexpr Vec2 PHONE_BANNER{320, 50};

AspectType Classify(float ratio) {
    if (ratio > 1.3f && ratio < 1.4166667f) return AspectType::iPad;
    if (ratio < 1.6375f) return AspectType::iPhone4;
    // The next bands are narrow: 1136/640 = 1.775 is iPhone5, 1920/1080 = 1.7778 is iPhone6p and
    // 1334/750 = 1.7787 is iPhone6.
    if (ratio < 1.7763889f) return AspectType::iPhone5;
    if (ratio < 1.7782222f) return AspectType::iPhone6p;
    return ratio < 1.8f ? AspectType::iPhone6 : AspectType::Unknown;
}

}  // namespace

AspectType AdPluginNative::GetAspectType() {
    const auto [shortSide, longSide] = std::minmax({Screen::Width(), Screen::Height()});
    const float ratio = static_cast<float>(longSide) / shortSide;
    const AspectType type = Classify(ratio);
    Log::Info("w={},h={},aspect={},result={}", shortSide, longSide, ratio, EnumName(type));
    return type;
}

Vec2 AdPluginNative::GetBannerSize() {
    const Vec2 base = GetAspectType() == AspectType::iPad ? TABLET_BANNER : PHONE_BANNER;
    // A 1536 by 2048 screen has ratio 1.333, so the tablet base is doubled to 1536 by 180.
    return base * (std::min(Screen::Width(), Screen::Height()) / base.x);
}

}  // namespace luminar
