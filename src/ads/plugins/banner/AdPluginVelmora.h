#pragma once

#include <optional>

#include "ads/plugins/banner/AdPlugin.h"

namespace luminar {

class AdView;

/// The banner for the maker's own apps. Each reload draws another of the server's house adverts by priority.
class AdPluginVelmora final : public AdPlugin {
public:
    using AdInfo = HouseAd;

    /// Gives the adverts for apps that the player has already half the lowest priority.
    static void DemoteInstalledApps(std::vector<AdInfo>& ads, const std::function<bool(std::string)>& isInstalled);

    void SetParameter(const AdParameter& parameter) override;
    void CreateBanner(Position position) override;
    void DestroyBanner() override;
    void SetVisible(bool visible) override;
    void Reload() override;

private:
    void SetAdInfoCurrent();

    std::vector<AdInfo> adInfos;
    /// An index into `adInfos`.
    std::optional<int> adInfoCurrent;
    Ref<AdView> adView;
};

}  // namespace luminar
