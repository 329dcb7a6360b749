/*
 * Shows the outcome of a game between two mirrored plates: it counts up the gauge, brings out the
 * stars and marks the winner. The images are chosen first, by SetColor and SetMarks, while
 * SetStartView makes the marks and numbers transparent and empties the gauge. The routines
 * ShowOccupation, ShowStar and ShowResult then reveal what was chosen, mostly by raising alpha, so
 * they rely on both steps having been done. Effects are instantiated under one node, which
 * SetStartView empties, and are otherwise destroyed when their animation ends.
 */
#include "results/ResultObject.h"

#include <array>

#include "base/Log.h"
#include "platform/scene/Animator.h"
#include "results/ResultEffects.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr char SP_COLOR_NAME_BLACK[] = "result_black_circle";
constexpr char SP_COLOR_NAME_WHITE[] = "result_white_circle";
constexpr char SP_DRAW_NAME[] = "result_flag_text_draw";
constexpr char SP_PERFECT_NAME[] = "result_text_perfect";
constexpr char SP_RESULT_BG_WIN_NAME[] = "red_flag";
constexpr char SP_RESULT_WIN_NAME[] = "result_flag_text_winner";

constexpr Vec3 SP_COLOR_POS{0, -16, 0};
constexpr Vec3 SP_COLOR_COVER_POS{0, -20, 0};
constexpr Vec3 SP_RESULT_BOARD_POS{0, 198, 0};
constexpr Vec3 SP_DRAW_POS{0, 58, 0};
constexpr Vec3 SP_PERFECT_POS{0, 58, 0};
constexpr Vec3 SP_RESULT_BG_MY_POS{-202, 140, 0};
constexpr Vec3 SP_RESULT_MY_POS{-203, 144, 0};
constexpr Vec3 SP_RESULT_BG_ENEMY_POS{188, 140, 0};
constexpr Vec3 SP_RESULT_ENEMY_POS{180, 144, 0};
// The effect is placed by the foot of its pole, not by the flag. Adding `FLAG_CENTRE` gives the
// plate's flag: -277 + 75 = -202 and 143 - 3 = 140, which is `SP_RESULT_BG_MY_POS`. Moving one
// means moving the other.
constexpr Vec3 EFFECT_WINNER_MY_POS{-277, 143, 0};
constexpr Vec3 EFFECT_WINNER_ENEMY_POS{112, 143, 0};
constexpr std::array<Vec3, 3> SP_START_BASE_POS{{{-64, 98, 0}, {0, 120, 0}, {64, 98, 0}}};
constexpr std::array<Vec3, 3> SP_START_POS{{{-66, 105.8f, 0}, {0, 128, 0}, {66, 105.8f, 0}}};
// The three star arrays share one index, from left to right. The length of this one sets how many
// stars `Init` creates.
constexpr std::array<float, 3> SP_START_ROT{15, 0, -15};

// The right plate; the left one is its mirror image.
constexpr Vec3 SP_INFO_BG_POS{0, -27, 0};
constexpr Vec3 ICON_POS{195, 60, 0};
constexpr Vec3 ICON_FRAME_POS{195, 58, 0};
constexpr Vec3 SP_RESULT_DECO_UNDER_POS{0, -50, 0};
constexpr Vec3 SP_RESULT_DECO_UPPER_POS{80, 190, 0};
constexpr Vec3 LABEL_NAME_POS{185, -78, 0};
constexpr Vec3 NUMLABEL_POS{116, -10, 0};
constexpr int ICON_SIZE = 158;
constexpr int ICON_FRAME_SIZE = 190;
constexpr int SP_INFO_BG_HEIGHT = 50;
constexpr float SP_COLOR_SCALE = 2;

constexpr SpriteParam SP_LIGHT{.atlas = "GameAdd", .name = "result_BG_light_add", .pos = {0, -100, 0}, .scale = 2.f};
constexpr LabelParam LABEL_NAME_PARAM{
    .text = "", .width = 250, .effect = LabelEffect::NONE, .font = LabelFont::MONOSPACED};
constexpr NumberParam NUMLABEL_OCCUPATION_PARAM{
    .pos = SP_COLOR_POS, .font = NumberFont::WHITE, .unit = NumberUnit::PERCENT, .scale = 0.5f};

/// The gauge fills to a half from both sides, then moves to the result.
constexpr int RAMP_STEPS = 5;
constexpr int COUNT_STEPS = 30;

CommonNGUISprite& GameSprite(NodeOf parent, std::string_view name, Vec3 pos) {
    return CommonNGUISprite::Create(parent, {.atlas = "Game", .name = name, .pos = pos});
}

