#pragma once

#include "base/EnumName.h"
#include "platform/Math.h"

namespace luminar {

/// What the banners need to know of the device's screen.
class AdPluginNative final {
public:
    enum class AspectType { Unknown, iPad, iPhone6p, iPhone6, iPhone5, iPhone4 };
    BOOST_DESCRIBE_NESTED_ENUM(AspectType, Unknown, iPad, iPhone6p, iPhone6, iPhone5, iPhone4)

    /// The window has no status bar.
    static float GetStatusBarHeight() { return 0; }
    static AspectType GetAspectType();
    /// In pixels; as wide as the screen's shorter side.
    static Vec2 GetBannerSize();
};

}  // namespace luminar
