/*
 * Turns a new press of the pointer into a square and reports it to the registered listeners. A
 * press that hits nothing, or no square, is dropped.
 */
#include "matchview/board/GameCamera.h"

#include <algorithm>

#include "matchview/board/GameBoardObject.h"
#include "platform/input/HitBox.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace luminar {
namespace {

constexpr float TOUCH_DISTANCE = 100;

}  // namespace

GameCamera::GameCameraEventListner& GameCamera::GetEventListner(NodeOf go) {
    auto& listner = go->GetOrAdd<GameCameraEventListner>();
    // Repeated calls for one node must not add its listener twice, or each touch would be reported
    // twice.
    if (std::ranges::count(listners, &listner, &Ref<GameCameraEventListner>::get) == 0) listners.emplace_back(listner);
    return listner;
}

void GameCamera::Step() {
    if (!Input::PointerWentDown()) return;
    const auto hit = CastPointer(*cam, TOUCH_DISTANCE);
    if (!hit) return;
    const int grid = GameBoardObject::GetWoldPos2Grid(hit->point.x, hit->point.z);
    if (!Squares::IsSquare(grid)) return;
    // Runs over a copy, so a callback may register another listener without disturbing the loop.
    for (const auto& listner : std::vector(listners)) {
        if (listner) listner->onGrid(grid, true);
    }
}

}  // namespace luminar
