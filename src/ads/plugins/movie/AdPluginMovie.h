#pragma once

#include "ads/plugins/AdPluginFullScreen.h"

namespace luminar {

/// Drives one network's reward movies. After a show, each has the next movie loaded without being asked.
class AdPluginMovie : public AdPluginFullScreen {
public:
    Routine Show() {
        isComplete = isError = false;
        isShowing = true;
        StartMovie();
        co_await AwaitEndOfShow();
    }

    /// For a network that hands out rewards of its own. None does: the manager judges a show by `isComplete`.
    virtual void SetCallback_GetReward(Callback<int> /*onReward*/) {}

    /// What the plug-in has to say of its latest load, for the advert test screen; most have nothing.
    virtual std::string message() const { return ""; }

    /// The latest movie has earned its reward.
    std::atomic<bool> isComplete = false;

protected:
    virtual void StartMovie() { StartShow(); }
};

}  // namespace luminar
