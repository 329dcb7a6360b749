#pragma once

namespace luminar {

class Node;

/// Builds the room of the title: a rug laid out as a game before a small stage, on which the menu's boards stand. The
/// floor is y = 0, and the stage's middle is the origin.
void BuildTitleLounge(Node& room);

/// The opening in the wall before the stage, which the curtain fills.
namespace Proscenium {

inline constexpr float Z = -5.5f;
inline constexpr float HALF_WIDTH = 3.7f;
inline constexpr float HEIGHT = 10.4f;

}  // namespace Proscenium

}  // namespace luminar
