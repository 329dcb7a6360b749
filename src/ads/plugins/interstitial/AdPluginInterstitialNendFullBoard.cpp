/*
 * Loads a full-screen poster if the account data is there, and maps its events to loading, taps
 * and the end of the show.
 */
#include "ads/plugins/interstitial/AdPluginInterstitialNendFullBoard.h"

namespace luminar {

void AdPluginInterstitialNendFullBoard::Ready() {
    if (HasSpot()) NeedProvider(Delivery::OTHER_THREAD, AdStage::Format::POSTER).Load(parameter);
}

void AdPluginInterstitialNendFullBoard::OnAdEvent(AdEvent event) {
    switch (event) {
    case AdEvent::LOADED:
    case AdEvent::LOAD_FAILED: return EnqueueFinishReady();
    case AdEvent::CLICKED: isClick = true; return;
    case AdEvent::SHOW_FAILED:
    // A poster that was closed counts as shown; one that failed to appear does not.
    case AdEvent::CLOSED: return FinishShow(event == AdEvent::CLOSED);
    default: return;
    }
}

}  // namespace luminar
