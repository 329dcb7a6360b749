#pragma once

#include "ui/screen/BaseCamera.h"

namespace luminar {

/// Draws the discs over the picture of the `GameCamera`, from the same place.
class GameStoneCamera final : public BaseCamera {
private:
    void Start() override;
};

}  // namespace luminar
