/*
 * Answers questions about the board by searching the live scene anew on each call, so nothing is
 * kept between frames. The readers of the shown board dereference what the search finds, so
 * `HasBoard` must hold in the same frame. `Discs` and `Truth` spell their squares through one
 * function, so the two strings can be compared letter by letter.
 */
#include "tools/drive/MatchProbe.h"

#include "base/EnumName.h"
#include "match/GameController.h"
#include "matchview/board/BoardSpace.h"
#include "matchview/board/GameBoardObject.h"
#include "matchview/board/GameBoardPieceObject.h"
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

std::string Spell(const std::function<GridState(int)>& discAt) {
    std::string discs;
    // The state's number picks the letter, so the enum must keep none, black and white at 0, 1 and
    // 2.
    for (const int grid : ALL_SQUARES) discs += "-XO"[static_cast<int>(discAt(grid))];
    return discs;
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
    return Spell([&](int grid) { return board.GetShownState(grid); });
}

std::vector<std::string> MatchProbe::MarkedSquares() {
    const auto& board = *FindInScene<GameBoardObject>();
    std::vector<std::string> marked;
    for (const int grid : ALL_SQUARES) {
        if (board.IsMarked(grid)) marked.push_back(Squares::MoveCode(grid));
    }
    return marked;
}

std::vector<std::string> MatchProbe::SquaresWithPieces() {
    std::vector<std::string> squares;
    for (const Node* child : FindInScene<GameBoardObject>()->node().children()) {
        // Only direct children that are active count, in the order of the tree rather than of the
        // board.
        if (!child->active() || !child->Get<GameBoardPieceObject>()) continue;
        const Vec3 place = child->WorldPosition();
        // The height is left out, so a piece above the board counts for the square beneath it.
        squares.push_back(Squares::MoveCode(GameBoardObject::GetWoldPos2Grid(place.x, place.z)));
    }
    return squares;
}

Vec2 MatchProbe::PlaceOf(int grid) {
    return Sight::Flip(FindInScene<GameCamera>()->cam->WorldToScreen(BoardSpace::CentreOf(grid)));
}

std::optional<MatchProbe::Game> MatchProbe::Truth() {
    auto* controller = FindInScene<GameController>();
    // A controller can exist before its match has a board; both cases give none.
    if (!controller || !controller->match().board) return std::nullopt;
    const Match& match = controller->match();
    return Game{.state = EnumName(controller->state()),
                .position = Spell([&](int grid) { return match.board->GetDisk(grid); }),
                .record = match.board->CreateRecordData(),
                .playsBlack = match.MyColor() == GridState::BLACK};
}

}  // namespace luminar