void SetDiscColor(const ResultObject::Plate& plate, bool black) {
    plate.spColor->SetImage(black ? SP_COLOR_NAME_BLACK : SP_COLOR_NAME_WHITE);
    plate.numLabel->SetFontType(black ? NumberFont::BLACK : NumberFont::WHITE);
}

// Both sprites are set for either outcome, so nothing of an earlier result's flag remains on a
// plate that is used again.
void SetFlag(const ResultObject::Plate& plate, bool won) {
    plate.spResultBase->SetImage(won ? SP_RESULT_BG_WIN_NAME : "");
    plate.spResult->SetImage(won ? SP_RESULT_WIN_NAME : "");
}

// `effect` is taken by value because the coroutine keeps its own copy while suspended, and the
// waiting lambda refers to that copy. The node needs an `Animator` whose state has been started,
// as `Play` in the effects does; otherwise the wait has nothing to end it.
Routine PlayOut(Ref<Node> effect) {
    co_await Until([&] { return effect->Get<Animator>()->NormalisedTime() >= 1; });
    effect->Destroy();
}

}  // namespace

void ResultObject::Plate::SetComputer(NpcIconType iconType, std::string_view name) const {
    icon->SetUserIconNpc(iconType);
    labelName->SetText(name);
}

void ResultObject::Init() {
    spFadeOnAdd = CommonNGUISprite::Create(this, SP_LIGHT);
    my = CreatePlate(-1, SP_RESULT_BG_MY_POS, SP_RESULT_MY_POS);
    enemy = CreatePlate(1, SP_RESULT_BG_ENEMY_POS, SP_RESULT_ENEMY_POS);
    spColorCoverBg = GameSprite(this, "gauge_base", SP_COLOR_POS);
    spResultBoard = GameSprite(this, "result_signboard", SP_RESULT_BOARD_POS);
    spColorCover = GameSprite(this, "gauge_cover", SP_COLOR_COVER_POS);
    for (int i = 0; i < Count(SP_START_ROT); ++i) {
        spStarBases.emplace_back(GameSprite(this, "result_star_base", SP_START_BASE_POS[i]));
        spStars.emplace_back(GameSprite(this, "result_star_on", SP_START_POS[i]));
        // A star and its base get the same tilt, so that the star sits squarely in its socket.
        for (const auto& sp : {spStarBases[i], spStars[i]}) sp->node().SetEulerAngles({0, 0, SP_START_ROT[i]});
    }
    spDraw = GameSprite(this, "", SP_DRAW_POS);
    spPerfect = GameSprite(this, "", SP_PERFECT_POS);
    numLabelOccupation = CommonNGUINumberLabel::Create(this, NUMLABEL_OCCUPATION_PARAM);
    effects = node().CreateChild("Effects");
    // Needs both plates, as it sets the image of each gauge half and the font of each number. The
    // discs are created without a colour of their own.
    SetColor(true);
}

// Positions are written for the right plate and multiplied by `toSide`: the icon's x of 195
// becomes -195 on the left. The flag positions come as arguments because they are no mirror
// images, -202 on one side and 188 on the other.
ResultObject::Plate ResultObject::CreatePlate(float side, Vec3 flagPos, Vec3 flagTextPos) {
    const Vec3 toSide{side, 1, 1};
    // The bars are drawn for the left plate, and reach out from the middle.
    const Vec3 facing{-side, 1, 1};
    const auto bar = [&](std::string_view name, Vec3 pos) -> CommonNGUISprite& {
        return CommonNGUISprite::Create(
            this, {.atlas = "Game", .name = name, .pivot = Pivot::RIGHT, .pos = pos * toSide, .scale = facing});
    };
    const Plate plate{
        .spInfoBg = bar("stone_base_plate", SP_INFO_BG_POS),
        .icon = GameUserIconObject::Create(this, "", IconType::NONE).At(ICON_POS * toSide),
        .spIconFrame = GameSprite(this, "result_icon_frame", ICON_FRAME_POS * toSide),
        .spResultDecoUnder = bar("result_under_bar", SP_RESULT_DECO_UNDER_POS),
        .spResultDecoUpper = bar("result_upper_bar", SP_RESULT_DECO_UPPER_POS),
        .spColor = GameSprite(this, "", SP_COLOR_POS),
        .spResultBase = GameSprite(this, "", flagPos),
        .spResult = GameSprite(this, "", flagTextPos),
        .labelName = CommonNGUILabel::Create(this, LABEL_NAME_PARAM).At(LABEL_NAME_POS * toSide),
        .numLabel = CommonNGUINumberLabel::Create(this, {.pos = NUMLABEL_POS * toSide, .spacingX = -3}),
    };
    plate.spInfoBg->SetSpriteType(SpriteType::SLICED);
    plate.spInfoBg->SetHeight(SP_INFO_BG_HEIGHT);
    plate.icon->SetTexSize(ICON_SIZE);
    plate.spIconFrame->SetSpriteType(SpriteType::SLICED);
    plate.spIconFrame->SetImageSize(ICON_FRAME_SIZE, ICON_FRAME_SIZE);
    // Both halves of the gauge are whole discs at the same place, each showing just its filled
    // part. The opposite signs in `facing` make them fill from opposite sides, so fills that add
    // up to 1 meet without overlapping.
    plate.spColor->SetSpriteType(SpriteType::FILLED);
    plate.spColor->SetScale(facing * SP_COLOR_SCALE);
    return plate;
}

