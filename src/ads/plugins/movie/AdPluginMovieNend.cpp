#include "ads/plugins/movie/AdPluginMovieNend.h"

namespace luminar {

void AdPluginMovieNend::Ready() {
    if (!HasSpot()) return OnFinishReady();
    NeedProvider(Delivery::OTHER_THREAD, AdStage::Format::SKIPPABLE_MOVIE).Load(parameter);
}

void AdPluginMovieNend::OnAdEvent(AdEvent event) {
    switch (event) {
    case AdEvent::LOADED:
    case AdEvent::LOAD_FAILED: return EnqueueFinishReady();
    case AdEvent::COMPLETED: isComplete = true; return;
    case AdEvent::SHOW_FAILED:
    case AdEvent::CLOSED: FinishShow(event == AdEvent::CLOSED); return Enqueue(Bind(this, &AdPluginMovieNend::Ready));
    default: return;
    }
}

}  // namespace luminar
