/*
 * Shows a small advert at an edge of the screen. OnWake creates an empty frame, and each accepted
 * load puts the next campaign's picture into it. CreateFromText reads place and account from a
 * text and starts the first load itself.
 */
#include "ads/providers/LocalBanner.h"

#include "ads/plugins/banner/AdPluginNative.h"
#include "ads/providers/BannerFrame.h"
#include "base/Text.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Sprite.h"

namespace luminar {
namespace {

constexpr float STANDARD_ASPECT = 6.4f;
/// Apart from the rest of the campaigns, which are large and shown seldom.
constexpr std::string_view BANNER_ATLAS = "Sprites/Atlas/AdvertBanner";
/// Counted from the end of a description, since a key may hold colons.
constexpr int SPOT_FIELD = 12;
constexpr int GRAVITY_FIELD = 9;

}  // namespace

LocalBanner& LocalBanner::CreateFromText(Node& node, std::string_view description) {
    const std::vector<std::string> fields = Split(description, ':');
    // With 14 fields the gravity is field 14 - 9 = 5 and the spot field 14 - 12 = 2. Fewer than 12
    // fields make an index wrap round, and at() throws.
    const int gravity = ParseInt(fields.at(fields.size() - GRAVITY_FIELD)).value_or(0);
    const int row = gravity & BOTTOM ? 2 : 0;
    const int column = gravity & LEFT ? 0 : gravity & RIGHT ? 2 : 1;

    // Relies on Pivot counting three to a row from the upper left: BOTTOM with RIGHT gives 3 * 2 +
    // 2 = 8.
    auto& banner = node.Add<LocalBanner>(Delivery::MAIN_THREAD, Size::STANDARD, static_cast<Pivot>(3 * row + column));
    banner.Load({.key = fields.at(1), .spotId = fields.at(fields.size() - SPOT_FIELD)});
    return banner;
}

void LocalBanner::OnWake() {
    frame = BannerFrame::Create("AdBanner", side, Bind(this, &LocalBanner::FollowLink));
}

void LocalBanner::OnDestroy() {
    // The frame lies on the overlay, not under this node, so it would outlive the banner.
    if (frame) frame->node().Destroy();
}

void LocalBanner::SetVisible(bool visible) {
    frame->SetVisible(visible);
}

void LocalBanner::FinishLoad(bool accepted) {
    // The picture of an earlier load stays up.
    if (!accepted) return Raise(AdEvent::LOAD_FAILED);
    Vec2 pixels = AdPluginNative::GetBannerSize();
    // A height of 100 pixels gives a width of 640.
    if (size == Size::STANDARD) pixels.x = pixels.y * STANDARD_ASPECT;
    frame->Replace<Sprite>(pixels).SetPicture(Resources::LoadAtlas(BANNER_ATLAS), NextCampaign() + "_banner");
    Raise(AdEvent::LOADED);
}

}  // namespace luminar
