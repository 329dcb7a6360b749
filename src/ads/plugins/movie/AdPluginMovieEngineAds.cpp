#include "ads/plugins/movie/AdPluginMovieEngineAds.h"

namespace luminar {

void AdPluginMovieEngineAds::SetParameter(const AdParameter& newParameter) {
    if (newParameter.key.empty()) return;
    parameter = newParameter;
    NeedProvider(Delivery::MAIN_THREAD, AdStage::Format::SKIPPABLE_MOVIE).Load(parameter);
}

void AdPluginMovieEngineAds::OnAdEvent(AdEvent event) {
    switch (event) {
    case AdEvent::LOADED: return OnFinishReady();
    case AdEvent::COMPLETED: isComplete = true; return;
    case AdEvent::SHOW_FAILED:
    case AdEvent::CLOSED: return OnEngineAdsDidFinish();
    default: return;
    }
}

void AdPluginMovieEngineAds::OnEngineAdsDidFinish() {
    isShowing = false;
    provider->Load(parameter);
}

}  // namespace luminar