// Later arguments are drawn over earlier ones, and each call continues from the depth the last one
// returned. The light lies at the bottom, the gauge halves lie between their background and the
// cover, and the numbers come on top.
int ResultObject::SetDepth(int depth) {
    depth = ChainDepth(depth, spFadeOnAdd, my.spInfoBg, enemy.spInfoBg, my.icon, enemy.icon);
    for (const Plate& plate : {my, enemy}) {
        depth = ChainDepth(depth, plate.spIconFrame, plate.spResultDecoUnder, plate.spResultDecoUpper);
    }
    return ChainDepth(depth, spColorCoverBg, my.spColor, enemy.spColor, spResultBoard, spColorCover, spStarBases,
                      spStars, spDraw, spPerfect, FlagSprites(), my.labelName, enemy.labelName, my.numLabel,
                      enemy.numLabel, numLabelOccupation);
}

std::vector<Ref<CommonNGUISprite>> ResultObject::FlagSprites() const {
    return {my.spResultBase, my.spResult, enemy.spResultBase, enemy.spResult};
}

void ResultObject::SetStartView() {
    for (Node* effect : effects->children()) effect->Destroy();
    // The tweens go first: a fade still running from an interrupted result would otherwise raise
    // the alpha again after it was set to 0.
    const auto blank = [](auto& part) {
        MyTween::Clear(part);
        part.SetAlpha(0);
    };
    ForEachPart(blank, spFadeOnAdd, spStars, spDraw, spPerfect, FlagSprites(), my.numLabel, enemy.numLabel,
                numLabelOccupation);
    my.icon->SetGray(false);
    enemy.icon->SetGray(false);
    my.spColor->SetFillAmount(0);
    enemy.spColor->SetFillAmount(0);
    for (const auto& label : {my.numLabel, enemy.numLabel, numLabelOccupation}) label->SetValue(0);
}

void ResultObject::SetColor(bool blackFlg) {
    SetDiscColor(my, blackFlg);
    SetDiscColor(enemy, !blackFlg);
}

void ResultObject::SetMarks(WinnerType winnerType, bool perfect) {
    // Anything but a clear winner is treated as a draw, `NONE` included, and `perfect` is then
    // ignored. The two winner setters leave `spPerfect` alone, so it is set here after them.
    if (winnerType != WinnerType::MY && winnerType != WinnerType::ENEMY) return SetDraw();
    winnerType == WinnerType::MY ? SetWinnerMy() : SetWinnerEnemy();
    spPerfect->SetImage(perfect ? SP_PERFECT_NAME : "");
}

void ResultObject::SetDraw() {
    spDraw->SetImage(SP_DRAW_NAME);
    spPerfect->SetImage("");
    SetFlag(my, false);
    SetFlag(enemy, false);
}

void ResultObject::SetWinnerMy() {
    spDraw->SetImage("");
    SetFlag(my, true);
    SetFlag(enemy, false);
}

void ResultObject::SetWinnerEnemy() {
    spDraw->SetImage("");
    SetFlag(my, false);
    SetFlag(enemy, true);
}

// Sounds once per call, so the number of steps in `ShowOccupation` is also the number of ticks
// heard: 6 while the halves fill and up to 30 while the border moves.
void ResultObject::FillGauge(float myFill, float enemyFill) {
    my.spColor->SetFillAmount(myFill);
    enemy.spColor->SetFillAmount(enemyFill);
    PlaySe(SeType::COUNT);
}

