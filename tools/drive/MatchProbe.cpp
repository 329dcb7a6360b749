#include "tools/drive/MatchProbe.h"

#include "matchview/board/BoardSpace.h"
#include "matchview/board/GameBoardObject.h"
#include "matchview/board/GameCamera.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "tools/drive/Sight.h"

namespace luminar {
namespace {

template <class T>
T* FindInScene() {
    for (const Node* root : Scenes::Roots()) {
        if (T* found = root->GetBelow<T>()) return found;
    }
    return nullptr;
}

}  // namespace

bool MatchProbe::HasBoard() {
    return FindInScene<GameBoardObject>() != nullptr;
}

bool MatchProbe::TakesMove() {
    const auto* board = FindInScene<GameBoardObject>();
    return board && board->GetHitEnable() && FindInScene<GameCamera>()->IsLive() && !Input::IsCaptured();
}

std::string MatchProbe::Discs() {
    const auto& board = *FindInScene<GameBoardObject>();
    std::string discs;
    for (const int grid : ALL_SQUARES) discs += "-XO"[static_cast<int>(board.GetShownState(grid))];
    return discs;
}

std::vector<std::string> MatchProbe::MarkedSquares() {
    const auto& board = *FindInScene<GameBoardObject>();
    std::vector<std::string> marked;
    for (const int grid : ALL_SQUARES) {
        if (board.IsMarked(grid)) marked.push_back(Squares::MoveCode(grid));
    }
    return marked;
}

Vec2 MatchProbe::PlaceOf(int grid) {
    return Sight::Flip(FindInScene<GameCamera>()->cam->WorldToScreen(BoardSpace::CentreOf(grid)));
}

}  // namespace luminar
