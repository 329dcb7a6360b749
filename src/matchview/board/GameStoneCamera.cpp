/*
 * Limits this camera to the discs' layer and raises its depth by one.
 */
#include "matchview/board/GameStoneCamera.h"

#include "matchview/board/BoardSpace.h"
#include "platform/render/Camera.h"

namespace luminar {

void GameStoneCamera::Start() {
    BaseCamera::Start();
    cam->layers = {BoardSpace::STONE_LAYER};
    ++cam->depth;
}

}  // namespace luminar
