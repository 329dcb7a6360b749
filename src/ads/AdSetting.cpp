/*
 * Reads the banner settings from built-in JSON on first use and shares that one object from then
 * on.
 */
#include "ads/AdSetting.h"

#include "base/Log.h"
#include "base/Result.h"
#include "core/MyJsonObject.h"
#include "engine/DataFile.h"

namespace luminar {

const AdSetting& AdSetting::instance() {
    // The initializer of a local static runs once, even if several threads arrive together, so the
    // file is not parsed again.
    static const AdSetting setting = [] {
        AdSetting read;
        try {
            const MyJsonObject json(AsText(ReadDataFile("VelmoraAdSetting")));
            read.bannerOffsetBottomForIPhoneX = json.GetFieldFloat("bannerOffsetBottomForIPhoneX");
            read.ignoreStatusBarHeightForIPhoneX = json.GetFieldBool("ignoreStatusBarHeightForIPhoneX");
            read.enableBannerOffsetTop = json.GetFieldBool("enableBannerOffsetTop");
        } catch (const FormatError& error) {
            Log::Warning("the banner settings are damaged: {}", error.what());
        }
        return read;
    }();
    return setting;
}

}  // namespace luminar
