#include "core/device/NativeUtilLib.h"

#include "base/Text.h"
#include "core/util/TimeChecker.h"
#include "platform/Application.h"
#include "platform/Singleton.h"
#include "platform/device/Device.h"

namespace luminar {

namespace {

struct DelayedExit final : Service {
    std::optional<TimeChecker> deadline;

    void BeginFrame() override {
        if (deadline && deadline->isTimeOver()) Application::Quit();
    }
};

}  // namespace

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
    Lazy<DelayedExit>().deadline = TimeChecker::CreateChecker(delay);
}

void NativeUtilLib::CancelExitDelay() {
    Lazy<DelayedExit>().deadline.reset();
}

}  // namespace luminar
