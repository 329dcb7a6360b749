#pragma once

#include "engine/Grid.h"
#include "ui/view/View.h"

namespace luminar {

class Animator;
class Camera;
class GameRotColorObject;
class MeshView;

/// The camera that flies through the door and down to the board before a game, and the disc that spins in front of it
/// when the colours are drawn. It ends where the board's camera stands; its parent must lie on the world's origin.
class GameRoomInAnimeObject final : public View<GameRoomInAnimeObject> {
public:
    void Init();
    /// Outside, in front of the door.
    void InitPos();
    /// Whether the next run flies in, or stays over the board. The camera goes to where that run begins.
    void SetInAnimeFlg(bool fliesIn);

    /// A run of 3.2 seconds. With BLACK or WHITE the disc spins to that colour; with `move90flg` the flight ends
    /// straight above the board.
    void StartAnimetion(GridState stoneColor, bool move90flg);
    bool isAnimetionEnd() const;
    void SkipAnimetion();
    /// Ends when the disc and the lens effects have faded. The camera goes on drawing until its node is deactivated.
    Routine Hide();

private:
    void OnDeactivate() override;
    void FadeLens(float strength);
    void SetLens(float strength);

    Ref<Camera> cam;
    Ref<MeshView> backdrop;
    Ref<Animator> animator;
    Ref<GameRotColorObject> rotObj;
    bool inAnimetFlg = true;
    /// How strongly the backdrop, the vignette and the bloom show, from 0 to 1.
    float lens = 0;
};

}  // namespace luminar
