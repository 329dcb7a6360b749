#pragma once

#include "core/Enums.h"
#include "engine/Grid.h"
#include "ui/view/View.h"

namespace luminar {

class GameBoardShadowObject;

/// One disc of the board. It knows its square and the face it is to show, and how to drop, turn, rise and fade. An
/// animation of a disc without a colour does nothing, and never calls `onFinish`.
class GameStoneObject final : public ViewBase {
public:
    using ReverseType = luminar::ReverseType;
    /// The axis of a turn: FRONT for black's moves, BACK for white's.
    enum class PlayerDir { FRONT, BACK };

    static constexpr float ANIME_PUT_TIME = 0.3f;

    /// A hidden disc, black face up.
    static GameStoneObject& CreateObject(NodeOf parent, std::string_view name);

    void Init(int square, GridState state);
    /// Nothing changes on the screen until `UpdateView` or an animation.
    void SetGridState(GridState state) { gridState = state; }
    void ResetPos();
    /// Lays the disc flat with its colour up, or hides it. An animation stops without calling back.
    void UpdateView();
    /// By the face that is up at this moment.
    GridState GetShownState() const;

    void PutAnime(Action onFinish);
    /// Turns to the colour it already holds. `index` counts the discs between it and the one that was put.
    void ChangeAnime(int index, PlayerDir playerDir, bool reverseFlg, GameBoardShadowObject& objShadow,
                     Action onFinish);
    /// Rises, and is hidden at the top.
    void ReturnAnime(Action onFinish);
    /// For a disc of a material that can fade.
    Routine FadeAnime();

    int grid = Squares::A1;
    GridState gridState = GridState::EMPTY;

private:
    void Land(Vec3 angles, Ref<GameBoardShadowObject> objShadow, Action onFinish);
};

}  // namespace luminar
