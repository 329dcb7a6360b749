#pragma once

#include "ads/AdTypes.h"
#include "base/Bytes.h"
#include "base/Result.h"
#include "platform/scene/Component.h"

namespace luminar {

class BannerFrame;

/// Shows a house advert, from a node below its `AdManager`. A banner comes as a bundle of one picture, which is
/// downloaded once and then kept in the profile.
class AdView final : public Component {
public:
    static void ClearCache();

    explicit AdView(BannerPosition position) : position(position) {}

    void SetVisible(bool visible);
    /// Does nothing, and calls nobody, during another load or for the banner that is shown already.
    void LoadAd(const std::string& bannerUrl, const std::string& newClickUrl, Callback<bool> onFinish);

private:
    void OnWake() override;
    void OnDestroy() override;
    Routine ReplaceBanner(std::string bannerUrl, Callback<bool> onFinish);
    Routine LoadBannerImage(std::string bannerUrl);
    Status CreateBannerImage(ByteView bundle);
    void OnClickBanner();
    void OpenURL() const;

    const BannerPosition position;
    Ref<BannerFrame> frame;
    std::string bannerUrlLast;
    std::string clickUrl;
    bool loadingAd = false;
};

}  // namespace luminar
