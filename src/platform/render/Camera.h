#pragma once

#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

namespace luminar {

/// Draws the meshes of some layers over the whole screen, looking along its node's z axis.
///
/// Cameras and panels are drawn in one rising order of `depth`, a camera first where they are equal; so by default the
/// world lies under all widgets. The screen starts black.
class Camera final : public Component {
public:
    /// Applied to all that has been drawn once this camera is done. 0 is off and costs nothing; 1 is strong.
    struct Effects {
        float vignette = 0;
        float chromaticAberration = 0;
        float bloom = 0;
    };

    /// Screen points are pixels from the bottom-left corner.
    Ray RayThrough(Vec2 screenPoint) const;
    /// The point under `screenPoint` that lies `distance` in front of the camera.
    Vec3 ScreenToWorld(Vec2 screenPoint, float distance) const;
    /// z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 worldPoint) const;

    Matrix ViewMatrix() const;
    Matrix ProjectionMatrix() const;

    int depth = -100;
    std::vector<Layer> layers{Layer::DEFAULT};
    /// Fills the screen first. Without one, the camera draws over what is there.
    std::optional<Color> background;
    /// Whether what the previous camera drew may hide what this one draws.
    bool sharesDepthBuffer = false;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the visible height of an orthographic camera.
    float orthographicSize = 5;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    Effects effects;

private:
    void OnWake() override;
};

}  // namespace luminar
