#pragma once

#include <string_view>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace luminar {

/// Flies its node, the camera's, between the logo and the menu. It starts at the logo.
class TitleCameraAnimetor final : public Component {
public:
    static constexpr Vec3 LOGO_POSITION{0, 6.2f, -30};
    static constexpr Vec3 LOGO_ANGLES{4.5f, 0, 0};

    /// Each ends after the time of a flight.
    Routine StartAnimeLogo2Select();
    Routine StartAnimeSelectWait();
    Routine StartAnimeSelect2Logo();

private:
    void OnWake() override;
    Routine Play(std::string_view state);
};

}  // namespace luminar
