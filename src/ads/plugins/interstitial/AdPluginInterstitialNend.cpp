/*
 * Loads a pop-up and ends its show as soon as it appears.
 */
#include "ads/plugins/interstitial/AdPluginInterstitialNend.h"

namespace luminar {

void AdPluginInterstitialNend::Ready() {
    NeedProvider(Delivery::MAIN_THREAD, AdStage::Format::POSTER).Load(parameter);
}

void AdPluginInterstitialNend::OnAdEvent(AdEvent event) {
    switch (event) {
    case AdEvent::LOADED:
    // Events arrive on the main thread, so the end of loading is reported directly, without the
    // queue.
    case AdEvent::LOAD_FAILED: return OnFinishReady();
    case AdEvent::SHOWN:
    case AdEvent::SHOW_FAILED: return FinishShow(event == AdEvent::SHOWN);
    case AdEvent::CLICKED: isClick = true; return;
    default: return;
    }
}

}  // namespace luminar
