/*
 * Shows a movie through a provider that is made for one show and removed after it. Ready makes a
 * provider if there is none and loads it; the end of the show queues its release, so the next
 * Ready starts afresh.
 */
#include "ads/plugins/interstitial/AdPluginInterstitialNendVideo.h"

#include "ads/plugins/interstitial/AdPluginInterstitialNendFullBoard.h"
#include "platform/scene/Node.h"

namespace luminar {

void AdPluginInterstitialNendVideo::Ready() {
    CreateRewardedVideoAd();
    // Without a key and a spot id there is no provider, and nothing is loaded.
    if (provider) provider->Load(parameter);
}

void AdPluginInterstitialNendVideo::CreateRewardedVideoAd() {
    // A provider that has not been shown yet is kept, and Ready merely loads it again.
    if (provider || !HasSpot()) return;
    NeedProvider(Delivery::OTHER_THREAD, AdStage::Format::SKIPPABLE_MOVIE);
    // The full board is looked up on the same node; without one the provider gets no fallback.
    if (const auto* fullBoard = node().Get<AdPluginInterstitialNendFullBoard>())
        provider->fallback = fullBoard->parameter;
}

void AdPluginInterstitialNendVideo::ReleaseRewardedVideoAd() {
    if (provider) std::exchange(provider, nullptr)->Remove();
}

void AdPluginInterstitialNendVideo::OnAdEvent(AdEvent event) {
    switch (event) {
    case AdEvent::LOADED:
    case AdEvent::LOAD_FAILED: return EnqueueFinishReady();
    case AdEvent::CLICKED: isClick = true; return;
    case AdEvent::SHOW_FAILED:
    case AdEvent::CLOSED:
        FinishShow(event == AdEvent::CLOSED);
        // The release is queued, as this runs on another thread and inside an event of the very
        // provider to be removed.
        return Enqueue(Bind(this, &AdPluginInterstitialNendVideo::ReleaseRewardedVideoAd));
    default: return;
    }
}

}  // namespace luminar
