/*
 * Loads a poster and translates its provider's events into the end of loading or of the show.
 */
#include "ads/plugins/interstitial/AdPluginInterstitialAdMob.h"

#include "ads/plugins/banner/AdPluginAdMob.h"

namespace luminar {

void AdPluginInterstitialAdMob::Ready() {
    NeedProvider(Delivery::OTHER_THREAD, AdStage::Format::POSTER).Load(parameter, AdPluginAdMob::GetRequest());
}

void AdPluginInterstitialAdMob::OnAdEvent(AdEvent event) {
    switch (event) {
    case AdEvent::LOADED:
    // A failed load ends the loading as well. The report is queued because the event arrives on
    // another thread.
    case AdEvent::LOAD_FAILED: return EnqueueFinishReady();
    case AdEvent::SHOW_FAILED:
    case AdEvent::CLOSED: return FinishShow(event == AdEvent::CLOSED);
    default: return;
    }
}

}  // namespace luminar
