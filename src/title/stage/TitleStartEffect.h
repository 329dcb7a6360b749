#pragma once

#include "platform/Math.h"
#include "ui/view/View.h"

namespace luminar {

/// The glow of the start button while it is pressed: a square of light in its node's x-z plane.
class TitleStartEffect final : public View<TitleStartEffect> {
public:
    void Init();
    void Show() { TintTo(Color::WHITE); }
    void Hide() { TintTo(Color::BLACK); }

private:
    void TintTo(Color color);
    void SetTint(Color color);

    Color nowColor = Color::BLACK;
};

}  // namespace luminar
