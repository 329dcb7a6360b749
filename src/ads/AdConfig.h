#pragma once

#include <string_view>

#include "ads/AdTypes.h"

namespace luminar {

/// The advert library's settings, and the codes by which it and the ad server name the networks. Nothing is saved.
class AdConfig final {
public:
    enum class Env { Development, Staging, Production };
    enum class ResultType { Success = 1, Failed, Click };
    enum class ResultTypeMovie { Success = 1, Failed, Show };
    enum class ResultSendMode { EveryTime, InBoot, Stop };
    BOOST_DESCRIBE_NESTED_ENUM(Env, Development, Staging, Production)
    BOOST_DESCRIBE_NESTED_ENUM(ResultType, Success, Failed, Click)
    BOOST_DESCRIBE_NESTED_ENUM(ResultTypeMovie, Success, Failed, Show)
    BOOST_DESCRIBE_NESTED_ENUM(ResultSendMode, EveryTime, InBoot, Stop)

    static constexpr std::string_view LIBRARY_VERSION = "2.0.2";
    static constexpr int OS_CODE_OTHER = 0;
    static constexpr int OS_CODE_ANDROID = 1;
    static constexpr int OS_CODE_IOS = 2;

    static constexpr std::string_view AD_CODE_ADMOB_MEDIATION = "admob_mediation";
    static constexpr std::string_view AD_CODE_NEND = "nend";
    static constexpr std::string_view AD_CODE_VELMORA = "velmora";
    static constexpr std::string_view AD_CODE_ADMOB = "admob";
    static constexpr std::string_view AD_CODE_ENGINE_ADS = "unity_ads";
    static constexpr std::string_view AD_CODE_APPLOVIN = "applovin";
    static constexpr std::string_view AD_CODE_NEND_VIDEO = "nend_video";
    static constexpr std::string_view AD_CODE_NEND_FULLBOARD = "nend_full";

    static AdConfig& instance();
    AdConfig();

    void Init(std::string newAppCode, std::string newAppVersion);
    void AddAdMobTestDevice(const std::string& deviceId);
    /// Every environment is served by the backend that the game was started with.
    std::string AD_SERVER_URL() const;

    /// `None` for an unknown code.
    static BannerNetworkId Code2Id(std::string_view adCode);
    static MovieNetworkId Code2IdMovie(std::string_view movieCode);
    static InterstitialNetworkId Code2IdInterstitial(std::string_view adCode);
    /// The enumerator's name for a network without a code.
    static std::string Id2Code(BannerNetworkId id);
    static std::string Id2Code(MovieNetworkId id);
    static std::string Id2Code(InterstitialNetworkId id);

    Env env;
    std::string appCode;
    std::string appVersion;
    std::vector<std::string> adMobTestDevices;
};

}  // namespace luminar
