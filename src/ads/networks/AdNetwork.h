#pragma once

#include "ads/networks/AdNetworkBase.h"
#include "ads/plugins/banner/AdPlugin.h"

namespace luminar {

/// A banner network. It has a plug-in of its own, so that two networks of one id cannot take away each other's banner.
class AdNetwork final : public AdNetworkBase<BannerNetworkId, AdPlugin> {
public:
    using AdNetworkBase::AdNetworkBase;

    void CreateBanner(AdPlugin::Position where);
    void DestroyBanner();
    /// These two make the banner instead, when there is none yet.
    void SetVisible(bool visible);
    void Reload();
    /// Removes the banner and the plug-in, for a network that is no longer listed.
    void Retire();

    bool createdBanner() const { return created; }

    AdPlugin::Position position = AdPlugin::Position::Top;

private:
    AdPlugin& GetPlugin() override;

    bool created = false;
};

}  // namespace luminar
