#pragma once

#include "platform/scene/Component.h"

namespace luminar {

class AdManager;

/// The game's one way into the advert library. The default manager serves the top banner, interstitials and reward
/// movies; the house manager serves the bottom banner. Nothing here fails: without adverts, nothing is shown.
class AdManagerReversi final : public Component {
public:
    static constexpr float INTERSTITIAL_READY_WAIT_MAX = 10;

    static AdManagerReversi& instance();

    /// Fetches both managers' networks. It always ends, whatever the ad server does.
    Routine Init();

    /// Only the first call of each does anything.
    void CreateBunner(bool viewFlg);
    void CreateBunnerVelmora(bool viewFlg);

    void SetVisibleBunner(bool visible);
    void SetVisibleBunnerVelmora(bool visible);
    bool IsVisibleBunner() const { return adManagerVisible; }
    bool IsVisibleBunnerVelmora() const { return adManagerVelmoraVisible; }
    void ReloadBunner();
    void ReloadBunnerVelmora();

    bool IsReadyMovie() const;
    /// `onFinish` is called exactly once, in a later frame: with true when a movie was watched to its end.
    void ShowMovie(Callback<bool> onFinish);

    bool IsReadyInterstitial() const;
    /// Waits at most `maxWait` seconds for an interstitial. The loading goes on after that.
    Routine ReadyInterstitial(float maxWait = INTERSTITIAL_READY_WAIT_MAX);
    /// Ends when the interstitial has been closed, or in the next frame when none is loaded.
    Routine ShowInterstitial();

private:
    void OnWake() override { OnCleate(); }
    void OnCleate();

    Ref<AdManager> adManager;
    Ref<AdManager> adManagerVelmora;
    bool flgCreateBunner = false;
    bool flgCreateBunnerVelmora = false;
    bool adManagerVisible = false;
    bool adManagerVelmoraVisible = false;
};

}  // namespace luminar
