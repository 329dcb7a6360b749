#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/Enums.h"
#include "engine/Grid.h"
#include "platform/scene/Component.h"

namespace luminar {

class Board;
class GameBoardActionObject;
class GameBoardCursorObject;
class GameBoardShadowObject;
class GameStoneObject;
class HitBox;
class MeshView;

/// The board as the player sees it: a disc, a shadow and a legal-move marker for every square, and a cursor on the last
/// move. It shows what it is told and decides nothing.
class GameBoardObject final : public Component {
public:
    /// Receives the numbers of black and of white discs while they turn.
    using CountAction = Callback<int, int>;

    /// Lays the picture chosen in the collection on the board, if it is at hand.
    void SetBg();

    void SetHitEnable(bool enabled);
    bool GetHitEnable() const;

    /// Shown at the next `UpdateView`. What is no square is ignored.
    void SetGridState(int grid, GridState gridState);
    /// Shows every disc in its state. Animations stop, and a running `PutAnime` ends without another count.
    void UpdateView();
    void ResetStonePos();
    /// The three above for a whole position: whatever was moving, the discs lie at rest as on `board`.
    void ShowPosition(const Board& board);

    /// Marks the squares of `canList` and no others. `turn` counts the turns played.
    void SetCanGrid(int turn, const std::vector<int>& canList, PutCursorType colorType);
    void ClearCanGrid();
    void ChangeColorCanGrid(PutCursorType colorType);

    /// Puts the last-move cursor on a square; anything else clears it.
    void SetCursorObj(int grid);
    void ClearCursorObj() { SetCursorObj(Squares::NOMOVE); }

    /// Drops the disc of the last move and turns the others. `board` is read only before the first wait.
    Routine PutAnime(const Board& board, CountAction getNumAnimeAction);
    /// For the replay: the move of that turn has just been played again with `FlipFix`, or undone with `UnflipFix`.
    void RecordPutAnime(const Board& board, int prevTurn);
    void RecordReturnAnime(const Board& board, int prevTurn);

    /// What a square shows at this moment.
    GridState GetShownState(int grid) const;
    bool IsMarked(int grid) const;

    /// The square under a point. Beyond column H and row 8 the result is no square.
    static int GetWoldPos2Grid(float x, float z);

    /// In debug builds: marks only the next move of a game that ends in a draw.
    static inline bool debDrowFlg = false;

private:
    struct Square {
        Ref<GameStoneObject> stone;
        Ref<GameBoardShadowObject> shadow;
        Ref<GameBoardActionObject> actObject;
    };
    /// The discs that one move turned: a run for each direction, each from its far end.
    using Runs = std::map<DirType, std::vector<int>>;

    void OnWake() override;
    void CreateFurniture();
    void CreateSquares();
    const Square& At(int grid) const { return squares.at(Squares::Grid2Index(grid)); }
    void Settle();
    /// The disc comes down with its shadow shown as it is.
    void Drop(int grid, GridState mover, Action onFinish);
    /// The shadow of a disc in the air grows as it comes down.
    void GrowShadow(int grid);
    void Turn(const Runs& runs, GridState mover, const Action& onEachFinish);

    Ref<MeshView> boardObj;
    Ref<MeshView> glidObj;
    Ref<HitBox> hitBox;
    Ref<GameBoardCursorObject> cursorObj;
    /// Rises and fades in place of a disc that the replay takes back.
    Ref<GameStoneObject> returnStoneObject;
    std::array<Square, Squares::NUM_SQUARES> squares;
    /// Of the running `PutAnime`.
    int movingStones = 0;
    /// Rises whenever the animations are cut short.
    int interruptions = 0;
};

}  // namespace luminar
