#pragma once

#include "ui/view/View.h"

namespace luminar {

class GameBoardShadowObject;
class MeshView;

/// A jigsaw piece that hovers over a square in a daily game, until the player takes it or loses it.
///
///     auto& piece = GameBoardPieceObject::CreateHidden(boardObj);
///     piece.SetInfo(index, x, y);
///     piece.Show();
class GameBoardPieceObject final : public View<GameBoardPieceObject> {
public:
    void Init();
    /// Puts it over the square of that column and row.
    void SetInfo(int pieceIndex, int indexX, int indexZ);
    void Show();
    void Hide();

    /// Greys it out as a piece the player owns already.
    void SetHas();
    void SetClear();

    /// It flies up, or sinks, and is hidden; without `animeFlg` it is hidden at once and in silence.
    void GetAnime(bool animeFlg, bool seFlg);
    void LostAnime(bool animeFlg);
    /// Back over its square, neither taken nor lost.
    void Reset();
    /// With its shadow.
    void Destroy();

    /// Its place in the day's list of pieces.
    int index = 0;
    /// Owned before this game; and that on a day that is cleared.
    bool flgHas = false;
    bool flgClear = false;
    /// What became of it in this game.
    bool flgGet = false;
    bool flgLost = false;

private:
    // The shadow comes and goes with the piece, and the idle swing stops only with a hide: nothing outside needs to
    // reach either alone.
    void StartTween();
    void SwingBack();
    void Rest();
    void Paint();
    void Vanish(Vec3 way, float scale);

    Ref<MeshView> mr;
    Ref<GameBoardShadowObject> shadow;
    Vec3 squarePos{0, 0, 0};
};

}  // namespace luminar
