/*
 * Keeps the list of house adverts and shows one of them at a time in an AdView that lives on a
 * child node. SetParameter brings the list, CreateBanner makes the view, and Reload draws an
 * advert and hands its two addresses to the view. Without a view or an advert, Reload stops
 * quietly and the manager gets no report from it.
 */
#include "ads/plugins/banner/AdPluginVelmora.h"

#include "ads/AdConfig.h"
#include "ads/AdManager.h"
#include "ads/plugins/banner/AdView.h"
#include "base/Log.h"
#include "base/Numbers.h"

namespace luminar {
namespace {

/// None of the maker's phone apps can be installed on a desktop.
bool IsInstalledApp(std::string_view /*packegeId*/) {
    return false;
}

}  // namespace

// Halving needs a lowest priority of at least 2. Priorities 10 and 30 give 5 to an installed app.
// Priorities 1 and 3 would give 0, so they are first doubled to 2 and 6, and the installed app
// gets 1; the odds among the others stay the same.
void AdPluginVelmora::DemoteInstalledApps(std::vector<AdInfo>& ads,
                                          const std::function<bool(std::string)>& isInstalled) {
    if (ads.empty()) return;
    int demoted = std::ranges::min_element(ads, {}, &AdInfo::priority)->priority / 2;
    if (demoted == 0) {
        demoted = 1;
        // Capping at INT_MAX / 2 keeps the doubling from overflowing.
        for (AdInfo& ad : ads) ad.priority = 2 * std::min(ad.priority, INT_MAX / 2);
    }
    for (AdInfo& ad : ads) {
        if (isInstalled(ad.urlScheme + "://")) ad.priority = demoted;
    }
}

void AdPluginVelmora::SetParameter(const AdParameter& parameter) {
    adInfos = parameter.houseAds;
    // The old index belongs to the previous list and might lie beyond the end of the new one.
    adInfoCurrent.reset();
    DemoteInstalledApps(adInfos, IsInstalledApp);
}

void AdPluginVelmora::CreateBanner(Position position) {
    Log::Debug("CreateBanner({})", EnumName(position));
    // A second call keeps the existing view and its position, yet still reports to the manager.
    if (!adView) adView = node().CreateChild("AdView").Add<AdView>(position);
    node().Get<AdManager>()->OnFinishCreateBanner(AdConfig::AD_CODE_VELMORA);
}

void AdPluginVelmora::DestroyBanner() {
    Log::Debug("DestroyBanner()");
    // The reference is cleared before the node goes, so a repeated call finds nothing to destroy.
    if (adView) std::exchange(adView, nullptr)->node().Destroy();
}

void AdPluginVelmora::SetVisible(bool visible) {
    Log::Debug("SetVisible({})", visible);
    if (adView) adView->SetVisible(visible);
}

void AdPluginVelmora::Reload() {
    Log::Debug("Reload()");
    SetAdInfoCurrent();
    if (!adView || !adInfoCurrent) return;
    const AdInfo& ad = adInfos[*adInfoCurrent];
    adView->LoadAd(ad.bannerUrl, ad.clickUrl, Bind(node().Get<AdManager>(), &AdManager::OnFinishReloadBanner));
}

void AdPluginVelmora::SetAdInfoCurrent() {
    std::vector<int> candidates;
    std::vector<int> priorities;
    for (int index = 0; index < Count(adInfos); ++index) {
        // The current advert sits out the draw unless it is the only one. An empty adInfoCurrent
        // equals no index, so the first draw skips nothing.
        if (index == adInfoCurrent && adInfos.size() > 1) continue;
        candidates.push_back(index);
        priorities.push_back(adInfos[index].priority);
    }
    // The draw yields a place in the shortened list, which candidates turns back into an index of
    // adInfos. With three adverts and current index 0, candidates is {1, 2}, so a drawn 1 means
    // advert 2.
    if (!candidates.empty()) adInfoCurrent = candidates[AdManager::instance().ChoiceRandomIndex(priorities)];
}

}  // namespace luminar
