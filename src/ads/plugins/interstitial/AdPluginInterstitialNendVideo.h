#pragma once

#include "ads/plugins/interstitial/AdPluginInterstitial.h"

namespace luminar {

/// A movie shown as an interstitial, with the full board to fall back on. Each provider serves one show; its events
/// come from another thread.
class AdPluginInterstitialNendVideo final : public AdPluginInterstitial {
public:
    void Ready() override;

private:
    void OnAdEvent(AdEvent event) override;
    void CreateRewardedVideoAd();
    void ReleaseRewardedVideoAd();
};

}  // namespace luminar
