/*
 * Joins the interstitial's interface to the listener through which the shared manager's events
 * arrive, which end loading and showing.
 */
#pragma once

#include "ads/plugins/AppLovinManager.h"
#include "ads/plugins/interstitial/AdPluginInterstitial.h"

namespace luminar {

/// The poster of `AppLovinManager`.
class AdPluginInterstitialAppLovin final : public AdPluginInterstitial, public AppLovinListener {
public:
    void Ready() override;
    void onAppLovinEventReceived(std::string_view ev) override;

private:
    void StartInterstitial() override;
};

}  // namespace luminar
