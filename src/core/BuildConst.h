#pragma once

#include <string>

#include "core/Constants.h"
#include "platform/Application.h"

namespace luminar {

/// Describes the build. What the running game sends and shows comes from `Constants`.
class BuildConst final {
public:
    enum class ENV { DEVELOPMENT = 1, STAGING = 2, PRODUCTION = 3 };

    static constexpr int APP_VERSION = Constants::APP_VERSION;
    static constexpr char VELMORAAD_VERSION[] = "1.0.0";

    static bool APP_DEBUG() { return Application::IsDebugBuild(); }
    static ENV APP_ENV() { return APP_DEBUG() ? ENV::DEVELOPMENT : ENV::PRODUCTION; }
    static std::string APP_VERSION_SETTING() { return Application::Version(); }

    static std::string env_string(ENV env = APP_ENV()) {
        return env == ENV::PRODUCTION ? "prd" : env == ENV::STAGING ? "stg" : "dev";
    }
    static std::string env_path(ENV env = APP_ENV()) { return "/" + env_string(env); }
    static std::string VELMORAAD_CODE(ENV env = APP_ENV()) { return env == ENV::DEVELOPMENT ? "sample" : "tarnvik"; }
};

}  // namespace luminar
