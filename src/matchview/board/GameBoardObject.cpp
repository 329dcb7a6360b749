/*
 * Builds the board with a disc, a shadow and a marker for every square, then shows positions and
 * animates moves on them. A disc's state is set first, and its picture follows when UpdateView or
 * an animation picks that state up. PutAnime is a coroutine that drops the new disc, waits, turns
 * the others and waits again, with movingStones as its countdown. The replay steps use the same
 * discs but start everything at once and wait for nothing. Settle is the common reset, and by
 * raising interruptions it also ends a PutAnime that is still waiting.
 */
#include "matchview/board/GameBoardObject.h"

#include <algorithm>
#include <cmath>

#include "collection/data/CollectionDataManager.h"
#include "collection/data/CollectionDataMaster.h"
#include "core/GlobalData.h"
#include "core/util/ReversiUtil.h"
#include "engine/Board.h"
#include "matchview/board/BoardSpace.h"
#include "matchview/board/GameBoardActionObject.h"
#include "matchview/board/GameBoardCursorObject.h"
#include "matchview/board/GameBoardShadowObject.h"
#include "matchview/board/GameStoneObject.h"
#include "matchview/stage/BoardModel.h"
#include "platform/Application.h"
#include "platform/input/HitBox.h"
#include "platform/render/MeshView.h"

