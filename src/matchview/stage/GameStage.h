#pragma once

#include "platform/Math.h"
#include "platform/scene/Object.h"

namespace luminar {

class GameBoardObject;
class GameCamera;
class GameDoor3DObject;
class GameStoneCamera;

/// How steeply the camera looks down on the board, in degrees.
enum class CameraPosType { X_60, X_70, X_80, X_90 };

struct CameraPose {
    static CameraPose Of(CameraPosType type);

    Vec3 position;
    float pitch;
};

/// All that is solid in the match scene: the board on its table, the lounge and its door, the lights and the cameras.
struct GameStage {
    /// An empty board that takes no touches, seen from X_80, and a closed door.
    static GameStage Build();

    void PlaceCamera(CameraPosType type) const;

    Ref<GameBoardObject> boardObj;
    /// The disc camera is its child: it follows it, and is switched with its node.
    Ref<GameCamera> cameraGame;
    Ref<GameStoneCamera> cameraStone;
    Ref<GameDoor3DObject> door3d;
};

}  // namespace luminar
