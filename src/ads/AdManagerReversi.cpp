/*
 * Passes the game's advert calls on to two managers, which OnCleate looks up when the component
 * wakes. Init sets up AdConfig first and then fetches each manager's networks. What the class adds
 * itself is small: a flag for each banner so that it is made once, the visibility last applied,
 * and a time limit on the wait for an interstitial.
 */
#include "ads/AdManagerReversi.h"

#include "ads/AdConfig.h"
#include "ads/AdManager.h"
#include "ads/AwaitCallback.h"
#include "base/Log.h"
#include "core/GlobalData.h"
#include "core/device/NativeUtilLib.h"
#include "platform/Application.h"
#include "platform/Singleton.h"

namespace luminar {
namespace {

constexpr const char* APP_CODE = "quillmoss";
constexpr const char* HOUSE_AD_TYPE = "velmora";

// The flag is set by the first call, so a later one returns at once and changes neither position
// nor visibility, even if its `viewFlg` differs.
void CreateOnce(AdManager& manager, bool& created, AdPlugin::Position position, bool viewFlg) {
    if (std::exchange(created, true)) return;
    manager.CreateBanner(position);
    if (!viewFlg) manager.SetVisible(false);
}

bool DeveloperHidesBanners() {
    return Application::IsDebugBuild() && GlobalData::instance().devflgHideAd;
}

}  // namespace

AdManagerReversi& AdManagerReversi::instance() {
    return LazyComponent<AdManagerReversi>("AdManagerReversi");
}

void AdManagerReversi::OnCleate() {
    adManager = AdManager::instance();
    adManagerVelmora = AdManager::GetInstance(HOUSE_AD_TYPE);
}

Routine AdManagerReversi::Init() {
    AdConfig::instance().Init(APP_CODE, NativeUtilLib::BundleVersion());
    co_await adManager->GetAdNetwork();
    co_await adManagerVelmora->GetAdNetwork();
    // Started but not awaited: Init ends while the movie may still be loading.
    adManager->ReadyMovie();
}

void AdManagerReversi::CreateBunner(bool viewFlg) {
    CreateOnce(*adManager, flgCreateBunner, AdPlugin::Position::Top, viewFlg);
}

void AdManagerReversi::CreateBunnerVelmora(bool viewFlg) {
    CreateOnce(*adManagerVelmora, flgCreateBunnerVelmora, AdPlugin::Position::Bottom, viewFlg);
}

void AdManagerReversi::SetVisibleBunner(bool visible) {
    // Kept after the developer's switch is applied, so IsVisibleBunner can say false although the
    // caller asked for true.
    adManagerVisible = visible && !DeveloperHidesBanners();
    adManager->SetVisible(adManagerVisible);
}

void AdManagerReversi::SetVisibleBunnerVelmora(bool visible) {
    Log::Debug("SetVisibleBunnerVelmora:{}", visible);
    adManagerVelmoraVisible = visible && !DeveloperHidesBanners();
    adManagerVelmora->SetVisible(adManagerVelmoraVisible);
}

void AdManagerReversi::ReloadBunner() {
    adManager->Reload();
}

void AdManagerReversi::ReloadBunnerVelmora() {
    adManagerVelmora->Reload();
}

bool AdManagerReversi::IsReadyMovie() const {
    return adManager->IsReadyMovie();
}

void AdManagerReversi::ShowMovie(Callback<bool> onFinish) {
    adManager->ShowMovie(std::move(onFinish));
}

bool AdManagerReversi::IsReadyInterstitial() const {
    return adManager->IsReadyInterstitial();
}

Routine AdManagerReversi::ReadyInterstitial(float maxWait) {
    if (IsReadyInterstitial()) co_return;
    // The result is dropped here; a caller asks IsReadyInterstitial afterwards, as
    // AwaitInterstitial does.
    co_await AwaitCallback(maxWait, [this](Action done) { adManager->ReadyInterstitial([done](bool) { done(); }); });
}

Routine AdManagerReversi::ShowInterstitial() {
    co_await adManager->ShowInterstitial();
}

}  // namespace luminar
