#pragma once

#include "ads/plugins/interstitial/AdPluginInterstitial.h"

namespace luminar {

/// A pop-up whose show counts as over once it is on the screen: the game goes on underneath until it is closed.
class AdPluginInterstitialNend final : public AdPluginInterstitial {
public:
    void Ready() override;

private:
    void OnAdEvent(AdEvent event) override;
};

}  // namespace luminar
