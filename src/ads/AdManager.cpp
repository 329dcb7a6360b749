/*
 * Runs the adverts of one ad type: it fetches the lists of banner, movie and interstitial
 * networks, merges them into those it holds, and picks which to load and show. A banner lives in a
 * cycle, in which a finished reload starts the timer for the next one. Movies and interstitials
 * take turns through `interruption`, which hides the banner and mutes the sound until the advert
 * is over. `GetAdNetwork` has to fill the lists before anything can be loaded. Actions queued
 * under a lock wait for `Step` to run them.
 */
#include "ads/AdManager.h"

#include <algorithm>
#include <map>

#include "ads/AdResult.h"
#include "ads/AwaitCallback.h"
#include "ads/networks/WeightedChoice.h"
#include "ads/plugins/banner/AdPluginNative.h"
#include "ads/protocol/ConnectorGetAdNetwork.h"
#include "base/Log.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Singleton.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/storage/Preferences.h"

namespace luminar {
namespace {

constexpr std::string_view KEY_LAST_MEDIATION = "UTXSe70zWIv3";
constexpr TimeSpan REFETCH_INTERVAL = TimeSpan::FromHours(3);
constexpr double MOVIE_LOAD_LIMIT = 10;
constexpr double INTERSTITIAL_LOAD_LIMIT = 30;
constexpr int INTERSTITIAL_LOAD_ATTEMPTS = 10;

struct Managers {
    std::map<std::string, Ref<AdManager>> instanceList;
};

std::string lastAdmobMediationId() {
    return Preferences::GetString(KEY_LAST_MEDIATION);
}

void SetLastAdmobMediationId(std::string_view id) {
    // Each write is flushed at once, so an unchanged id, which a repeated fetch brings, is not
    // written again.
    if (id == lastAdmobMediationId()) return;
    Preferences::SetString(KEY_LAST_MEDIATION, id);
    Preferences::Flush();
}

/// Brings `list` into line with the server's, keeping the networks that it names again. Returns the others.
template <class Network>
AdManager::List<Network> Merge(AdManager::List<Network>& list,
                               const std::vector<AdListing<typename Network::Id>>& listings, Node& managerNode) {
    // With A and B held and B and C listed, `list` becomes the old B and a new C, in the server's
    // order, and A is returned. Taking B out of `old` also means that an id listed twice gets a
    // second object instead of sharing the first.
    AdManager::List<Network> old = std::exchange(list, {});
    for (const auto& listing : listings) {
        const auto known = std::ranges::find(old, listing.id, &Network::id);
        if (known == old.end()) {
            list.push_back(std::make_shared<Network>(managerNode, listing.id));
        } else {
            list.push_back(*known);
            old.erase(known);
        }
        // Kept networks take the new key and priority too, which also undoes a priority that a
        // failed reload set to 0.
        list.back()->SetParameter(listing.parameter, listing.priority);
    }
    return old;
}

template <class Network>
std::shared_ptr<Network> FirstReady(const AdManager::List<Network>& list) {
    const auto found = std::ranges::find_if(list, &Network::IsReady);
    return found == list.end() ? nullptr : *found;
}

template <class Network>
Routine Load(std::shared_ptr<Network> network, double limit) {
    return AwaitCallback(limit, [network](Action onFinish) { network->Ready(onFinish); });
}

}  // namespace

AdManager& AdManager::GetInstance(const std::string& adType) {
    // A reference into a `std::map` stays valid when other entries are added, so it can still be
    // assigned after the node is made.
    Ref<AdManager>& manager = Lazy<Managers>().instanceList[adType];
    if (!manager) {
        Node& node = Node::CreateRoot(adType.empty() ? "VelmoraAdManager" : "VelmoraAdManager_" + adType);
        node.KeepAcrossScenes();
        manager = node.Add<AdManager>(adType);
    }
    return *manager;
}

float AdManager::GetStatusBarHeight() {
    return AdPluginNative::GetStatusBarHeight();
}

Vec2 AdManager::GetBannerSize() {
    return AdPluginNative::GetBannerSize();
}

AdManager::AdManager(std::string adType) : adType(std::move(adType)), random(Application::random().Fork()) {}

void AdManager::EnqueueEvent(Action action) {
    const std::lock_guard lock(eventLock);
    // An empty action is dropped because `TakeEvent` returns one to say that the queue is empty; a
    // queued one would end the loop in `Step` early.
    if (action) eventOnSubThraed.push_back(std::move(action));
}

Action AdManager::TakeEvent() {
    const std::lock_guard lock(eventLock);
    if (eventOnSubThraed.empty()) return {};
    Action action = std::move(eventOnSubThraed.front());
    eventOnSubThraed.pop_front();
    return action;
}

// Each action runs after `TakeEvent` has released the lock, so it may queue another without a
// deadlock. That one still runs in this same step.
void AdManager::Step() {
    while (const Action action = TakeEvent()) action();
}

void AdManager::OnPause(bool paused) {
    if (paused || !initialized || showingMovie) return;
    // After a fetch at 9:00, a return to the game at 11:59 fetches nothing and one at 12:00 does.
    if (Clock::Now() - lastTimeGetAdNetwork >= REFETCH_INTERVAL) GetAdNetwork();
}

RoutineHandle AdManager::GetAdNetwork() {
    return Run(_GetAdNetwork());
}

Routine AdManager::_GetAdNetwork() {
    // A call during a running fetch ends at once, without waiting for that fetch, so its end does
    // not mean that the lists are filled.
    if (std::exchange(connecting, true)) co_return;
    ConnectorGetAdNetwork connector;
    co_await connector.Connect(adType);
    connecting = false;

    // After a failed fetch the lists and the reload time stay as they were.
    if (connector.success) {
        UpdateAdNetworks(connector.adInfos);
        reloadTime = connector.reloadTime;
        UpdateMovies(connector.movieInfos);
        UpdateInterstitials(connector.interstitialInfos);
        // A later fetch loads movies as well, or a game that started without the ad server would never have one;
        // the first load is the caller's.
        if (initialized) ReadyMovie();
    }
    // Reached both when no fetch has yet succeeded and when the server names no banner network.
    if (adNetworks.empty()) FallBackOnLastMediation();
    // Set after a failure too, so `OnPause` waits the whole interval before it tries again.
    lastTimeGetAdNetwork = Clock::Now();
    initialized = true;
}

void AdManager::UpdateAdNetworks(const std::vector<AdListing<BannerNetworkId>>& responce) {
    for (const auto& dropped : Merge(adNetworks, responce, node())) dropped->Retire();
    for (const auto& listing : responce) {
        if (listing.id == AdNetwork::Id::AdMobMediation) SetLastAdmobMediationId(listing.parameter.key);
    }
    // The current network may be one of those just retired. The choice is made afresh even if it
    // is not, so a fetch can move the banner to another network.
    SetAdNetworkCurrent();
}

void AdManager::UpdateMovies(const std::vector<AdListing<MovieNetworkId>>& responce) {
    Merge(movies, responce, node());
    // `_ReadyMovie` and `FirstReady` go through the list from the front, so this order is what
    // makes the highest priority load and show first.
    std::ranges::sort(movies, std::greater(), &AdNetworkMovie::priority);
}

void AdManager::UpdateInterstitials(const std::vector<AdListing<InterstitialNetworkId>>& responce) {
    Merge(interstitials, responce, node());
}

void AdManager::FallBackOnLastMediation() {
    const std::string id = lastAdmobMediationId();
    if (id.empty()) return;
    Merge(adNetworks, {{AdNetwork::Id::AdMobMediation, {.key = id}}}, node());
    // The saved id belongs to the default manager's banner; it must not take the place of the house adverts.
    if (adType.empty()) SetAdNetworkCurrent();
}

int AdManager::ChoiceRandomIndex(std::span<const int> priorities) {
    return luminar::ChoiceRandomIndex(priorities, random);
}

template <class Network>
std::shared_ptr<Network> AdManager::ChoiceRandom(const List<Network>& list) {
    std::vector<int> priorities;
    for (const auto& network : list) priorities.push_back(network->priority);
    // The indices of `priorities` match those of `list`, and an empty list gives null without a
    // draw.
    return list.empty() ? nullptr : list[ChoiceRandomIndex(priorities)];
}

AdNetwork::Id AdManager::GetAdNetworkIdCurrent() const {
    return adNetworkCurrent ? adNetworkCurrent->id : AdNetwork::Id::None;
}

void AdManager::SetAdNetworkCurrent() {
    SetAdNetworkCurrent(ChoiceRandom(adNetworks));
}

void AdManager::SetAdNetworkCurrent(std::shared_ptr<AdNetwork> adNetwork) {
    adNetworkCurrent = std::move(adNetwork);
    // Hands on the position asked for last, so a `CreateBanner` call made before the first fetch
    // is not lost.
    if (adNetworkCurrent) adNetworkCurrent->position = bannerPosition;
}

void AdManager::CreateBanner(AdPlugin::Position position) {
    visible = true;
    bannerPosition = position;
    if (adNetworkCurrent) adNetworkCurrent->CreateBanner(position);
}

void AdManager::DestroyBanner() {
    visible = false;
    StopReloadAuto();
    // Goes through all the networks, as one that was current earlier may still have its banner.
    for (const auto& network : adNetworks) network->DestroyBanner();
}

void AdManager::SetVisible(bool wanted) {
    visible = wanted;
    // Without a current network the wish is only remembered; `OnFinishCreateBanner` applies it
    // later.
    if (!adNetworkCurrent) return;
    StopReloadAuto();
    if (visible) StartReloadAuto();
    for (const auto& network : adNetworks) network->SetVisible(visible && network == adNetworkCurrent);
}

void AdManager::Reload() {
    StopReloadAuto();
    if (adNetworkCurrent && visible) adNetworkCurrent->Reload();
}

void AdManager::StartReloadAuto() {
    // The timer fires once; the cycle goes on because `OnFinishReloadBanner` starts it again. A
    // reload time of 0 turns automatic reloading off.
    if (reloadTime > 0) reloadTimers.Add(RunAfter(reloadTime, Bind(this, &AdManager::Reload)));
}

void AdManager::StopReloadAuto() {
    reloadTimers.StopAll();
}

void AdManager::OnFinishCreateBanner(std::string_view pluginName) {
    Log::Debug("OnFinishCreateBanner({})", pluginName);
    SetVisible(visible);
    Reload();
}

void AdManager::OnFinishReloadBanner(bool result) {
    Log::Debug("OnFinishReloadBanner({})", result);
    // Reported before a new network is chosen, so that a failure counts against the one that
    // failed.
    AdResult::instance().OnFinishReloadBanner(GetAdNetworkIdCurrent(), result);
    if (!result) {
        if (adNetworkCurrent) adNetworkCurrent->priority = 0;
        SetAdNetworkCurrent();
    }
    StartReloadAuto();
}

void AdManager::OnClickBanner(std::string_view pluginName) {
    Log::Debug("OnClickBanner({})", pluginName);
    AdResult::instance().OnClickBanner(GetAdNetworkIdCurrent());
}

RoutineHandle AdManager::ReadyMovie() {
    return Run(_ReadyMovie());
}

Routine AdManager::_ReadyMovie() {
    // Goes through a copy, since a fetch or a failed show may change `movies` while this waits.
    // The copy also keeps the networks alive.
    for (const auto& network : List<AdNetworkMovie>(movies)) {
        co_await Load(network, MOVIE_LOAD_LIMIT);
        if (network->IsReady()) co_return;
    }
}

bool AdManager::IsReadyMovie() const {
    return FirstReady(movies) != nullptr;
}

RoutineHandle AdManager::ShowMovie(Callback<bool> onFinish) {
    return Run(_ShowMovie(std::move(onFinish)));
}

Routine AdManager::_ShowMovie(Callback<bool> onFinish) {
    // Nothing may wait between this and `BeginInterruption`. Otherwise two shows could both find
    // the way free, and the second would save the hidden banner and the volume 0 as the state to
    // restore.
    co_await Until([this] { return !interruption; });
    bool result = false;
    showingMovie = true;
    BeginInterruption();
    if (const auto network = FirstReady(movies)) {
        AdResult::instance().OnShowMovie(network->id);
        co_await network->Show();
        result = network->IsComplete();
        // A failed network is gone until a fetch names it again; the local pointer keeps it alive
        // for the report below.
        if (network->IsError()) std::erase(movies, network);
        AdResult::instance().OnFinishMovie(network->id, result);
    }
    co_await NextFrame();
    EndInterruption();
    showingMovie = false;
    // Called last, with the banner and sound restored and the next show free to begin. Without a
    // ready movie it still comes, with false.
    onFinish(result);
}

RoutineHandle AdManager::ReadyInterstitial(Callback<bool> onFinish) {
    return Run(_ReadyInterstitial(std::move(onFinish)));
}

Routine AdManager::_ReadyInterstitial(Callback<bool> onFinish) {
    const auto network = ChoiceRandom(interstitials);
    // Tries the one network drawn above up to ten times; with no network the loop is skipped.
    for (int attempt = 1; network && !network->IsReady(); ++attempt) {
        co_await Load(network, INTERSTITIAL_LOAD_LIMIT);
        if (attempt == INTERSTITIAL_LOAD_ATTEMPTS) break;
        // Puts a frame between attempts, so that loads that fail at once do not use them all up in
        // one frame.
        co_await NextFrame();
    }
    // Asks about the whole list, so the answer can be true through another network although the
    // one drawn here failed.
    onFinish(IsReadyInterstitial());
}

bool AdManager::IsReadyInterstitial() const {
    return FirstReady(interstitials) != nullptr;
}

RoutineHandle AdManager::ShowInterstitial(Action onFinish) {
    return Run(_ShowInterstitial(std::move(onFinish)));
}

Routine AdManager::_ShowInterstitial(Action onFinish) {
    co_await Until([this] { return !interruption; });
    BeginInterruption();
    if (const auto network = FirstReady(interstitials)) {
        co_await network->Show();
        if (network->IsClick()) AdResult::instance().OnClickInterstitial(network->id);
        if (network->IsError()) std::erase(interstitials, network);
        AdResult::instance().OnFinishShowInterstitial(network->id, !network->IsError());
    }
    co_await NextFrame();
    EndInterruption();
    onFinish();
}

void AdManager::BeginInterruption() {
    // Saved before `SetVisible(false)`, which overwrites `visible`. With a banner shown at volume
    // 0.8, this holds true and 0.8, and `EndInterruption` brings both back.
    interruption = {visible, SoundPlayer::masterVolume()};
    if (visible) SetVisible(false);
    SoundPlayer::SetMasterVolume(0);
}

void AdManager::EndInterruption() {
    if (interruption->bannerVisible) SetVisible(true);
    SoundPlayer::SetMasterVolume(interruption->volume);
    // Cleared last, as the lines above still read it; this lets the next waiting show start.
    interruption.reset();
}

}  // namespace luminar
