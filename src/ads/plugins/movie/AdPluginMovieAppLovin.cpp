/*
 * Shows the reward movie of the shared AppLovinManager and has the next one loaded when it closes.
 */
#include "ads/plugins/movie/AdPluginMovieAppLovin.h"

namespace luminar {

void AdPluginMovieAppLovin::Ready() {
    AppLovinManager& network = AppLovinManager::instance();
    network.Initialize(node());
    provider = network.rewarded;
    network.LoadRewarded();
}

void AdPluginMovieAppLovin::StartMovie() {
    // A movie that is not loaded ends the show at once as failed, and isComplete stays false from
    // Show.
    if (!IsReady()) return FinishShow(false);
    AppLovinManager::instance().SetMute();
    StartShow();
}

void AdPluginMovieAppLovin::onAppLovinEventReceived(std::string_view ev) {
    if (ev == "LOADEDREWARDED" || ev == "LOADREWARDEDFAILED") OnFinishReady();
    if (ev != "HIDDENREWARDED") return;
    // The reward is set before isShowing is cleared, so whoever sees the show end also finds its
    // result.
    isComplete = true;
    isShowing = false;
    AppLovinManager::instance().LoadRewarded();
}

}  // namespace luminar
