/*
 * Loads reward movies one after another and keeps the state of the latest load for message(). The
 * state is atomic because events set it from another thread while the test screen may read it.
 */
#include "ads/plugins/movie/AdPluginMovieNend.h"

#include <fmt/format.h>

namespace luminar {

void AdPluginMovieNend::Ready() {
    if (!HasSpot()) {
        loadState = LoadState::NO_ACCOUNT;
        // No event will follow without an account, so the loading is reported as finished here.
        return OnFinishReady();
    }
    // Set before Load: an event from the other thread could otherwise be overwritten by LOADING.
    loadState = LoadState::LOADING;
    NeedProvider(Delivery::OTHER_THREAD, AdStage::Format::SKIPPABLE_MOVIE).Load(parameter);
}

std::string AdPluginMovieNend::message() const {
    switch (loadState) {
    case LoadState::NO_ACCOUNT: return "NendMovie: no api key or spot id";
    case LoadState::LOADING: return "NendMovie: loading";
    case LoadState::LOADED: return "NendMovie: loaded";
    case LoadState::FAILED: return fmt::format("NendMovie: spot id '{}' failed to load", parameter.spotId);
    default: return "NendMovie: no load asked for";
    }
}

void AdPluginMovieNend::OnAdEvent(AdEvent event) {
    switch (event) {
    case AdEvent::LOADED:
    case AdEvent::LOAD_FAILED:
        loadState = event == AdEvent::LOADED ? LoadState::LOADED : LoadState::FAILED;
        return EnqueueFinishReady();
    // The reward is earned at the movie's end, before it is closed. A movie closed early leaves
    // the flag as Show cleared it.
    case AdEvent::COMPLETED: isComplete = true; return;
    case AdEvent::SHOW_FAILED:
    // The next load is queued, so that Ready does not run on the event's thread.
    case AdEvent::CLOSED: FinishShow(event == AdEvent::CLOSED); return Enqueue(Bind(this, &AdPluginMovieNend::Ready));
    default: return;
    }
}

}  // namespace luminar