// For 48 discs to 16, both halves first grow from 0 to 0.5 in steps of 0.1. The border then moves
// by 0.25 / 30 a step until the fills are 0.75 and 0.25, and the label reads 75 percent.
Routine ResultObject::ShowOccupation(Score score) {
    for (int step = 0; step <= RAMP_STEPS; ++step) {
        const float fill = 0.5f * step / RAMP_STEPS;
        FillGauge(fill, fill);
        co_await Seconds(0.002);
    }
    co_await Seconds(0.3);
    Log::Debug("occupation:{} targetOccupation:{} div:{}", 0.5, score.Occupation(),
               std::abs(0.5 - score.Occupation()) / COUNT_STEPS);
    // On a tie the loop is skipped and the gauge rests at the half. That covers 0 to 0 as well,
    // where `Occupation` would give 0 instead of 0.5.
    for (int step = 1; step <= COUNT_STEPS && score.my != score.enemy; ++step) {
        const auto share = static_cast<float>(std::lerp(0.5, score.Occupation(), 1.0 * step / COUNT_STEPS));
        FillGauge(share, 1 - share);
        co_await Seconds(0.01);
    }
    co_await Seconds(0.2);

    // The final values are written while the labels are still transparent from `SetStartView`, so
    // the zeros are not seen.
    numLabelOccupation->SetValue(score.Percent());
    my.numLabel->SetValue(score.my);
    enemy.numLabel->SetValue(score.enemy);
    FadeAll(1, 0.1f, numLabelOccupation, my.numLabel, enemy.numLabel);
}

Node& ResultObject::StartEffect(const Template& effect, Vec3 pos) {
    Node& instance = effect.Instantiate(effects.get());
    instance.SetPosition(pos);
    return instance;
}

// `viewNum` may be at most 3, as `at` throws beyond that. Stars start 0.5 s apart but an effect
// lasts 0.6 s, so neighbours overlap, and the last one is awaited before the perfect mark appears.
Routine ResultObject::ShowStar(int viewNum) {
    RoutineHandle lastEffect;
    for (int i = 0; i < viewNum; ++i) {
        Node& effect = StartEffect(STAR_GET_EFFECT, SP_START_POS.at(i));
        effect.SetEulerAngles({0, 0, SP_START_ROT[i]});
        lastEffect = Run(PlayOut(effect));
        spStars[i]->SetAlpha(1);
        PlaySe(SeType::STAR);
        co_await Seconds(0.5);
    }
    co_await lastEffect;
    spPerfect->Fade(1, 0.1f);
}

Routine ResultObject::RaiseFlag(Vec3 pos) {
    // All four flag sprites are faded in without asking who won; the images set by `SetMarks`
    // decide what is seen, so it has to run first. The delay of 0.3 s lets the effect unfurl
    // before the lasting flag shows beneath it.
    for (const auto& sp : FlagSprites()) sp->Fade(0, 1, 0.2f, 0.3f);
    co_await PlayOut(StartEffect(FLAG_EFFECT, pos));
}

// The short form brings in the perfect mark together with the others. The animated form leaves
// that mark out, because `ShowStar` fades it in.
Routine ResultObject::ShowResult(WinnerType winnerType, JingleType jingleType, bool winnerAnime) {
    if (!winnerAnime) {
        FadeAll(1, 0.3f, spDraw, spPerfect, FlagSprites());
        co_await Seconds(0.3);
        co_return;
    }

    // `NONE` silences the winner sound along with the jingle.
    const bool audible = jingleType != JingleType::NONE;
    const auto playJingle = [&] {
        if (audible) SoundManager::instance().PlayJingle(jingleType);
    };
    // Each icon turns grey unless its own side has won, so a draw greys both.
    my.icon->SetGray(winnerType != WinnerType::MY);
    enemy.icon->SetGray(winnerType != WinnerType::ENEMY);
    if (winnerType == WinnerType::ENEMY) {
        // When the enemy wins, the jingle waits until the flag effect is over. When my side wins,
        // it starts together with the flag.
        if (audible) PlaySe(SeType::VIEW_WINNER);
        co_await RaiseFlag(EFFECT_WINNER_ENEMY_POS);
        playJingle();
    } else if (winnerType == WinnerType::MY) {
        playJingle();
        if (audible) PlaySe(SeType::VIEW_WINNER);
        co_await RaiseFlag(EFFECT_WINNER_MY_POS);
    } else {
        playJingle();
        // Not awaited: after a draw the routine ends while the mark is still fading in.
        spDraw->Fade(1, 0.1f);
    }
}

}  // namespace luminar
