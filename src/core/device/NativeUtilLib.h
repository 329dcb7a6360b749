#pragma once

#include <string>
#include <string_view>

namespace luminar {

/// What the game asks of the system around it.
class NativeUtilLib final {
public:
    static constexpr char ERROR_BUNDLE_VERSOIN[] = "0.0.0";

    /// The account's secret: never log it.
    static std::string GetUniqueId();
    static std::string BundleVersion();

    /// A desktop has none of the maker's other apps, so this opens the store and gives false. `storeUrl` may be a bare
    /// package id.
    static bool LaunchAppWithFailed2Store(std::string_view appId, std::string_view storeUrl);

    /// Quits after that many seconds of real time, unless cancelled.
    static void ExitDelay(float delay);
    static void CancelExitDelay();
};

}  // namespace luminar
