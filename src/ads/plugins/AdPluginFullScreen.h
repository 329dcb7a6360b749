#pragma once

#include <atomic>

#include "ads/providers/LocalFullScreenAd.h"

namespace luminar {

class AdManager;

/// What the interstitial and the movie plug-ins share. A plug-in lives on the node of its `AdManager` and turns its
/// provider's events into flags. Events from another thread may only set those and queue work with the manager.
class AdPluginFullScreen : public Component {
public:
    virtual void SetParameter(const AdParameter& newParameter) { parameter = newParameter; }
    /// Starts a load, whose end, good or bad, calls `onFinishReady`.
    virtual void Ready() = 0;
    virtual bool IsReady() const { return provider && provider->IsLoaded(); }

    /// Emptied as it is called.
    Action onFinishReady;
    AdParameter parameter;
    std::atomic<bool> isShowing = false;
    std::atomic<bool> isError = false;

protected:
    using Delivery = AdProvider::Delivery;

    virtual void OnAdEvent(AdEvent /*event*/) {}
    /// Makes the provider, which reports to `OnAdEvent`, unless there is one.
    LocalFullScreenAd& NeedProvider(Delivery delivery, AdStage::Format format);
    /// Whether the server has given both a key and a spot id.
    bool HasSpot() const { return !parameter.key.empty() && !parameter.spotId.empty(); }

    void OnFinishReady() { onFinishReady.CallOnce(); }
    void Enqueue(Action action);
    void EnqueueFinishReady();

    /// Without a provider, the show ends at once with an error.
    void StartShow();
    void FinishShow(bool result);
    Routine AwaitEndOfShow();

    Ref<LocalFullScreenAd> provider;

private:
    Ref<AdManager> adManager;
};

}  // namespace luminar
