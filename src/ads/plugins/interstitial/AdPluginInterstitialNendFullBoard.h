#pragma once

#include "ads/plugins/interstitial/AdPluginInterstitial.h"

namespace luminar {

/// A poster whose events come from another thread. Without a key and a spot id it stays silent.
class AdPluginInterstitialNendFullBoard final : public AdPluginInterstitial {
public:
    void Ready() override;

private:
    void OnAdEvent(AdEvent event) override;
};

}  // namespace luminar
