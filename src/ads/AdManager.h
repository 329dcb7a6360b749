#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <span>

#include "ads/networks/AdNetwork.h"
#include "ads/networks/AdNetworkInterstitial.h"
#include "ads/networks/AdNetworkMovie.h"
#include "base/DateTime.h"
#include "base/Random.h"

namespace luminar {

/// Mediates between the networks that the ad server lists for one type of advert: it draws the one to use by priority,
/// rotates the banner, loads and shows interstitials and movies, and writes every outcome into the result log.
///
/// Its routines run on its own node, so they outlive the scene that asked; a caller may await the returned handle.
class AdManager final : public Component {
public:
    /// Shared, so that a routine's network survives a fetch that drops it from the list.
    template <class Network>
    using List = std::vector<std::shared_ptr<Network>>;

    static AdManager& instance() { return GetInstance(""); }
    static AdManager& GetInstance(const std::string& adType);

    static float GetStatusBarHeight();
    static Vec2 GetBannerSize();

    explicit AdManager(std::string adType);

    /// Fetches the lists, unless that is under way. A failure leaves them as they are.
    RoutineHandle GetAdNetwork();
    /// Whether a fetch has ended, well or badly.
    bool isInitialized() const { return initialized; }

    void CreateBanner(AdPlugin::Position position);
    void DestroyBanner();
    void SetVisible(bool wanted);
    void Reload();
    bool isCreatedBanner() const { return adNetworkCurrent && adNetworkCurrent->createdBanner(); }
    AdNetwork::Id GetAdNetworkIdCurrent() const;
    /// Draws the banner network anew, or takes the given one.
    void SetAdNetworkCurrent();
    void SetAdNetworkCurrent(std::shared_ptr<AdNetwork> adNetwork);

    /// Loads network after network until one has a movie.
    RoutineHandle ReadyMovie();
    bool IsReadyMovie() const;
    /// `onFinish` is called exactly once, with whether the reward was earned.
    RoutineHandle ShowMovie(Callback<bool> onFinish);

    /// Loads from one drawn network. `onFinish` is told whether any interstitial is ready.
    RoutineHandle ReadyInterstitial(Callback<bool> onFinish);
    bool IsReadyInterstitial() const;
    RoutineHandle ShowInterstitial(Action onFinish = {});

    /// The banner plug-ins' reports.
    void OnFinishCreateBanner(std::string_view pluginName);
    void OnFinishReloadBanner(bool result);
    void OnClickBanner(std::string_view pluginName);

    /// Has `action` called on the main thread. It is the only operation that another thread may use.
    void EnqueueEvent(Action action);

    int ChoiceRandomIndex(std::span<const int> priorities);

    /// In the server's order, but `movies` by falling priority.
    List<AdNetwork> adNetworks;
    List<AdNetworkMovie> movies;
    List<AdNetworkInterstitial> interstitials;
    bool isMute = false;

private:
    /// What a full-screen advert has put aside. A second one waits its turn, or it would put aside the silence.
    struct Interruption {
        bool bannerVisible;
        float volume;
    };

    void Step() override;
    void OnPause(bool paused) override;
    Action TakeEvent();

    Routine _GetAdNetwork();
    void UpdateAdNetworks(const std::vector<AdListing<BannerNetworkId>>& responce);
    void UpdateMovies(const std::vector<AdListing<MovieNetworkId>>& responce);
    void UpdateInterstitials(const std::vector<AdListing<InterstitialNetworkId>>& responce);
    void FallBackOnLastMediation();
    template <class Network>
    std::shared_ptr<Network> ChoiceRandom(const List<Network>& list);

    void StartReloadAuto();
    void StopReloadAuto();

    Routine _ReadyMovie();
    Routine _ShowMovie(Callback<bool> onFinish);
    Routine _ReadyInterstitial(Callback<bool> onFinish);
    Routine _ShowInterstitial(Action onFinish);
    void BeginInterruption();
    void EndInterruption();

    const std::string adType;
    Random random;
    bool initialized = false;
    bool connecting = false;
    DateTime lastTimeGetAdNetwork;

    std::shared_ptr<AdNetwork> adNetworkCurrent;
    /// Handed to every network that becomes current, so that one drawn after a failed load shows its banner there too.
    AdPlugin::Position bannerPosition = AdPlugin::Position::Top;
    int reloadTime = 0;
    RoutineGroup reloadTimers;
    bool visible = false;

    std::optional<Interruption> interruption;
    bool showingMovie = false;

    std::mutex eventLock;
    std::deque<Action> eventOnSubThraed;
};

}  // namespace luminar
