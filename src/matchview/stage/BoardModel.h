#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "ui/view/NodeOf.h"

namespace luminar {

class MeshView;

/// Gives a node a mesh of the built-in material of that name.
MeshView& AddMesh(NodeOf node, std::shared_ptr<const Mesh> mesh, std::string_view materialName);

/// The shapes of the board and of what lies on it.
namespace BoardModel {

/// Brings a disc to the size of a square.
inline constexpr float STONE_SCALE_DEFAULT = 0.01f;
/// The frame's reach from the middle of the board, and the height of its underside.
inline constexpr float FRAME_REACH = 9.05f;
inline constexpr float FRAME_BOTTOM = -0.7f;

/// Black face up. All discs of the board share it, and so are drawn at once.
std::shared_ptr<const Mesh> Disc();
/// The same, round enough to be seen close up.
std::shared_ptr<const Mesh> FineDisc();
/// Level, and seen from above.
std::shared_ptr<const Mesh> Square(float side, float height = 0);
/// One square of the board, level at its node. Every marker and the cursor share it.
std::shared_ptr<const Mesh> Tile();
/// A mitred moulding, with its texture laid over the whole from above.
std::shared_ptr<const Mesh> Frame();

}  // namespace BoardModel
}  // namespace luminar
