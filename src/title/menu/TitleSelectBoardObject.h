#pragma once

#include "base/OrderedMap.h"
#include "title/menu/TitleBoardModel.h"
#include "title/menu/TitleMenuTypes.h"
#include "ui/tween/Easings.h"
#include "ui/view/View.h"

namespace luminar {

class TitleSelectBoardProfileObject;
class TitleSelectSp;
class TitleTile;

/// One board of the title's ring: a cabinet in the scene with its name on a plaque and, while it stands open, the flat
/// tiles of its entries over it. It greys out what is not available and marks what is new.
class TitleSelectBoardObject final : public View<TitleSelectBoardObject> {
public:
    void Init(NodeOf panelCentor, BoardType type, BoardEntryAction onClickContainer);
    int SetDepth(int depth) override;
    /// The plaque of an open board never takes taps.
    void SetHitEnable(bool enabled);

    /// A tap on the plaque, with the point of the world that was hit.
    void SetOnClickTab(Callback<Vec3> action);
    /// A press on the board's face, and its release there.
    void SetOnClickBoardDown(Action action);
    void SetOnClickBoardUp(Action action);

    void SetBoardHeight(float boardHeight);
    void MoveBezearBoardHeight(float boardHeight, float controllHeight, float time, Easing easing);

    Routine StartOpenAnime();
    Routine StartCloseAnime();
    /// Open at once, by folding a hundred times as fast, which its later folds keep.
    void StartIdleAnime();
    void RefreshContainer();

    /// Only the profile board has one.
    Ref<TitleSelectBoardProfileObject> objExtend;

private:
    void CreateStrip();
    void CreateTiles(NodeOf panelCentor, const BoardEntryAction& onClickContainer);
    void SetViewActive(bool open);
    void OnTitleHover(bool hover);
    void PlaceTabBox(float boardHeight);

    /// Each tells whether the board has something new.
    bool RefreshGame1P();
    bool RefreshRanking();
    bool RefreshProfile();

    template <class Entry>
    TitleTile& Tile(Entry entry) const {
        return tiles.At(static_cast<int>(entry));
    }

    BoardType boardType = BoardType::GAME_1P;
    TitleBoardModel model;
    Ref<TitleSelectSp> spTitleEn;
    Ref<TitleSelectSp> spNotification;
    Ref<TitleSelectSp> spActiveAdd;
    Ref<TitleSelectSp> spActionAdd;
    Ref<Node> objSpRoot;
    OrderedMap<int, Ref<TitleTile>> tiles;
    RoutineHandle actionAddTimer;
    bool activeFlg = false;
};

}  // namespace luminar
