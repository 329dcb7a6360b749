/*
 * Thin static wrappers that pass requests for the device id, the version, the store page and a
 * delayed quit on to the platform layer.
 */
#include "core/device/NativeUtilLib.h"

#include "base/Text.h"
#include "platform/Application.h"
#include "platform/device/Device.h"

namespace luminar {

std::string NativeUtilLib::GetUniqueId() {
    return Device::UniqueId();
}

std::string NativeUtilLib::BundleVersion() {
    const std::string version = Application::Version();
    return version.empty() ? ERROR_BUNDLE_VERSOIN : version;
}

bool NativeUtilLib::LaunchAppWithFailed2Store(std::string_view /*appId*/, std::string_view storeUrl) {
    Device::OpenAddress(Contains(storeUrl, ":") ? std::string(storeUrl) : Format("market://details?id={0}", storeUrl));
    return false;
}

void NativeUtilLib::ExitDelay(float delay) {
    Device::ScheduleQuit(delay);
}

void NativeUtilLib::CancelExitDelay() {
    Device::ScheduleQuit(std::nullopt);
}

}  // namespace luminar
