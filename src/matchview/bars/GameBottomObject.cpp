/*
 * Builds the bottom bar with its row of stamp tiles, the cover that slides over them and the menu
 * button, and animates the row. OpenStamp and CloseStamp are coroutines that turn tile after tile
 * and share stampOpenFlg and rowTurning; the newer one ends the older. SetStampCoolDown locks the
 * row, and Step unlocks it when the timer runs out. Subclasses change the row through RowStamps,
 * ShowStampsOn and SetDepthOnBoard.
 */
#include "matchview/bars/GameBottomObject.h"

#include <algorithm>

#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "matchview/data/StampDataManager.h"
#include "matchview/menu/GameMenuButton.h"
#include "matchview/stamps/GameBottomStampObject.h"
#include "platform/input/HitBox.h"
#include "title/data/OptionData.h"
#include "ui/view/Parts.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {
namespace {

constexpr Vec3 OBJ_BOTTOM_PARENT_CLOSE_POS{0, -226, 0};
constexpr SpectatorBoard::Layout SPECTATORS{
    .closePos = {0, 36, 0}, .openPos = {0, 108, 0}, .slotY = 110, .exit = {0, -100, 0}};
constexpr PlayerPlate::Layout PLATE{.side = -1,
                                    .y = -20,
                                    .bgPos = {-73, 192, 0},
                                    .iconPos = {-250, 178, 0},
                                    .iconScale = 0.8f,
                                    .stonePos = {-150, 195, 0},
                                    .countPos = {-154, 200, 0},
                                    .namePos = {16, 207, 0},
                                    .medalPos = {-40, 180, 0},
                                    .streakPos = {25, 182, 0},
                                    .streakTextPos = {30, 180, 0},
                                    .piecePos = {-80, 184, 0}};

constexpr SpriteParam SP_STAMP_BOARD_BG{.atlas = "Game", .name = "stamp_board_back", .pos = {0, 28, 0}};
constexpr SpriteParam SP_STAMP_BOARD{.atlas = "Game", .name = "stamp_board", .pos = {0, 38, 0}};
constexpr SpriteParam SP_MENU_BG_UNDER{
    .atlas = "Game", .name = "metal_under_L_back", .pivot = Pivot::RIGHT, .pos = {-182, 32, 0}};
constexpr SpriteParam SP_MENU_BG{.atlas = "Game", .name = "metal_under_L", .pivot = Pivot::RIGHT, .pos = {-182, 40, 0}};

constexpr Vec3 SP_STAMP_COVER_CLOSE_POS{-206, 32, 0};
constexpr Vec3 SP_STAMP_COVER_OPEN_POS{290, 32, 0};
// With its pivot on the left, the position is the cover's left edge, so Init has to shift the
// touch area by half the width: 250 for a cover 500 wide. Opening moves that edge from -206 to
// 290.
constexpr SpriteParam SP_STAMP_COVER{
    .atlas = "Game", .name = "stamp_cover", .pivot = Pivot::LEFT, .pos = SP_STAMP_COVER_CLOSE_POS};

constexpr Vec3 STAMP_BASE_POS{-148, 38, 0};
constexpr float STAMP_OFFSET_X = 69;
constexpr float ROW_SETTLE_TIME = 0.1f;
constexpr float COOL_DOWN_TIME = 2;
constexpr int SPECTATOR_DEPTH_RANGE = 100;

std::vector<StampType> RecentStamps() {
    return UserData::instance().GetParam(UserData::SaveType::STAMP_LIST);
}

}  // namespace

void GameBottomObject::Init(DelegateGetUserIcon getUserIcon, Ref<GameMenuButton> menuButton, IconAction onRemoveIcoon,
                            StampAction onClickStamp, Action timeLimitAction) {
    InitBar(OBJ_BOTTOM_PARENT_CLOSE_POS, PLATE, SPECTATORS, std::move(getUserIcon), std::move(onRemoveIcoon),
            std::move(timeLimitAction));
    spStampBoardBg = CommonNGUISprite::Create(objStrip, SP_STAMP_BOARD_BG);
    spStampBoard = CommonNGUISprite::Create(objStrip, SP_STAMP_BOARD);
    spMenuBgUnder = CommonNGUISprite::Create(objStrip, SP_MENU_BG_UNDER);
    spMenuBg = CommonNGUISprite::Create(objStrip, SP_MENU_BG);
    spStampCover = CommonNGUISprite::Create(objStrip, SP_STAMP_COVER);
    // It swallows the taps on what it covers.
    spStampCover->MakeTouchable(spStampCover->size()).centre.x = spStampCover->width() / 2.f;
    InitStamp(onClickStamp);

    buttonGameMenu = menuButton;
    // As a child of the strip, the button moves with the bar.
    if (buttonGameMenu) buttonGameMenu->node().SetParent(objStrip.get());
    // Depths come last, when every view that they are chained through exists.
    SetDepth(0);
}

std::vector<StampType> GameBottomObject::RowStamps() const {
    // The recent stamps must stay in front, because RefreshStamopIcon writes the list over the
    // tiles from the first one on.
    std::vector<StampType> stamps = RecentStamps();
    stamps.insert(stamps.end(), {StampType::STAMP_LIST, StampType::ON_OFF});
    return stamps;
}

void GameBottomObject::InitStamp(const StampAction& onClickStamp) {
    for (const StampType type : RowStamps()) {
        // The size before the insertion is the new tile's index, so the tiles stand at x -148,
        // -79, -10 and so on.
        const Vec3 pos = STAMP_BASE_POS + Vec3(STAMP_OFFSET_X * stampList.size(), 0, 0);
        stampList.emplace_back(GameBottomStampObject::Create(objStrip, type, onClickStamp).At(pos));
    }
}

