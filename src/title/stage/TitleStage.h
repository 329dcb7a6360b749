#pragma once

#include "platform/scene/Object.h"

namespace luminar {

class Animator;
class Node;
class TitleAnimeObject;
class TitleCameraAnimetor;

/// All that stands in the title's scene but the ring's boards: the lounge, the curtain, the logo and the camera.
struct TitleStage {
    static TitleStage Build();

    /// The middle of the stage, still empty.
    Ref<Node> ringPlace;
    Ref<TitleCameraAnimetor> animetorCamera;
    Ref<Animator> animatorCurtain;
    /// Inactive.
    Ref<TitleAnimeObject> objAnime;
    Ref<Node> objGameStart;
};

}  // namespace luminar
