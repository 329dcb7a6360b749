#pragma once

#include "ads/networks/AdNetworkBase.h"
#include "ads/plugins/interstitial/AdPluginInterstitial.h"

namespace luminar {

/// A network of adverts shown between two screens.
class AdNetworkInterstitial final : public AdNetworkFullScreen<InterstitialNetworkId, AdPluginInterstitial> {
public:
    using AdNetworkFullScreen::AdNetworkFullScreen;

    bool IsClick() const { return plugin && plugin->isClick; }

private:
    AdPluginInterstitial& GetPlugin() override;
};

}  // namespace luminar
