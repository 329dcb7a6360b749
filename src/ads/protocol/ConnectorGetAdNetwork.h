#pragma once

#include "ads/protocol/Connector.h"

namespace luminar {

/// Asks the ad server which networks a manager is to use. The results count only when `success` is set.
class ConnectorGetAdNetwork final : public Connector {
public:
    using AdInfo = AdListing<BannerNetworkId>;
    using MovieInfo = AdListing<MovieNetworkId>;
    using InterstitialInfo = AdListing<InterstitialNetworkId>;

    Routine Connect(std::string adType);

    std::vector<AdInfo> adInfos;
    /// Seconds between two banners; 0 for no rotation.
    int reloadTime = 0;
    std::vector<MovieInfo> movieInfos;
    std::vector<InterstitialInfo> interstitialInfos;

private:
    void ParseResponse(const AdMessage& reply) override;
};

}  // namespace luminar
