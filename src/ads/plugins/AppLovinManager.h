#pragma once

#include "ads/providers/LocalFullScreenAd.h"

namespace luminar {

/// A component that hears the event texts of `AppLovinManager`.
class AppLovinListener {
public:
    virtual void onAppLovinEventReceived(std::string_view ev) = 0;

protected:
    ~AppLovinListener() = default;
};

/// The one set-up that this network's interstitial and movie plug-ins share. Every listener on the registered node
/// hears every event, on the main thread, and picks out its own.
class AppLovinManager final : public Component {
public:
    static AppLovinManager& instance();

    /// Sets the providers up on the first call; a later one only changes the node that listens.
    void Initialize(Node& listenerNode);
    /// Takes over the default manager's mute switch.
    void SetMute();

    void LoadInterstitial();
    void LoadRewarded();

    /// Empty before `Initialize`.
    Ref<LocalFullScreenAd> interstitial;
    Ref<LocalFullScreenAd> rewarded;

private:
    struct EventTexts {
        std::string_view loaded, loadFailed, hidden;
    };

    LocalFullScreenAd& AddProvider(AdStage::Format format, EventTexts texts);
    void Announce(EventTexts texts, AdEvent event);
    void Broadcast(std::string_view ev);

    Ref<Node> listeners;
    bool initialized = false;
};

}  // namespace luminar
