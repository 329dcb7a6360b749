#pragma once

namespace luminar {

/// Where banners keep clear of the device's bars, as the built-in "VelmoraAdSetting" says. A missing or damaged file
/// leaves every placement at its plain default.
struct AdSetting {
    static const AdSetting& instance();

    float bannerOffsetBottomForIPhoneX = 0;
    bool ignoreStatusBarHeightForIPhoneX = false;
    /// A banner at the top moves down by the status bar's height.
    bool enableBannerOffsetTop = false;
};

}  // namespace luminar
