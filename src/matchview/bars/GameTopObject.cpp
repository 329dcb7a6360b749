/*
 * Builds the bar of the opposite player on top of the shared `PlayerBar`. `Init` picks one of two
 * plate layouts, has `InitBar` create the strip, spectators, plate and countdown, then adds a
 * status bar to the strip and, for a normal opponent, a thinking sign to the plate. `SetDepth`
 * stacks these parts and keeps room for the spectators' icons. Turn changes come in through
 * `OnTurn`, which the base calls and which `OnHide` uses to put the sign away.
 */
#include "matchview/bars/GameTopObject.h"

#include "core/util/UIMyAnchor.h"
#include "matchview/bars/GameThinkingObject.h"
#include "platform/widgets/Canvas.h"
#include "ui/view/Parts.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {
namespace {

constexpr Vec3 OBJ_TOP_PARENT_CLOSE_POS{0, 179, 0};
constexpr SpriteParam SP_STATUS_BAR{
    .atlas = "Game", .name = "metal_upper", .type = SpriteType::SLICED, .pivot = Pivot::BOTTOM};
constexpr SpectatorBoard::Layout SPECTATORS{
    .closePos = {0, 45, 0}, .openPos = {0, -44, 0}, .slotY = -42, .exit = {0, 100, 0}};

constexpr PlayerPlate::Layout NORMAL_PLATE{.side = 1,
                                           .y = -10,
                                           .bgPos = {74, -126, 0},
                                           .iconPos = {242, -123, 0},
                                           .iconScale = 0.55f,
                                           .stonePos = {165, -124, 0},
                                           .countPos = {159, -118, 0},
                                           .namePos = {-6, -110, 0},
                                           .medalPos = {-60, -138, 0},
                                           .streakPos = {5, -138, 0},
                                           .streakTextPos = {10, -140, 0},
                                           .piecePos = {90, -134, 0}};
// Places taken from `NORMAL_PLATE` are shared: moving the background, medal, streak or first piece
// there moves them here too.
constexpr PlayerPlate::Layout LOCAL_FRIEND_PLATE{.side = 1,
                                                 .y = 25,
                                                 .upsideDown = true,
                                                 .bgPos = NORMAL_PLATE.bgPos,
                                                 .iconPos = {250, -112, 0},
                                                 .iconScale = 0.8f,
                                                 .stonePos = {150, -124, 0},
                                                 .countPos = {154, -130, 0},
                                                 .namePos = {-6, -140, 0},
                                                 .medalPos = NORMAL_PLATE.medalPos,
                                                 .streakPos = NORMAL_PLATE.streakPos,
                                                 .streakTextPos = NORMAL_PLATE.streakTextPos,
                                                 .piecePos = NORMAL_PLATE.piecePos};

constexpr Vec3 THINK_POS{243, -142, 0};
constexpr float THINK_SCALE = 0.6f;
constexpr int SPECTATOR_DEPTH_RANGE = 50;

}  // namespace

void GameTopObject::Init(DelegateGetUserIcon getUserIcon, IconAction onRemoveIcoon, Action timeLimitAction, Type type) {
    // Has to come first: it creates `objStrip` and `plate`, the parents used below, and the parts
    // that `SetDepth` reaches for.
    InitBar(OBJ_TOP_PARENT_CLOSE_POS, type == Type::NORMAL ? NORMAL_PLATE : LOCAL_FRIEND_PLATE, SPECTATORS,
            std::move(getUserIcon), std::move(onRemoveIcoon), std::move(timeLimitAction));
    spStatusBar = CommonNGUISprite::Create(objStrip, SP_STATUS_BAR);
    // It fills what a very tall screen has above the design area.
    spStatusBar->SetHeight(spStatusBar->height() + (Canvas::Height() - UIMyAnchor::GetViewHeight()) / 2);
    // For LOCAL_FRIEND it stays null, which is why `OnTurn` tests it.
    if (type == Type::NORMAL) objThink = GameThinkingObject::CreateHidden(plate).At(THINK_POS).Scaled(THINK_SCALE);
    SetDepth(0);
}

int GameTopObject::SetDepth(int depth) {
    depth = ChainDepth(depth, spectators, spStatusBar, plate, timeLimitPlayer, objThink);
    spectators->SetDepthIcons(depth);
    // A fixed range, since icons join later without a new `SetDepth` of the bar. If the chain ends
    // at 30, the icons start at 30 and the next free depth is 80.
    return techniqDepth = depth + SPECTATOR_DEPTH_RANGE;
}

void GameTopObject::OnTurn(bool toMove) {
    if (objThink) toMove ? objThink->Show() : objThink->Hide();
}

}  // namespace luminar
