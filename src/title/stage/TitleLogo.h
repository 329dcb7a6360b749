#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace luminar {

/// The game's logo and the start button, which float before the curtain. Below its node one unit is one pixel of the
/// camera's first view. They stand complete from the start, and sway a little; `Pose` shows them on their way in.
class TitleLogo final : public Component {
public:
    /// When, in the entrance, the logo and the button are first seen, and when it is over.
    static constexpr float LOGO_TIME = 0.2f;
    static constexpr float BUTTON_TIME = 1.3f;
    static constexpr float ENTRANCE_TIME = 1.9f;

    void Pose(float time);

    Ref<Node> objLogo;
    /// A disc that lies in its own x-z plane and has a hit shape; its brass setting; the light behind them.
    Ref<Node> objButton;
    Ref<Node> objButtonBg;
    Ref<Node> objHalo;

private:
    void OnWake() override;
    void Step() override;
    void BuildLogo();
    void BuildButton();

    Ref<Node> luminar;
    Ref<Node> reversi;
    Ref<Node> ribbon;
    Ref<Node> wings;
    std::array<Ref<Node>, 2> discs;
    float age = 0;
};

}  // namespace luminar
