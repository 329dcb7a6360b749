/*
 * Keeps the format of a loaded advert until Show spends it on one AdStage, whose callbacks then
 * become events.
 */
#include "ads/providers/LocalFullScreenAd.h"

namespace luminar {

void LocalFullScreenAd::FinishLoad(bool accepted) {
    // A refused load leaves an earlier, unshown advert in place, and LOADED is raised for it.
    if (accepted) {
        loadedFormat = format;
    } else if (fallback && Accepts(*fallback)) {
        loadedFormat = AdStage::Format::POSTER;
    }
    Raise(IsLoaded() ? AdEvent::LOADED : AdEvent::LOAD_FAILED);
}

void LocalFullScreenAd::Show() {
    if (!IsLoaded()) return Raise(AdEvent::SHOW_FAILED);
    // Emptied before the stage opens, so a second Show without a new load fails.
    AdStage& stage = AdStage::Open(NextCampaign(), *std::exchange(loadedFormat, std::nullopt), muted);
    stage.onClick = Bind(this, &LocalFullScreenAd::FollowLink);
    stage.onClose = Bind(this, &LocalFullScreenAd::FinishShow);
    Raise(AdEvent::SHOWN);
}

void LocalFullScreenAd::FinishShow(bool watchedToEnd) {
    if (watchedToEnd) Raise(AdEvent::COMPLETED);
    Raise(AdEvent::CLOSED);
}

}  // namespace luminar
