#pragma once

#include "core/StampType.h"
#include "core/util/TimeChecker.h"
#include "matchview/bars/PlayerBar.h"

namespace luminar {

class GameBottomStampObject;
class GameMenuButton;

/// The bar of the device's owner, or of the first player when he only watches. It carries the menu button and, under
/// a cover that opens for online games, the row of stamp tiles.
class GameBottomObject : public View<GameBottomObject, PlayerBar> {
public:
    using StampAction = Callback<StampType>;

    /// The menu button, which may be empty, is taken along from where it stands. `onRemoveIcoon` is given each
    /// spectator's icon that has left the bar.
    void Init(DelegateGetUserIcon getUserIcon, Ref<GameMenuButton> menuButton, IconAction onRemoveIcoon,
              StampAction onClickStamp, Action timeLimitAction);

    /// All but the menu button, and then that; the technique cards go in between.
    int SetDepthMenuUnder(int depth);
    int SetDepthMenuOn(int depth);
    int SetDepth(int depth) override { return SetDepthMenuOn(SetDepthMenuUnder(depth)); }
    /// The tiles and the spectators' icons.
    void SetHitEnableMenuUnder(bool enabled);

    Routine OpenStampCover(float time);
    Routine CloseStampCover(float time);
    /// Turn the tiles, `delay` apart. With stamps switched off only the switch opens; it closes only with
    /// `widthOnOffFlg`. Either takes over from one that is under way.
    Routine OpenStamp(float time, float delay);
    Routine CloseStamp(float time, float delay, bool widthOnOffFlg);

    /// Greys and locks the row; it ends by itself.
    void SetStampCoolDown(bool coolDownFlg);
    bool stampCoolDownFlg() const { return coolingDown; }
    /// Shows the player's recent stamps anew.
    void RefreshStamopIcon();

protected:
    virtual std::vector<StampType> RowStamps() const;
    /// The row is about to open or close.
    virtual void ShowStampsOn(bool on);
    /// For what lies on the stamp board.
    virtual int SetDepthOnBoard(int depth) { return depth; }
    GameBottomStampObject& Tile(StampType type) const;

private:
    void InitStamp(const StampAction& onClickStamp);
    void Step() override;
    bool MayShowWins() const override;
    void OnHide() override;

    Ref<CommonNGUISprite> spStampBoardBg;
    Ref<CommonNGUISprite> spStampBoard;
    Ref<CommonNGUISprite> spMenuBgUnder;
    Ref<CommonNGUISprite> spMenuBg;
    Ref<CommonNGUISprite> spStampCover;
    std::vector<Ref<GameBottomStampObject>> stampList;
    Ref<GameMenuButton> buttonGameMenu;
    /// Rises whenever the row starts to turn, so that an earlier turning knows that it is over.
    int rowTurning = 0;
    bool stampOpenFlg = false;
    bool coolingDown = false;
    TimeChecker stampCDTimeChecker;
};

}  // namespace luminar
