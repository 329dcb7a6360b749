#pragma once

#include <string>
#include <vector>

#include "base/EnumName.h"

namespace luminar {

/// The numbers of the networks are written into the result log.
enum class BannerNetworkId { None, AdMobMediation, Nend, Velmora, AdMob, iAd, iMobile };
enum class InterstitialNetworkId { None, Nend, AdMob, AppLovin, NendVideo, NendFullBoard };
enum class MovieNetworkId { None, EngineAds, AdColony, AppLovin, Maio, Nend };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

BOOST_DESCRIBE_ENUM(BannerNetworkId, None, AdMobMediation, Nend, Velmora, AdMob, iAd, iMobile)
BOOST_DESCRIBE_ENUM(InterstitialNetworkId, None, Nend, AdMob, AppLovin, NendVideo, NendFullBoard)
BOOST_DESCRIBE_ENUM(MovieNetworkId, None, EngineAds, AdColony, AppLovin, Maio, Nend)
BOOST_DESCRIBE_ENUM(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight)

/// An advert for one of the maker's own apps.
struct HouseAd {
    std::string bannerUrl;
    std::string urlScheme;
    std::string clickUrl;
    int priority = 0;
};

/// What the ad server hands to a network's plug-in. Each network uses only some of it.
struct AdParameter {
    /// The app's account with the network: an API key, or a unit, mediation or game id. Never log it.
    std::string key;
    /// Decimal text.
    std::string spotId;
    std::vector<HouseAd> houseAds;
};

/// One network as the ad server lists it.
template <class Id>
struct AdListing {
    Id id;
    AdParameter parameter;
    int priority = 0;
};

}  // namespace luminar
