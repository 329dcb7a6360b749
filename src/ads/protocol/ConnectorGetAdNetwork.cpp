/*
 * Describes the device to the ad server and turns the JSON reply into three lists of networks,
 * each with its account data and priority. Connect hands the request to the base class, and
 * ParseResponse fills the public fields from the reply. One template, GetListings, reads all three
 * lists. It picks the GetParameter overload by the type of the id, so banners, movies and
 * interstitials each read their own keys from an entry.
 */
#include "ads/protocol/ConnectorGetAdNetwork.h"

#include <nlohmann/json.hpp>

#include "base/Text.h"
#include "platform/Application.h"
#include "platform/device/Device.h"

namespace luminar {
namespace {

AdParameter GetSpot(const AdMessage& map) {
    return {.key = TextAt(map, "api_key"), .spotId = TextAt(map, "spot_id")};
}

HouseAd GetVelmoraAdInfo(const AdMessage& map) {
    return {.bannerUrl = TextAt(map, "image_url"),
            .urlScheme = TextAt(map, "url_scheme"),
            .clickUrl = TextAt(map, "click_url"),
            .priority = IntegerAt(map, "priority")};
}

// A banner network without a case of its own gets the list of house adverts, and neither a key nor
// a spot id.
AdParameter GetParameter(BannerNetworkId id, const AdMessage& map) {
    switch (id) {
    case BannerNetworkId::AdMobMediation: return {.key = TextAt(map, "mediation_id")};
    case BannerNetworkId::AdMob: return {.key = TextAt(map, "banner_ad_unit_id")};
    case BannerNetworkId::Nend:
        // Here the reply holds the spot id as a number, while GetSpot reads it as text. Both end
        // up as text.
        return {.key = TextAt(map, "api_key"), .spotId = std::to_string(IntegerAt(map, "spot_id"))};
    default: break;
    }
    AdParameter house;
    for (const AdMessage& ad : ListAt(map, "velmora_ads")) house.houseAds.push_back(GetVelmoraAdInfo(ad));
    return house;
}

AdParameter GetParameter(MovieNetworkId id, const AdMessage& map) {
    switch (id) {
    case MovieNetworkId::EngineAds: return {.key = TextAt(map, "game_id")};
    // Nothing is read for this network, so its listing carries only the id and the priority.
    case MovieNetworkId::AppLovin: return {};
    default: return GetSpot(map);
    }
}

AdParameter GetParameter(InterstitialNetworkId id, const AdMessage& map) {
    switch (id) {
    case InterstitialNetworkId::AdMob: return {.key = TextAt(map, "ad_unit_id")};
    case InterstitialNetworkId::AppLovin: return {};
    default: return GetSpot(map);
    }
}

/// Passes over the networks that this library does not know.
template <class Id>
std::vector<AdListing<Id>> GetListings(const AdMessage& reply, const char* listKey, const char* codeKey,
                                       Id (*codeToId)(std::string_view)) {
    std::vector<AdListing<Id>> listings;
    // A reply may leave a list out; the result is then empty, as for a list without entries.
    if (!reply.contains(listKey)) return listings;
    for (const AdMessage& map : ListAt(reply, listKey)) {
        const Id id = codeToId(TextAt(map, codeKey));
        // The listings keep the order of the reply. The priority is passed on, not used for
        // sorting.
        if (id != Id::None) listings.push_back({id, GetParameter(id, map), IntegerAt(map, "priority")});
    }
    return listings;
}

}  // namespace

Routine ConnectorGetAdNetwork::Connect(std::string adType) {
    return _Connect("/index.php/get_adnetwork", {{"os_detail", Device::OperatingSystem()},
                                                 {"device_model", Device::Model()},
                                                 {"ad_type", adType},
                                                 {"screen_width", Screen::Width()},
                                                 {"screen_height", Screen::Height()}});
}

void ConnectorGetAdNetwork::ParseResponse(const AdMessage& reply) {
    adInfos = GetListings(reply, "adnetwork", "ad_code", AdConfig::Code2Id);
    // The time arrives as text. Missing or unreadable text gives 0, which means no rotation.
    reloadTime = reply.contains("reload_time") ? ParseInt(TextAt(reply, "reload_time")).value_or(0) : 0;
    movieInfos = GetListings(reply, "movie", "movie_code", AdConfig::Code2IdMovie);
    interstitialInfos = GetListings(reply, "interstitial", "ad_code", AdConfig::Code2IdInterstitial);
}

}  // namespace luminar
