#pragma once

#include <string>

namespace luminar {

/// Describes the build, from the built-in resource "BuildConstData", read when first asked. Nothing that the
/// running game sends or shows comes from here: that is `Constants`.
class BuildConst final {
public:
    enum class ENV { DEVELOPMENT = 1, STAGING = 2, PRODUCTION = 3 };

    static constexpr char VELMORAAD_VERSION[] = "1.0.0";

    static int APP_VERSION();
    /// DEVELOPMENT when the resource says nothing else.
    static ENV APP_ENV();
    static bool APP_DEBUG();
    static bool APP_FORPHOTO();
    static std::string APP_VERSION_SETTING();
    static std::string APP_SHORT_VERSION_SETTING();
    static int APP_RES_VER_IOS();

    /// "prd", "stg" or "dev".
    static std::string env_string();
    static std::string env_path() { return "/" + env_string(); }
    /// The ad server's name for this game; a development build gets the sample adverts.
    static std::string VELMORAAD_CODE() { return APP_ENV() == ENV::DEVELOPMENT ? "sample" : "tarnvik"; }
};

/// The fields of the resource, under their stored names.
struct BuildConstData {
    int version = 0;
    BuildConst::ENV env = BuildConst::ENV::DEVELOPMENT;
    bool debug = false;
    bool forPhoto = false;
    std::string version_setting;
    std::string version_setting_short;
    int res_ver_ios = 0;
};

}  // namespace luminar
