#pragma once

#include "ads/plugins/banner/AdPlugin.h"
#include "ads/plugins/banner/NendAdBannerParams.h"

namespace luminar {

class LocalBanner;

/// A banner that loads as it is made, and is reloaded by being replaced. It reports nothing to the manager.
class AdPluginNend final : public AdPlugin {
public:
    void SetParameter(const AdParameter& parameter) override;
    void CreateBanner(Position position) override;
    void DestroyBanner() override;
    void SetVisible(bool visible) override;
    void Reload() override;

private:
    LocalBanner& CreateNendAdBanner();

    NendAdBannerParams params;
    Ref<LocalBanner> banner;
};

}  // namespace luminar
