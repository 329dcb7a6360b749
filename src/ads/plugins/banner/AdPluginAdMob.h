#pragma once

#include "ads/plugins/banner/AdPlugin.h"
#include "ads/providers/LocalBanner.h"

namespace luminar {

class AdManager;

/// A banner whose events come from another thread, and are all reported through the manager's queue.
class AdPluginAdMob final : public AdPlugin {
public:
    /// The request that this network's banners and interstitials share. Test devices added later are not in it.
    static const AdRequest& GetRequest();

    explicit AdPluginAdMob(bool isMediation) : isMediation(isMediation) {}

    void SetParameter(const AdParameter& parameter) override { adUnitId = parameter.key; }
    void CreateBanner(Position position) override;
    void DestroyBanner() override;
    void SetVisible(bool visible) override;
    void Reload() override;

private:
    void Report(AdEvent event);

    const bool isMediation;
    std::string adUnitId;
    Ref<LocalBanner> bannerView;
    Ref<AdManager> adManager;
};

}  // namespace luminar