GameBottomStampObject& GameBottomObject::Tile(StampType type) const {
    // The type must be one that RowStamps returned, as the search result is dereferenced straight
    // away.
    return *std::ranges::find(stampList, type, [](const auto& tile) { return tile->stampType(); });
}

int GameBottomObject::SetDepthMenuUnder(int depth) {
    // From back to front: spectators' board, stamp tiles and their frame, whatever a subclass lays
    // on it, then the menu's backing, the cover, the plate and the clock. The cover must come
    // after the tiles to hide them.
    depth = SetDepthOnBoard(ChainDepth(depth, spectators, spStampBoardBg, stampList, spStampBoard));
    depth = ChainDepth(depth, spMenuBgUnder, spMenuBg, spStampCover, plate, timeLimitPlayer);
    spectators->SetDepthIcons(depth);
    // The range is kept free for the spectators' icons. If the chain ends at 30, the icons start
    // at 30 and the technique cards at 130.
    return techniqDepth = depth + SPECTATOR_DEPTH_RANGE;
}

int GameBottomObject::SetDepthMenuOn(int depth) {
    return ChainDepth(depth, buttonGameMenu);
}

void GameBottomObject::SetHitEnableMenuUnder(bool enabled) {
    for (GameBottomStampObject& tile : stampList) tile.SetHitEnabled(enabled);
    spectators->SetHitEnable(enabled);
}

void GameBottomObject::Step() {
    PlayerBar::Step();
    // Ending the cool-down also sets the timer back to 0.
    if (stampCDTimeChecker.isTimeOver(true)) SetStampCoolDown(false);
}

bool GameBottomObject::MayShowWins() const {
    // In a ranked game a player's streak is shown to himself alone.
    return PlayerBar::MayShowWins() ||
           (GlobalData::instance().gameMode == GameMode::ONLINE_RANKING && UserData::IsOwnId(userId()));
}

void GameBottomObject::OnHide() {
    // A slide still under way would carry the cover off again after it has been put in place, so
    // the tween is dropped first.
    MyTween::Clear(spStampCover);
    spStampCover->SetPosition(SP_STAMP_COVER_CLOSE_POS);
    spectators->Tuck();
    // Zero times shut an open row without animation, the switch included.
    Run(CloseStamp(0, 0, true));
}

Routine GameBottomObject::OpenStampCover(float time) {
    MyTween::Add(spStampCover, time).Move(SP_STAMP_COVER_OPEN_POS);
    // The wait is as long as the tween, so whoever awaits this goes on when the cover has arrived.
    co_await Seconds(time);
}

Routine GameBottomObject::CloseStampCover(float time) {
    MyTween::Add(spStampCover, time).Move(SP_STAMP_COVER_CLOSE_POS, MyTween::EaseBackIn);
    co_await Seconds(time);
}

void GameBottomObject::ShowStampsOn(bool on) {
    Tile(StampType::ON_OFF).SetSpName(on ? StampDataManager::SP_NAME_OFF : StampDataManager::SP_NAME_STAMP);
}

Routine GameBottomObject::OpenStamp(float time, float delay) {
    if (stampOpenFlg) co_return;
    // The flag turns at the start, and this turning ends an earlier one: switching stamps off and on again quickly
    // must not leave the row shut while they are on.
    const int turning = ++rowTurning;
    // With stamps switched off in the options the flag stays false, so CloseStamp then does
    // nothing and a later OpenStamp is free to run again.
    stampOpenFlg = OptionData::instance().GetOptionParam(OptionData::OptionType::USE_STAMP_FLG);
    ShowStampsOn(stampOpenFlg);
    for (GameBottomStampObject& tile : stampList) {
        const bool isSwitch = tile.stampType() == StampType::ON_OFF;
        if (isSwitch || stampOpenFlg) tile.Open(time);
        // The delay is spent on closed tiles too, so with stamps off the switch still opens in its
        // turn. Behind six other tiles and with a delay of 0.05 it opens after 0.3 seconds.
        if (!isSwitch) co_await Seconds(delay);
        // After each wait the routine checks that it is still the latest. If it began as turning 1
        // and CloseStamp has since made it 2, it stops here and leaves the other tiles alone.
        if (turning != rowTurning) co_return;
    }
    co_await Seconds(ROW_SETTLE_TIME);
}

Routine GameBottomObject::CloseStamp(float time, float delay, bool widthOnOffFlg) {
    if (!stampOpenFlg) co_return;
    const int turning = ++rowTurning;
    stampOpenFlg = false;
    ShowStampsOn(false);
    for (GameBottomStampObject& tile : stampList) {
        // The switch is left open so that the player can turn the stamps on again.
        if (tile.stampType() == StampType::ON_OFF && !widthOnOffFlg) continue;
        tile.Close(time);
        co_await Seconds(delay);
        if (turning != rowTurning) co_return;
    }
    co_await Seconds(ROW_SETTLE_TIME);
}

void GameBottomObject::SetStampCoolDown(bool coolDownFlg) {
    coolingDown = coolDownFlg;
    for (GameBottomStampObject& tile : stampList) tile.CoolDown(coolDownFlg);
    // Two seconds from now Step finds the time over and calls this with false, which frees the
    // tiles.
    stampCDTimeChecker.Set(coolDownFlg ? COOL_DOWN_TIME : 0);
}

void GameBottomObject::RefreshStamopIcon() {
    auto tile = stampList.begin();
    for (const StampType type : RecentStamps()) {
        // The row keeps the length it had at Init, while the list may have grown. Stopping at the
        // first tile that is no push stamp keeps the special tiles from being overwritten.
        if (!StampDataManager::IsPushStamp((*tile)->stampType())) break;
        (*tile++)->SetStampType(type);
    }
}

}  // namespace luminar
