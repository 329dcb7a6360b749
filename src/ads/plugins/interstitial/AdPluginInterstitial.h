/*
 * Clears what the last show left behind, starts the network's show and waits for its end.
 */
#pragma once

#include "ads/plugins/AdPluginFullScreen.h"

namespace luminar {

/// Drives one network's interstitials.
class AdPluginInterstitial : public AdPluginFullScreen {
public:
    Routine Show() {
        isClick = isError = false;
        // Set before the start, because StartInterstitial may end the show before it returns.
        isShowing = true;
        StartInterstitial();
        co_await AwaitEndOfShow();
    }

    // Atomic, since some networks report a tap from another thread.
    std::atomic<bool> isClick = false;

protected:
    virtual void StartInterstitial() { StartShow(); }
};

}  // namespace luminar
