#pragma once

#include "ui/screen/ScreenController.h"

namespace luminar {

/// A scene for judging the discs' fading material: a half-transparent disc spins and comes to rest on white.
class TempController final : public ScreenController {
public:
    static Component& BuildScene() { return CreateScene<TempController>(); }

private:
    void Start() override;
    void CreateCameraAndLights();
};

}  // namespace luminar
