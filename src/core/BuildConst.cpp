/*
 * Reads the description of the build once and answers each question about it from that copy. The
 * public functions go through Data, which loads the resource on the first call and keeps the
 * result for the rest of the run.
 */
#include "core/BuildConst.h"

#include "base/Log.h"
#include "base/Result.h"
#include "core/MyJsonObject.h"
#include "engine/DataFile.h"

namespace luminar {
namespace {

BuildConstData Read(const MyJsonObject& json) {
    BuildConstData data;
    data.version = json.GetFieldInt("version");
    // The field still holds DEVELOPMENT here, which serves as the fallback.
    data.env = json.GetFieldEnum("env", data.env);
    data.debug = json.GetFieldBool("debug");
    data.forPhoto = json.GetFieldBool("forPhoto");
    data.version_setting = json.GetFieldString("version_setting");
    data.version_setting_short = json.GetFieldString("version_setting_short");
    data.res_ver_ios = json.GetFieldInt("res_ver_ios");
    return data;
}

const BuildConstData& Data() {
    // A damaged description is logged once and the defaults are kept from then on. An exception of
    // another type passes to the caller and leaves the static unset, so the next call reads again.
    static const BuildConstData data = [] {
        try {
            return Read(MyJsonObject(AsText(ReadDataFile("BuildConstData"))));
        } catch (const FormatError& error) {
            Log::Warning("the build's description is damaged: {}", error.what());
            return BuildConstData{};
        }
    }();
    return data;
}

}  // namespace

int BuildConst::APP_VERSION() {
    return Data().version;
}

BuildConst::ENV BuildConst::APP_ENV() {
    return Data().env;
}

bool BuildConst::APP_DEBUG() {
    return Data().debug;
}

bool BuildConst::APP_FORPHOTO() {
    return Data().forPhoto;
}

std::string BuildConst::APP_VERSION_SETTING() {
    return Data().version_setting;
}

std::string BuildConst::APP_SHORT_VERSION_SETTING() {
    return Data().version_setting_short;
}

int BuildConst::APP_RES_VER_IOS() {
    return Data().res_ver_ios;
}

std::string BuildConst::env_string() {
    switch (APP_ENV()) {
    case ENV::PRODUCTION: return "prd";
    case ENV::STAGING: return "stg";
    // Also the answer for a damaged description, whose environment stays DEVELOPMENT.
    default: return "dev";
    }
}

}  // namespace luminar
