#pragma once

#include <string_view>

#include "platform/scene/Object.h"

namespace luminar {

class Animator;
class Node;

/// The cabinet of a menu board: a panel on a brass stand, with a plaque on top and two covers that swing open. It is
/// modelled in units of its own, about a hundred to one of the ring's.
struct TitleBoardModel {
    static constexpr std::string_view ANIME_IDLE = "anim_prop_idle";
    static constexpr std::string_view ANIME_OPEN = "anim_prop_open";
    static constexpr std::string_view ANIME_CLOSE = "anim_prop_close";

    /// Scales `board`, and builds the cabinet below it, closed.
    static TitleBoardModel Build(Node& board);

    /// All that rises and sinks on the stand.
    Ref<Node> boardRoot;
    Ref<Animator> animator;
    /// The middle of the panel.
    Ref<Node> center;
    /// On the seam between the covers. Left and right are the board's own.
    Ref<Node> coverL;
    Ref<Node> coverR;
};

}  // namespace luminar
