/*
 * Drives a banner view whose events are queued with the manager and handled later in `Report`.
 * Creating the view and loading it are separate steps: `CreateBanner` only adds the view and
 * announces it, and `Reload` sends the request. All later calls depend on `bannerView`, which is
 * null whenever there is no banner.
 */
#include "ads/plugins/banner/AdPluginAdMob.h"

#include "ads/AdConfig.h"
#include "ads/AdManager.h"
#include "ads/providers/BannerFrame.h"
#include "platform/Application.h"
#include "platform/Singleton.h"

namespace luminar {
namespace {

struct SharedRequest : AdRequest {
    SharedRequest() {
        if (Application::IsDebugBuild()) testDevices = AdConfig::instance().adMobTestDevices;
    }
};

}  // namespace

const AdRequest& AdPluginAdMob::GetRequest() {
    return Lazy<SharedRequest>();
}

void AdPluginAdMob::CreateBanner(Position position) {
    // Size and side are fixed when the view is added, so an earlier view is removed rather than
    // changed.
    DestroyBanner();
    adManager = node().Get<AdManager>();
    const auto size = isMediation ? LocalBanner::Size::STANDARD : LocalBanner::Size::FULL_WIDTH;
    bannerView = node().Add<LocalBanner>(AdProvider::Delivery::OTHER_THREAD, size, BannerSide(position));
    bannerView->onEvent =
        Bind(this, [this](AdEvent event) { adManager->EnqueueEvent(Bind(this, &AdPluginAdMob::Report, event)); });
    adManager->OnFinishCreateBanner(AdConfig::AD_CODE_ADMOB);
}

void AdPluginAdMob::DestroyBanner() {
    if (!bannerView) return;
    bannerView->onEvent = nullptr;
    std::exchange(bannerView, nullptr)->Remove();
}

void AdPluginAdMob::SetVisible(bool visible) {
    if (bannerView) bannerView->SetVisible(visible);
}

void AdPluginAdMob::Reload() {
    // The ad unit id is read at each load, so one set by `SetParameter` takes effect from the next
    // `Reload`.
    if (bannerView) bannerView->Load({.key = adUnitId}, GetRequest());
}

void AdPluginAdMob::Report(AdEvent event) {
    if (event == AdEvent::CLICKED) return adManager->OnClickBanner(AdConfig::AD_CODE_ADMOB);
    adManager->OnFinishReloadBanner(event == AdEvent::LOADED);
}

}  // namespace luminar