namespace luminar {
namespace {

using BoardSpace::BOARD_SIZE;
using BoardSpace::BOARD_SIZE_H;

constexpr Vec3 STONE_PARENT_POS{0, BoardSpace::STONE_HEIGHT, 0};
constexpr Vec3 HIT_SIZE{2 * BoardModel::FRAME_REACH, 0, 2 * BoardModel::FRAME_REACH};
// Lifts the lines just off the felt, so that the two squares do not lie in one plane.
constexpr float GRID_HEIGHT = 0.005f;
/// The pause after the last disc of a move has turned.
constexpr float PUT_ANIME_REST = 0.2f;

/// A game without passes that ends 32 to 32.
constexpr std::string_view DEBUG_DRAW_MOVE =
    "F5D6C7F3E3D3G2F4C6D7G4B7A8G3C8H1C4B8F2E1F1D8E8A7A6B6A5G1B5E2"
    "H2C3E6C5B4E7B3D2C1D1F8B1F7G6F6H3H6A3C2H7A2A4H8G7H5A1G8B2G5H4";

std::vector<int> DrawAssist(int turn) {
    // Each turn takes two characters: turn 0 reads F5 and turn 1 reads D6. Past the end of the
    // string the list is empty and no square is marked.
    const std::size_t at = 2 * turn;
    if (at >= DEBUG_DRAW_MOVE.size()) return {};
    return {*Squares::ParseMoveCode(DEBUG_DRAW_MOVE.substr(at, 2))};
}

/// The last square played before a turn, or NOMOVE.
int MoveBefore(const Board& board, int turn) {
    // Turn 3 looks at entries 2, 1 and 0 in that order and skips those that are no square. Turn 0
    // has nothing before it.
    while (--turn >= 0) {
        if (Board::IsSquare(board.GetHistory(turn))) return board.GetHistory(turn);
    }
    return Board::NOMOVE;
}

}  // namespace

void GameBoardObject::OnWake() {
    // The order matters: SetBg works on the felt and grid made here, and Settle on the squares.
    CreateFurniture();
    CreateSquares();
    SetBg();
    SetHitEnable(false);
    Settle();
}

void GameBoardObject::CreateFurniture() {
    const bool faceToFace = GlobalData::instance().gameMode == GameMode::LOCAL_FRIEND;
    boardObj = AddMesh(node().CreateChild("Felt"), BoardModel::Square(BOARD_SIZE), "game_board");
    glidObj = AddMesh(node().CreateChild("Grid"), BoardModel::Square(BOARD_SIZE, GRID_HEIGHT), "game_board_grid");
    AddMesh(node().CreateChild("Frame"), BoardModel::Frame(), faceToFace ? "game_board_frame_f2f" : "game_board_frame");
    hitBox = node().Add<HitBox>(HIT_SIZE);
    cursorObj = GameBoardCursorObject::CreateHidden(this);
}

void GameBoardObject::CreateSquares() {
    Node& stoneParentObj = node().CreateChild("Stones");
    // Discs and shadows are placed relative to this raised node, while the markers hang directly
    // on the board.
    stoneParentObj.SetPosition(STONE_PARENT_POS);
    for (const int grid : ALL_SQUARES) {
        auto& stone = GameStoneObject::CreateObject(stoneParentObj, "stone_" + Squares::MoveCode(grid));
        stone.Init(grid, GridState::EMPTY);
        // The array is ordered by Grid2Index, not by grid number; At uses the same mapping, so the
        // two must stay in step.
        squares[Squares::Grid2Index(grid)] = {
            stone, GameBoardShadowObject::CreateHidden(stoneParentObj, "game_board_storn_shadow"),
            GameBoardActionObject::CreateHidden(this, grid)};
    }
    // It gets no square or colour yet; RecordReturnAnime gives it both before each use.
    returnStoneObject = GameStoneObject::CreateObject(stoneParentObj, "stone_fade");
    returnStoneObject->node().Get<MeshView>()->SetMaterial(ReversiUtil::LoadResourceMaterial("stone_tx_fade"));
}

void GameBoardObject::SetBg() {
    const CollectionDataManager& collection = CollectionDataManager::instanse();
    const auto picture = collection.GetTex(collection.boardBgId);
    if (!picture) return;
    boardObj->OwnMaterial().SetTexture(Material::MAIN_TEXTURE, picture);
    // All other pictures have their lines painted in.
    const auto* master = CollectionDataMaster::instance().GetData(collection.boardBgId);
    glidObj->node().SetActive(master && master->collectionType == CollectionType::DAILY);
}

void GameBoardObject::SetHitEnable(bool enabled) {
    hitBox->SetEnabled(enabled);
}

bool GameBoardObject::GetHitEnable() const {
    return hitBox->enabled();
}

void GameBoardObject::SetGridState(int grid, GridState gridState) {
    if (Squares::IsSquare(grid)) At(grid).stone->SetGridState(gridState);
}

void GameBoardObject::UpdateView() {
    // A waiting PutAnime compares this with the count it saw at its start and gives up when they
    // differ.
    ++interruptions;
    returnStoneObject->SetActive(false);
    for (const Square& square : squares) {
        square.stone->UpdateView();
        // The disc goes first, because its UpdateView decides whether it is active.
        square.shadow->SetActive(square.stone->active());
    }
}

void GameBoardObject::ResetStonePos() {
    for (const Square& square : squares) {
        square.stone->ResetPos();
        // Placed from the disc's position, so the disc must be reset first. This also stops a
        // running change of the shadow's size, which UpdateView leaves alone.
        square.shadow->ResetUnder(square.stone->position());
    }
}

void GameBoardObject::Settle() {
    // Stops the discs and sets their faces but leaves them at whatever height they had reached;
    // ResetStonePos then puts them down.
    UpdateView();
    ResetStonePos();
}

void GameBoardObject::ShowPosition(const Board& board) {
    for (const int grid : ALL_SQUARES) SetGridState(grid, board.GetDisk(grid));
    Settle();
}

void GameBoardObject::SetCanGrid(int turn, const std::vector<int>& canList, PutCursorType colorType) {
    const std::vector<int> marked = debDrowFlg && Application::IsDebugBuild() ? DrawAssist(turn) : canList;
    ChangeColorCanGrid(colorType);
    for (const int grid : ALL_SQUARES) {
        using State = GameBoardActionObject::State;
        // Squares outside the list are set to NONE, so the marks of the turn before need no
        // clearing first.
        At(grid).actObject->SetState(std::ranges::count(marked, grid) > 0 ? State::CAN : State::NONE);
    }
}

void GameBoardObject::ClearCanGrid() {
    for (const Square& square : squares) square.actObject->SetState(GameBoardActionObject::State::NONE);
}

void GameBoardObject::ChangeColorCanGrid(PutCursorType colorType) {
    for (const Square& square : squares) square.actObject->ChangeColorType(colorType);
}

void GameBoardObject::SetCursorObj(int grid) {
    cursorObj->SetActive(Squares::IsSquare(grid));
    if (cursorObj->active()) cursorObj->SetPos(grid);
}

Routine GameBoardObject::PutAnime(const Board& board, CountAction getNumAnimeAction) {
    // If no turn was played, or the last entry is no square, the routine ends at once and reports
    // no count.
    const int grid = board.turns > 0 ? board.GetHistory(board.turns - 1) : Board::NOMOVE;
    if (!Board::IsSquare(grid)) co_return;
    const GridState mover = board.GetDisk(grid);
    // Kept by value, like the two disc counts below, because the turning starts after a wait, when
    // the board may have moved on.
    const Runs runs = board.GetFlipedList();
    int changeNum = 0;
    for (const auto& [direction, run] : runs) changeNum += static_cast<int>(run.size());

    // The counts are those after the move, less what has yet to turn.
    const Action onStoneAtRest = [this, getNumAnimeAction, gain = mover == GridState::BLACK ? 1 : -1,
                                  black = board.GetDiskNum(GridState::BLACK),
                                  white = board.GetDiskNum(GridState::WHITE)] {
        // Say Black's first move turns one disc, leaving 4 to 1. When the put disc lands,
        // movingStones falls from 2 to 1 and the counts shown are 3 and 2; when the other has
        // turned it is 0 and they are 4 and 1. For White the gain is -1, which swaps the roles.
        --movingStones;
        getNumAnimeAction(black - gain * movingStones, white + gain * movingStones);
    };
    const auto interrupted = [this, before = interruptions] { return interruptions != before; };

    // The put disc counts too, hence the extra one. It is set before Drop, whose landing already
    // counts down.
    movingStones = changeNum + 1;
    Drop(grid, mover, onStoneAtRest);
    GrowShadow(grid);
    // Holds the turning back until the put disc has landed. The second test is needed because an
    // interruption clears the tweens, and a count that depends on them would never arrive.
    co_await Until([&] { return movingStones == changeNum || interrupted(); });
    if (interrupted()) co_return;
    Turn(runs, mover, onStoneAtRest);
    co_await Until([&] { return movingStones == 0 || interrupted(); });
    if (!interrupted()) co_await Seconds(PUT_ANIME_REST);
}

void GameBoardObject::RecordPutAnime(const Board& board, int prevTurn) {
    const int grid = board.GetHistory(prevTurn);
    if (!Board::IsSquare(grid)) return;
    // What the last step left moving stops here, so that none of its late cursor moves lands after this one.
    Settle();
    // The empty actions mean that nothing is counted, and Turn does not wait for the disc to land.
    Drop(grid, board.GetDisk(grid), {});
    Turn(board.GetFlipedList(), board.GetDisk(grid), {});
}

void GameBoardObject::RecordReturnAnime(const Board& board, int prevTurn) {
    const int grid = board.GetHistory(prevTurn);
    if (!Board::IsSquare(grid)) return;
    // The colour must be read before ShowPosition, which gives the square its state on the board
    // after the undo.
    returnStoneObject->Init(grid, At(grid).stone->gridState);
    ShowPosition(board);
    ClearCursorObj();
    // For prevTurn 5 the search starts at entry 4. The returning disc and every turned one carry
    // this action, and each call sets the same square.
    const Action moveCursor = Bind(this, &GameBoardObject::SetCursorObj, MoveBefore(board, prevTurn));

    // ShowPosition has just hidden this disc along with its reset, so it is shown again only now.
    returnStoneObject->UpdateView();
    returnStoneObject->ReturnAnime(moveCursor);
    returnStoneObject->Run(returnStoneObject->FadeAnime());
    for (const int pos : board.GetUnflipedList()) {
        // These discs already have their earlier colour from ShowPosition, and the animation turns
        // them to it. Index 0 for all makes them turn together, without the stagger of Turn.
        At(pos).stone->ChangeAnime(0, GameStoneObject::PlayerDir::BACK, false, At(pos).shadow, moveCursor);
    }
}

void GameBoardObject::Drop(int grid, GridState mover, Action onFinish) {
    const Square& square = At(grid);
    SetCursorObj(grid);
    // Must precede PutAnime, which shows the disc in the state it finds and does nothing more for
    // an empty one.
    square.stone->SetGridState(mover);
    square.stone->PutAnime(std::move(onFinish));
    square.shadow->SetActive(true);
}

void GameBoardObject::GrowShadow(int grid) {
    GameBoardShadowObject& shadow = At(grid).shadow;
    // Also stops an earlier change of size. The growth takes as long as the fall, so the shadow is
    // full size when the disc lands.
    shadow.SetScale(GameBoardShadowObject::PUT_START_SCALE);
    shadow.TweenScale(GameStoneObject::ANIME_PUT_TIME, 0, GameBoardShadowObject::INIT_SCALE, Easings::EaseQuadOut);
}

void GameBoardObject::Turn(const Runs& runs, GridState mover, const Action& onEachFinish) {
    const auto axis = mover == GridState::BLACK ? GameStoneObject::PlayerDir::FRONT : GameStoneObject::PlayerDir::BACK;
    const bool reverseFlg = GlobalData::instance().storneReverseType == ReverseType::PLAYER_R;
    for (const auto& [direction, run] : runs) {
        // A run starts at its far end, so three discs get the indexes 2, 1 and 0: the one nearest
        // the put disc turns at once and the farthest last.
        int index = static_cast<int>(run.size());
        for (const int pos : run) {
            At(pos).stone->SetGridState(mover);
            At(pos).stone->ChangeAnime(--index, axis, reverseFlg, At(pos).shadow, onEachFinish);
        }
    }
}

GridState GameBoardObject::GetShownState(int grid) const {
    return At(grid).stone->GetShownState();
}

bool GameBoardObject::IsMarked(int grid) const {
    return At(grid).actObject->active();
}

int GameBoardObject::GetWoldPos2Grid(float x, float z) {
    const auto band = [](float along) {
        const float inside = std::clamp(along, -BOARD_SIZE_H, BOARD_SIZE_H);
        // Floor keeps the two sides of the middle apart: half a square to the left gives -1 and
        // band 3, half a square to the right gives 0 and band 4. A plain cast would make both 0.
        return static_cast<int>(std::floor(inside / BoardSpace::SQUARE_SIZE)) + Squares::BOARD_SIZE / 2;
    };
    // Rows are counted towards falling z, hence the sign.
    return Squares::Grid2Pos(band(x), band(-z));
}

}  // namespace luminar
