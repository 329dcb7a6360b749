/*
 * Shows the interstitial of the shared AppLovinManager, which owns the provider and passes its
 * events on as texts.
 */
#include "ads/plugins/interstitial/AdPluginInterstitialAppLovin.h"

namespace luminar {

void AdPluginInterstitialAppLovin::Ready() {
    AppLovinManager& network = AppLovinManager::instance();
    network.Initialize(node());
    provider = network.interstitial;
    network.LoadInterstitial();
}

void AdPluginInterstitialAppLovin::StartInterstitial() {
    // Without a loaded advert the show ends at once as failed, so Show is not left waiting.
    if (!IsReady()) return FinishShow(false);
    AppLovinManager::instance().SetMute();
    StartShow();
}

void AdPluginInterstitialAppLovin::onAppLovinEventReceived(std::string_view ev) {
    if (ev == "LOADEDINTER" || ev == "LOADINTERFAILED") OnFinishReady();
    if (ev == "CLICKED") isClick = true;
    // Clearing the flag is what ends the show here.
    if (ev == "HIDDENINTER") isShowing = false;
}

}  // namespace luminar
