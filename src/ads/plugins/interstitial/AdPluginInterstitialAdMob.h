#pragma once

#include "ads/plugins/interstitial/AdPluginInterstitial.h"

namespace luminar {

/// A poster whose events come from another thread. It does not report taps.
class AdPluginInterstitialAdMob final : public AdPluginInterstitial {
public:
    void Ready() override;

private:
    void OnAdEvent(AdEvent event) override;
};

}  // namespace luminar
