#pragma once

#include "ads/AdTypes.h"
#include "platform/scene/Component.h"

namespace luminar {

/// Drives one network's banner, from the node of its `AdManager`. It may report to the manager that the banner exists,
/// that a load has ended and that it was tapped; only a reported load is logged and brings on the next one.
class AdPlugin : public Component {
public:
    using Position = BannerPosition;

    /// Called before the first `CreateBanner`, and whenever the server lists the network again.
    virtual void SetParameter(const AdParameter& parameter) = 0;
    virtual void CreateBanner(Position position) = 0;
    /// These three do nothing without a banner.
    virtual void DestroyBanner() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Reload() = 0;
};

}  // namespace luminar
