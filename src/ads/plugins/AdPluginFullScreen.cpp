/*
 * Links a full-screen plug-in to its provider, to the manager's queue and to the flag that a
 * running show waits on. `NeedProvider` has to come before `Enqueue`, since it is what looks up
 * the manager.
 */
#include "ads/plugins/AdPluginFullScreen.h"

#include "ads/AdManager.h"

namespace luminar {

LocalFullScreenAd& AdPluginFullScreen::NeedProvider(Delivery delivery, AdStage::Format format) {
    if (!provider) {
        adManager = node().Get<AdManager>();
        provider = node().Add<LocalFullScreenAd>(delivery, format);
        provider->onEvent = Bind(this, &AdPluginFullScreen::OnAdEvent);
    }
    return *provider;
}

void AdPluginFullScreen::Enqueue(Action action) {
    adManager->EnqueueEvent(std::move(action));
}

void AdPluginFullScreen::EnqueueFinishReady() {
    Enqueue(Bind(this, &AdPluginFullScreen::OnFinishReady));
}

void AdPluginFullScreen::StartShow() {
    if (!provider) return FinishShow(false);
    provider->Show();
}

void AdPluginFullScreen::FinishShow(bool result) {
    // The result is stored before `isShowing` is cleared, so whoever `AwaitEndOfShow` releases
    // already reads the right `isError`.
    isError = !result;
    isShowing = false;
}

Routine AdPluginFullScreen::AwaitEndOfShow() {
    co_await Until([this] { return !isShowing; });
}

}  // namespace luminar
