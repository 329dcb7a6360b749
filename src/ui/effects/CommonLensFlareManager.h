#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "ui/effects/CommonLensFlare.h"

namespace luminar {

class Camera;

/// Keeps lens flares by key, with a camera of their own.
class CommonLensFlareManager final : public Component {
public:
    static constexpr std::string_view DEFALT_LENS_FLARE_KEY = "default";

    static CommonLensFlareManager& CreateObject(bool active = true);

    /// Makes the default flare, inactive.
    void Init();
    /// Null when there is none under that key.
    CommonLensFlare* GetLensFlare(std::string_view key = DEFALT_LENS_FLARE_KEY) const {
        return dicLensFlare.ValueOr(key).get();
    }

    /// It draws over the world and under the panels, unless its depth is changed.
    Ref<Camera> lensFlareCamera;

private:
    OrderedMap<std::string, Ref<CommonLensFlare>> dicLensFlare;
};

}  // namespace luminar
