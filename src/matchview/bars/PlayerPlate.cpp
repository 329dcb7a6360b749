/*
 * Creates the parts of one player's plate from a `Layout` and updates them one by one as the bar
 * learns more. The same code serves both screen edges and both ways up: `side` sets the sign of
 * the horizontal moves, and `Facing` turns parts round for a player across the table. The user
 * icon is only borrowed, and may come or go at any time. `baseDepth` remembers the last depth
 * given, so that a new icon or piece can be stacked without help from the bar.
 */
#include "matchview/bars/PlayerPlate.h"

#include "client/icons/GameUserIconObject.h"
#include "core/Constants.h"
#include "core/util/Util.h"
#include "platform/widgets/Canvas.h"
#include "ui/view/Parts.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUINumberLabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {
namespace {

constexpr int DESIGN_WIDTH = 640;
constexpr float SP_STONE_COLOR_SCALE = 0.76f;
constexpr float NUM_LABEL_SCALE = 0.8f;
constexpr LabelParam LABEL_NAME_PARAM{.size = 22, .width = 264, .height = 25, .effect = LabelEffect::NONE};

constexpr int WINNER_STREAK_CAP = 999;
constexpr float WINNER_STREAK_SCALE = 0.5f;
constexpr float SP_MEDAL_SCALE = 0.5f;
constexpr LabelParam LABEL_WINNER_STREAK_PARAM{
    .pivot = Pivot::LEFT, .size = 22, .width = 50, .height = 25, .effect = LabelEffect::NONE};

constexpr float SP_PIECE_OFFSET_POS_X = 28;
constexpr SpriteParam SP_PIECE{.name = "game_bar_piece", .scale = 0.7f};

constexpr char ICON_SP_CURSOR_KEY[] = "cursor";
constexpr int ICON_CURSOR_SIZE = 156;
constexpr SpriteParam SP_CURSOR{
    .name = "game_cursor", .width = ICON_CURSOR_SIZE, .height = ICON_CURSOR_SIZE, .alpha = 0};
constexpr float CURSOR_FADE_TIME = 0.1f;
/// For the icon, and for the stamps and bubbles that come out of it.
constexpr int ICON_DEPTH_RANGE = 20;

}  // namespace

void PlayerPlate::Init(const Layout& newLayout) {
    layout = newLayout;
    // With `side` 1 the horizontal scale is -1, which mirrors the picture for the right edge; with
    // -1 it is drawn as it is.
    spPlayerInfoBg = CommonNGUISprite::Create(this, {.atlas = "Game",
                                                     .name = "plate_red",
                                                     .pos = layout.bgPos,
                                                     .scale = {-layout.side, layout.upsideDown ? -1 : 1, 1}});
    spStoneColor = CommonNGUISprite::Create(
        this, {.atlas = "Game", .pos = layout.stonePos, .scale = Facing(SP_STONE_COLOR_SCALE)});
    numlabelGetStoneNum = CommonNGUINumberLabel::Create(this, {.pos = layout.countPos, .font = NumberFont::BLACK});
    numlabelGetStoneNum->SetScale(Facing(NUM_LABEL_SCALE));
    labelName = CommonNGUILabel::Create(this, LABEL_NAME_PARAM).At(layout.namePos);
    labelName->SetScale(Facing(1));

    spMedal = CommonNGUISprite::Create(this, {.atlas = "Game", .pos = layout.medalPos, .scale = SP_MEDAL_SCALE});
    numlabelWinnerStreakNum = CommonNGUINumberLabel::Create(
        this, {.pivot = Pivot::RIGHT, .pos = layout.streakPos, .scale = WINNER_STREAK_SCALE});
    labelWinnerStreakText = CommonNGUILabel::Create(this, LABEL_WINNER_STREAK_PARAM).At(layout.streakTextPos);

    SetColor(GridState::EMPTY);
    SetWinStreak(0);
    SlideOut(0);
}

Vec3 PlayerPlate::Facing(float scale) const {
    // Both axes are negated, which is a half turn and not a mirror image, so text stays readable
    // from the other side: 0.8 gives (-0.8, -0.8, 0.8).
    return layout.upsideDown ? Vec3(-scale, -scale, scale) : Vec3(scale);
}

