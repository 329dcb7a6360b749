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

    /// The latest movie has earned its reward.
    std::atomic<bool> isComplete = false;

protected:
    virtual void StartMovie() { StartShow(); }
};

}  // namespace luminar
