#include "ads/plugins/AppLovinManager.h"

#include "ads/AdConfig.h"
#include "ads/AdManager.h"
#include "base/Log.h"
#include "platform/Singleton.h"

namespace luminar {
namespace {

/// The server hands out no key for this network, and the local providers take any.
AdParameter Account() {
    return {.key = std::string(AdConfig::AD_CODE_APPLOVIN)};
}

}  // namespace

AppLovinManager& AppLovinManager::instance() {
    return LazyComponent<AppLovinManager>("AppLovinManager");
}

void AppLovinManager::Initialize(Node& listenerNode) {
    listeners = listenerNode;
    if (std::exchange(initialized, true)) return;
    interstitial = AddProvider(AdStage::Format::POSTER, {"LOADEDINTER", "LOADINTERFAILED", "HIDDENINTER"});
    // Its plug-in counts any close as watched, so the movie cannot be skipped.
    rewarded =
        AddProvider(AdStage::Format::UNSKIPPABLE_MOVIE, {"LOADEDREWARDED", "LOADREWARDEDFAILED", "HIDDENREWARDED"});
}

void AppLovinManager::SetMute() {
    interstitial->muted = rewarded->muted = AdManager::instance().isMute;
}

void AppLovinManager::LoadInterstitial() {
    interstitial->Load(Account());
}

void AppLovinManager::LoadRewarded() {
    rewarded->Load(Account());
}

LocalFullScreenAd& AppLovinManager::AddProvider(AdStage::Format format, EventTexts texts) {
    auto& provider = node().Add<LocalFullScreenAd>(AdProvider::Delivery::MAIN_THREAD, format);
    provider.onEvent = Bind(this, &AppLovinManager::Announce, texts);
    return provider;
}

void AppLovinManager::Announce(EventTexts texts, AdEvent event) {
    switch (event) {
    case AdEvent::LOADED: return Broadcast(texts.loaded);
    case AdEvent::LOAD_FAILED: return Broadcast(texts.loadFailed);
    case AdEvent::CLICKED: return Broadcast("CLICKED");
    case AdEvent::CLOSED: return Broadcast(texts.hidden);
    default: return;
    }
}

void AppLovinManager::Broadcast(std::string_view ev) {
    Log::Debug("onAppLovinEventReceived(ev={})", ev);
    // By index, since a listener may have a plug-in added.
    for (std::size_t index = 0; index < listeners->components().size(); ++index) {
        auto* listener = dynamic_cast<AppLovinListener*>(listeners->components()[index].get());
        if (listener) listener->onAppLovinEventReceived(ev);
    }
}

}  // namespace luminar
