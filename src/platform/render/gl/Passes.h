#pragma once

#include "platform/Math.h"

namespace luminar {
class Camera;
class Panel;
}  // namespace luminar

/// The two kinds of layer that a picture is made of.
namespace luminar::gl {

class Painter;

/// Its background, meshes and flares, but not its effects.
void DrawCamera(Painter& painter, const Camera& camera);
/// Its widgets and the meshes among them, into a picture of `resolution` pixels.
void DrawPanel(Painter& painter, const Panel& panel, Vec2 resolution);

}  // namespace luminar::gl
