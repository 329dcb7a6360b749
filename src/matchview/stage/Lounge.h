#pragma once

#include "platform/Math.h"

namespace luminar {

class Node;

/// The room around the board, which lies on a table at the far end from the door. Its lamplight is painted into its
/// vertices and it is one mesh to a material, so it costs little to draw; the board's camera sees only the table top.
namespace Lounge {

/// The middle of the threshold, and the size of the doorway.
inline constexpr Vec3 DOOR_POS{0, -35, -420};
inline constexpr Vec2 DOOR_SIZE{76, 140};

void Build(Node& parent);

}  // namespace Lounge
}  // namespace luminar
