/*
 * Loads a movie as soon as a key is set, and loads the next after each show or failed show.
 * OnAdEvent translates the provider's events into the listener's calls, which set the flags that
 * Show and its caller go by.
 */
#include "ads/plugins/movie/AdPluginMovieEngineAds.h"

#include "base/Log.h"

namespace luminar {
namespace {

constexpr std::string_view DEFAULT_PLACEMENT = "default";

}  // namespace

void AdPluginMovieEngineAds::SetParameter(const AdParameter& newParameter) {
    // An empty key is ignored, and the earlier parameter stays in force.
    if (newParameter.key.empty()) return;
    parameter = newParameter;
    NeedProvider(Delivery::MAIN_THREAD, AdStage::Format::SKIPPABLE_MOVIE).Load(parameter);
}

void AdPluginMovieEngineAds::OnAdEvent(AdEvent event) {
    switch (event) {
    case AdEvent::LOADED: return OnEngineAdsReady(DEFAULT_PLACEMENT);
    // The flag is reset at each start, so that a movie watched earlier cannot earn the reward for
    // this one.
    case AdEvent::SHOWN: watchedToEnd = false; return OnEngineAdsDidStart(DEFAULT_PLACEMENT);
    case AdEvent::COMPLETED: watchedToEnd = true; return;
    case AdEvent::SHOW_FAILED: OnEngineAdsDidError("the movie could not be shown"); break;
    case AdEvent::CLOSED:
        // SHOWN, COMPLETED, CLOSED ends as Finished and earns the reward; SHOWN, CLOSED without
        // COMPLETED ends as Skipped and does not.
        OnEngineAdsDidFinish(DEFAULT_PLACEMENT, watchedToEnd ? ShowResult::Finished : ShowResult::Skipped);
        break;
    default: return;
    }
    // The network has the next movie ready without being asked.
    provider->Load(parameter);
}

void AdPluginMovieEngineAds::OnEngineAdsReady(std::string_view placementId) {
    Log::Debug("OnEngineAdsReady({})", placementId);
    OnFinishReady();
}

void AdPluginMovieEngineAds::OnEngineAdsDidError(std::string_view message) {
    Log::Debug("OnEngineAdsDidError({})", message);
    isComplete = false;
    isShowing = false;
}

void AdPluginMovieEngineAds::OnEngineAdsDidStart(std::string_view placementId) {
    Log::Debug("OnEngineAdsDidStart({})", placementId);
}

void AdPluginMovieEngineAds::OnEngineAdsDidFinish(std::string_view placementId, ShowResult showResult) {
    Log::Debug("OnEngineAdsDidFinish({}, {})", placementId, EnumName(showResult));
    // The result must stand before isShowing is cleared, as that marks the end of the show.
    isComplete = showResult == ShowResult::Finished;
    isShowing = false;
}

}  // namespace luminar
