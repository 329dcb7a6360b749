#pragma once

#include "ads/providers/AdProvider.h"
#include "platform/widgets/Pivot.h"

namespace luminar {

class BannerFrame;

/// A provider's banner. It starts visible and empty, shows the next campaign after each load, and goes with its
/// component.
class LocalBanner final : public AdProvider {
public:
    /// They differ on tablets only, where a standard banner is narrower than the screen.
    enum class Size { STANDARD, FULL_WIDTH };

    /// The flags of a gravity, which places a banner that is described in text.
    static constexpr int LEFT = 1, TOP = 2, RIGHT = 4, BOTTOM = 8, CENTER = 32;

    /// A banner that loads at once, from "name:key:spot:log:adjust:gravity" and eight margins.
    static LocalBanner& CreateFromText(Node& node, std::string_view description);

    LocalBanner(Delivery delivery, Size size, Pivot side) : AdProvider(delivery), size(size), side(side) {}

    void SetVisible(bool visible);

private:
    void OnWake() override;
    void OnDestroy() override;
    void FinishLoad(bool accepted) override;

    const Size size;
    const Pivot side;
    Ref<BannerFrame> frame;
};

}  // namespace luminar