int PlayerPlate::SetDepth(int depth) {
    baseDepth = depth;
    depth = ChainDepth(depth, spPlayerInfoBg, spStoneColor, spMedal);
    // The marks share a depth, so that another one moves nothing else.
    ForEachPart([=](CommonNGUISprite& piece) { piece.SetDepth(depth); }, spPieces);
    // One higher than `depth`, which the marks occupy themselves.
    depth = ChainDepth(depth + 1, numlabelWinnerStreakNum, numlabelGetStoneNum, labelName, labelWinnerStreakText);
    ChainDepth(depth, userIcon);
    // The same result with or without an icon, so nothing outside has to be stacked again when one
    // arrives. If the labels end at 12, this returns 32.
    return depth + ICON_DEPTH_RANGE;
}

void PlayerPlate::SlideIn(float time) {
    // Keeps the plate at the edge on wide screens: a canvas of 768 gives (768 - 640) / 2 = 64, so
    // x is 64 on the right and -64 on the left. At 640 it is 0.
    MyTween::Add(this, time).Move({layout.side * (Canvas::Width() - DESIGN_WIDTH) / 2, layout.y, 0});
}

void PlayerPlate::SlideOut(float time) {
    const Vec3 closePos{layout.side * Canvas::Width(), layout.y, 0};
    // With no time the place is set within this call, not left to the tween.
    if (time == 0) SetPosition(closePos);
    MyTween::Add(this, time).Move(closePos);
}

void PlayerPlate::SetUserIcon(GameUserIconObject& icon) {
    userIcon = icon;
    // The icon may still be sliding elsewhere, on the spectators' board for instance, and that
    // tween would drag it off its place here.
    MyTween::Clear(icon);
    // Before the place and scale, which are meant relative to the plate.
    icon.node().SetParent(&node());
    icon.SetPosition(layout.iconPos);
    icon.SetScale(Facing(layout.iconScale));
    // An icon that was on a plate before still has its cursor, and must not get a second one. A
    // new cursor starts transparent.
    if (!icon.GetSptite(ICON_SP_CURSOR_KEY)) {
        icon.AddSprite(ICON_SP_CURSOR_KEY, CommonNGUISprite::Create(icon, SP_CURSOR));
    }
    SetDepth(baseDepth);
}

void PlayerPlate::SetCursor(bool shown) {
    // Needs an icon that has been through `SetUserIcon`; `PlayerBar::SetCursor` checks for it.
    userIcon->GetSptite(ICON_SP_CURSOR_KEY)
        ->Fade(shown ? 1 : 0, CURSOR_FADE_TIME, shown ? MyTween::EaseLiner : MyTween::EaseExpoOut);
}

void PlayerPlate::PlaceOverIcon(ViewBase& view) const {
    view.SetPosition(layout.iconPos);
    view.SetScale(Facing(1));
}

void PlayerPlate::SetName(std::string_view name) {
    labelName->SetText(name);
}

void PlayerPlate::SetColor(GridState color) {
    const bool black = color == GridState::BLACK;
    // Any other colour hides both parts, and the white look that they are given below is then not
    // seen.
    SetActiveAll(black || color == GridState::WHITE, spStoneColor, numlabelGetStoneNum);
    spStoneColor->SetImage(black ? "stone_black" : "stone_white");
    numlabelGetStoneNum->SetFontType(black ? NumberFont::BLACK : NumberFont::WHITE);
}

void PlayerPlate::SetGetNum(int num) {
    numlabelGetStoneNum->SetValue(num);
}

void PlayerPlate::SetWinStreak(int wins) {
    SetActiveAll(wins > 0, spMedal, numlabelWinnerStreakNum, labelWinnerStreakText);
    if (wins <= 0) return;
    // The medal goes by the full count, while the number beside it stops at 999: a streak of 1200
    // shows 999 with the medal for 1200.
    spMedal->SetImage(Constants::MEDAL_SP_NAME[static_cast<int>(Constants::GetMedalIndex(wins))]);
    numlabelWinnerStreakNum->SetValue(Util::CapValue(wins, WINNER_STREAK_CAP));
    labelWinnerStreakText->SetText(wins == 1 ? "勝中" : "連勝");
}

void PlayerPlate::AddPiece() {
    // On the right edge the marks stand at 0, -28 and -56 from the first place, on the left at 0,
    // 28 and 56.
    const Vec3 offset{-layout.side * SP_PIECE_OFFSET_POS_X * spPieces.size(), 0, 0};
    spPieces.emplace_back(CommonNGUISprite::Create(this, SP_PIECE).At(layout.piecePos + offset));
    SetDepth(baseDepth);
}

void PlayerPlate::DestroyPiece() {
    // The list is emptied along with the nodes, so the next mark starts from the first place
    // again.
    ForEachPart([](CommonNGUISprite& piece) { piece.node().Destroy(); }, std::exchange(spPieces, {}));
}

}  // namespace luminar
