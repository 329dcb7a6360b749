/*
 * Translates between the ids of the ad networks and their text codes, and holds the advert
 * library's settings in one shared instance. Each kind of advert has its own table, which two
 * templates search in either direction, so one code can stand for different ids: "nend" is a
 * banner, a movie or an interstitial network depending on the lookup that is called. The
 * constructor picks the environment, while the app's code and version stay empty until `Init`.
 */
#include "ads/AdConfig.h"

#include <stdexcept>

#include "base/Numbers.h"
#include "platform/Application.h"
#include "platform/Singleton.h"

namespace luminar {
namespace {

template <class Id>
struct WireCode {
    Id id;
    std::string_view code;
};

constexpr WireCode<BannerNetworkId> BANNER_CODES[] = {
    {BannerNetworkId::AdMobMediation, AdConfig::AD_CODE_ADMOB_MEDIATION},
    {BannerNetworkId::Nend, AdConfig::AD_CODE_NEND},
    {BannerNetworkId::Velmora, AdConfig::AD_CODE_VELMORA},
    {BannerNetworkId::AdMob, AdConfig::AD_CODE_ADMOB},
};
constexpr WireCode<MovieNetworkId> MOVIE_CODES[] = {
    {MovieNetworkId::EngineAds, AdConfig::AD_CODE_ENGINE_ADS},
    {MovieNetworkId::AppLovin, AdConfig::AD_CODE_APPLOVIN},
    {MovieNetworkId::Nend, AdConfig::AD_CODE_NEND},
};
// One code prefix, three ids: "nend", "nend_video" and "nend_full" are separate networks here,
// each with its own row.
constexpr WireCode<InterstitialNetworkId> INTERSTITIAL_CODES[] = {
    {InterstitialNetworkId::Nend, AdConfig::AD_CODE_NEND},
    {InterstitialNetworkId::AdMob, AdConfig::AD_CODE_ADMOB},
    {InterstitialNetworkId::AppLovin, AdConfig::AD_CODE_APPLOVIN},
    {InterstitialNetworkId::NendVideo, AdConfig::AD_CODE_NEND_VIDEO},
    {InterstitialNetworkId::NendFullBoard, AdConfig::AD_CODE_NEND_FULLBOARD},
};

// The match is exact, so "Nend" with a capital gives `None`.
template <class Id, std::size_t N>
Id IdOf(const WireCode<Id> (&table)[N], std::string_view code) {
    const auto found = std::ranges::find(table, code, &WireCode<Id>::code);
    return found == std::end(table) ? Id::None : found->id;
}

// The fallback name is in no table, so a network without a row does not survive the way back
// through `IdOf`.
template <class Id, std::size_t N>
std::string CodeOf(const WireCode<Id> (&table)[N], Id id) {
    const auto found = std::ranges::find(table, id, &WireCode<Id>::id);
    return found == std::end(table) ? EnumName(id) : std::string(found->code);
}

}  // namespace

AdConfig& AdConfig::instance() {
    return Lazy<AdConfig>();
}

AdConfig::AdConfig() : env(Application::IsDebugBuild() ? Env::Staging : Env::Production) {}

void AdConfig::Init(std::string newAppCode, std::string newAppVersion) {
    appCode = std::move(newAppCode);
    appVersion = std::move(newAppVersion);
}

void AdConfig::AddAdMobTestDevice(const std::string& deviceId) {
    if (!Holds(adMobTestDevices, deviceId)) adMobTestDevices.push_back(deviceId);
}

std::string AdConfig::AD_SERVER_URL() const {
    // The environment is checked but does not change the address; a value that is no enumerator,
    // such as one cast from a number, throws.
    if (!IsEnumerator(env)) throw std::logic_error("env=" + EnumName(env));
    return Application::options().serverUrl + "/ads";
}

BannerNetworkId AdConfig::Code2Id(std::string_view adCode) {
    return IdOf(BANNER_CODES, adCode);
}

MovieNetworkId AdConfig::Code2IdMovie(std::string_view movieCode) {
    return IdOf(MOVIE_CODES, movieCode);
}

InterstitialNetworkId AdConfig::Code2IdInterstitial(std::string_view adCode) {
    return IdOf(INTERSTITIAL_CODES, adCode);
}

std::string AdConfig::Id2Code(BannerNetworkId id) {
    return CodeOf(BANNER_CODES, id);
}

std::string AdConfig::Id2Code(MovieNetworkId id) {
    return CodeOf(MOVIE_CODES, id);
}

std::string AdConfig::Id2Code(InterstitialNetworkId id) {
    return CodeOf(INTERSTITIAL_CODES, id);
}

}  // namespace luminar
