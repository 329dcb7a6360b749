/*
 * Walks through a game on the board, forwards and backwards. An arrow's tap is checked with
 * `CanGo`, moves the `Replay`, passes the new position to the board view and ends in
 * `SetStepInfo`, which brings the counter, the disc counts and the arrows into line. Single steps
 * are animated and update the banners, while jumps to either end go through `ShowPosition`. `Init`
 * has to come first, then `SetData`, which fills the replay and the board view that the steps use.
 */
#include "matchview/replay/GameRecordHistoryViewer.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/util/UIMyAnchor.h"
#include "matchview/board/GameBoardObject.h"
#include "matchview/technique/GameTechniqueInfoDialog.h"
#include "ui/buttons/CommonNGUIButtonCircle.h"

namespace luminar {
namespace {

using PosType = TechniqueBanners::PosType;

/// The row of controls, shown and below the screen.
constexpr float IN_Y = 60;
constexpr float OUT_Y = -60;
constexpr float SHOW_TIME = 0.25f;
constexpr float SHOW_FADE_DELAY = 0.1f;
constexpr float HIDE_TIME = 0.2f;
constexpr float BUTTON_BACK_SCALE = 0.6f;

struct ArrowLayout {
    std::string_view caption;
    ArrowType type;
    bool toTheEnd;
    float x;
    float scale;
    float delay;
};
// The index of an entry is also its index in `arrows` and `arrowLabels`, so all three must keep
// the same length and order. The outer pair starts 0.05 later than the inner one.
constexpr ArrowLayout ARROWS[] = {{"戻る", ArrowType::LEFT, false, -125, 0.7f, 0.05f},
                                  {"進む", ArrowType::RIGHT, false, 125, 0.7f, 0.05f},
                                  {"最初", ArrowType::LEFT, true, -250, 0.8f, 0.1f},
                                  {"最後", ArrowType::RIGHT, true, 250, 0.8f, 0.1f}};

constexpr Vec3 SP_STEP_POS{0, 150, 0};
constexpr SpriteParam SP_STEP_BG{.name = "daily_life_field", .pos = SP_STEP_POS, .alpha = 0};
constexpr LabelParam LABEL_STEP_PARAM{.pos = SP_STEP_POS,
                                      .size = 32,
                                      .width = 200,
                                      .height = 35,
                                      .color = Constants::COLOR_MSG_FIELD_TEXT,
                                      .effect = LabelEffect::SHADOW};
constexpr LabelParam LABEL_ARROW_PARAM{.pos = {0, -40, 0},
                                       .size = 27,
                                       .width = 100,
                                       .height = 30,
                                       .color = Constants::COLOR_MSG_FIELD_TEXT,
                                       .effect = LabelEffect::SHADOW};

using ScorePlace = GameRecordHistoryViewer::ScorePlace;
constexpr ScorePlace BOTTOM_PLACE{{-240, -300, 0}, {-244, -295, 0}};
constexpr ScorePlace TOP_PLACE{{240, 345, 0}, {234, 350, 0}};
/// For two players face to face.
constexpr ScorePlace TOP_PLACE_2{{240, 375, 0}, {234, 380, 0}};
/// Smaller than the bars' disc, but no smaller than a count of two figures needs to stay inside its face.
constexpr SpriteParam SP_STONE_COLOR{.scale = 0.68f, .active = false};
constexpr NumberParam NUM_LABEL_GET_STONE{.font = NumberFont::BLACK, .scale = 0.6f};

// The control jumps to its hidden height first, so a repeated call starts from below again. Its x
// stays as it was laid out.
void SlideIn(ViewBase& control, float delay) {
    control.SetY(OUT_Y);
    MyTween::Restart(control, SHOW_TIME, delay).Move({control.position().x, IN_Y, 0}, MyTween::EaseCircOut);
}

}  // namespace

void GameRecordHistoryViewer::Init(NodeOf topRoot, NodeOf centerRoot, NodeOf bottomRoot) {
    objTopRoot = *topRoot;
    objBottomRoot = *bottomRoot;
    Node& objRoot = node().CreateChild("ObjRoot");
    // Heights below this node count from the bottom anchor: `IN_Y` is 60 above it and `OUT_Y` 60
    // below it.
    objRoot.SetPosition({0, UIMyAnchor::GetBottomAnchorY(), 0});

    spStepBg = CommonNGUISprite::Create(objRoot, SP_STEP_BG);
    labelStep = CommonNGUILabel::Create(objRoot, LABEL_STEP_PARAM);
    CreateArrows(objRoot);
    buttonCheckBack =
        CommonNGUIButtonCircle::Create(objRoot, CommonNGUIButtonCircle::Type::BACK, SeType::SELECT_2, Vec3(0, OUT_Y, 0),
                                       Bind(this, &GameRecordHistoryViewer::OnClickBack))
            .Scaled(BUTTON_BACK_SCALE);
    buttonCheckBack->SetContinuClick(true);
    dialogTechniqInfo =
        GameTechniqueInfoDialog::CreateHidden(objRoot).At({0, GameTechniqueInfoDialog::EDGE_DISTANCE, 0});

    for (Score* score : {&scoreBottom, &scoreTop}) {
        score->spStoneColor = CommonNGUISprite::Create(centerRoot, SP_STONE_COLOR);
        score->numlabelGetStoneNum = CommonNGUINumberLabel::Create(centerRoot, NUM_LABEL_GET_STONE);
        // The disc starts inactive too, through its parameters. `Score::SetColor` switches both on
        // once a game is loaded.
        score->numlabelGetStoneNum->SetActive(false);
    }
    scoreBottom.SetPosition(BOTTOM_PLACE);
    scoreTop.SetPosition(TOP_PLACE);
    SetDepth(0);
}

void GameRecordHistoryViewer::CreateArrows(Node& objRoot) {
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        const ArrowLayout& layout = ARROWS[i];
        const auto onClick = layout.toTheEnd ? &GameRecordHistoryViewer::OnClickArrowStartEnd
                                             : &GameRecordHistoryViewer::OnClickArrowOneStep;
        arrows[i] = CommonNGUIArrowObject::CreateObject(objRoot).At({layout.x, OUT_Y, 0}).Scaled(layout.scale);
        arrows[i]->Init(layout.type, Bind(this, onClick));
        arrowLabels[i] = CommonNGUILabel::Create(arrows[i], LABEL_ARROW_PARAM, layout.caption);
    }
}

// This also hands the banners their depths and the info dialog, so it has to run after the dialog
// is created and before a banner is shown. `Init` sees to that with its last call.
int GameRecordHistoryViewer::SetDepth(int depth) {
    banners.SetData(depth, depth + 1, dialogTechniqInfo);
    return ChainDepth(depth, spStepBg, labelStep, arrows, arrowLabels, buttonCheckBack, scoreBottom.spStoneColor,
                      scoreBottom.numlabelGetStoneNum, scoreTop.spStoneColor, scoreTop.numlabelGetStoneNum,
                      dialogTechniqInfo);
}

void GameRecordHistoryViewer::SetData(const Board& board, GameBoardObject& boardView, int firstTurn) {
    // The board view is not redrawn, since it already shows the end of this game.
    Load(Replay::AtEndOf(board), boardView, firstTurn);
}

bool GameRecordHistoryViewer::SetData(std::string_view kifu, GameBoardObject& boardView, int firstTurn) {
    const auto recorded = Replay::FromRecord(kifu);
    Board unplayed;
    unplayed.InitBoardData(true);
    // If the text can't be read, the replay holds a board without moves. It is then at its start
    // and its end at once, so `CanGo` refuses both directions and every arrow turns grey.
    Load(recorded.value_or(Replay::AtEndOf(unplayed)), boardView, firstTurn);
    ShowPosition();
    return recorded.has_value();
}

void GameRecordHistoryViewer::Load(Replay game, GameBoardObject& boardView, int firstTurn) {
    replay = std::move(game);
    gameBoardObject = boardView;
    // A `firstTurn` of 0 makes the bottom side black, and 1 makes it white. The top side is
    // derived from it, so the bottom has to be set first.
    scoreBottom.SetColor(Replay::MoverAt(firstTurn));
    scoreTop.SetColor(Board::GetOpponent(scoreBottom.color));
    SetStepInfo();
}

void GameRecordHistoryViewer::SetPos(GameMode gameMode) {
    scoreTop.SetPosition(gameMode == GameMode::LOCAL_FRIEND ? TOP_PLACE_2 : TOP_PLACE);
}

void GameRecordHistoryViewer::Show() {
    SetActive(true);
    SlideIn(buttonCheckBack, 0);
    for (std::size_t i = 0; i < arrows.size(); ++i) SlideIn(arrows[i], ARROWS[i].delay);

    ForEachPart(
        [](auto& part) {
            // Starting from zero makes each `Show` fade in anew, even if an earlier fade was still
            // under way.
            part.SetAlpha(0);
            MyTween::Restart(part, SHOW_TIME, SHOW_FADE_DELAY).FadeInUIWidget();
        },
        labelStep, spStepBg, scoreBottom.spStoneColor, scoreBottom.numlabelGetStoneNum, scoreTop.spStoneColor,
        scoreTop.numlabelGetStoneNum);
}

void GameRecordHistoryViewer::Hide() {
    banners.Hide();
    // It could not fade under an inactive viewer, and would still be there at the next `Show`.
    dialogTechniqInfo->SetActive(false);
    SetActive(false);
    // The discs and counts were created under `centerRoot`, not under the viewer's `ObjRoot`, so
    // they are faded out on their own.
    for (const Score* score : {&scoreBottom, &scoreTop})
        FadeAll(0, HIDE_TIME, score->spStoneColor, score->numlabelGetStoneNum);
}

void GameRecordHistoryViewer::SetHitEnable(bool enabled) {
    buttonCheckBack->SetClickActionEnable(enabled);
    // Enabling the controls must not revive an arrow that has no move left in its direction.
    for (std::size_t i = 0; i < arrows.size(); ++i) arrows[i]->SetClickHitEnable(enabled && CanGo(ARROWS[i].type));
}

// Has to run after the replay has moved, because everything here is read from its present place.
// The counter shows moves, not turns, so a pass does not raise it.
void GameRecordHistoryViewer::SetStepInfo() {
    labelStep->SetText(replay->AtStart() ? "開始時" : fmt::format("{}手", replay->movesPlayed()));
    for (const Score* score : {&scoreBottom, &scoreTop})
        score->numlabelGetStoneNum->SetValue(replay->CountDisks(score->color));
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        arrows[i]->SetColor(CanGo(ARROWS[i].type) ? Color::WHITE : Color::GREY);
        arrows[i]->SetClickHitEnable(CanGo(ARROWS[i].type));
    }
}

// Used when the place changes by more than one step. The banners go as well, since they name moves
// that led up to the earlier place. At the start, `LastMove` gives the cursor NOMOVE.
void GameRecordHistoryViewer::ShowPosition() {
    gameBoardObject->ShowPosition(replay->board());
    gameBoardObject->SetCursorObj(replay->LastMove());
    banners.Hide();
}

void GameRecordHistoryViewer::OnClickBack() {
    Hide();
    onBackAction();
}

void GameRecordHistoryViewer::OnClickArrowOneStep(ArrowType type) {
    // `Replay::Forward` and `Replay::Back` need a move to play or take back, and would throw
    // without one.
    if (!CanGo(type)) return;
    banners.HideInfo();
    type == ArrowType::LEFT ? recordHistoryBack() : recordHistoryMoveon();
    SetStepInfo();
}

void GameRecordHistoryViewer::OnClickArrowStartEnd(ArrowType type) {
    if (!CanGo(type)) return;
    type == ArrowType::LEFT ? recordHistoryStart() : recordHistoryEnd();
    SetStepInfo();
}

void GameRecordHistoryViewer::recordHistoryMoveon() {
    const int turn = replay->Forward();
    // The replay has already advanced, so the board passed here is the position after the move.
    gameBoardObject->RecordPutAnime(replay->board(), turn);
    banners.Show(RootOf(SideOf(turn)), SideOf(turn), NameOf(turn));
}

void GameRecordHistoryViewer::recordHistoryBack() {
    const int turn = replay->Back();
    gameBoardObject->RecordReturnAnime(replay->board(), turn);
    // `NameOf` still finds the name of the move just taken back, because the board keeps the
    // histories of the whole game. The second name is the older one that gets its place back in
    // the stack.
    banners.ShowReverse(RootOf(SideOf(turn)), SideOf(turn), NameOf(turn).technique, NamePushedOutBy(turn));
}

void GameRecordHistoryViewer::recordHistoryStart() {
    while (!replay->AtStart()) replay->Back();
    // The view is updated once, after the loop, so the positions in between are not shown.
    ShowPosition();
}

void GameRecordHistoryViewer::recordHistoryEnd() {
    while (!replay->AtEnd()) replay->Forward();
    ShowPosition();
}

bool GameRecordHistoryViewer::CanGo(ArrowType type) const {
    // Before a game is loaded there is no replay, and both directions are refused. This lets
    // `SetHitEnable` run that early.
    return replay && !(type == ArrowType::LEFT ? replay->AtStart() : replay->AtEnd());
}

PosType GameRecordHistoryViewer::SideOf(int turn) const {
    // Black moves on even turns. If the bottom side is black, turn 4 belongs to the bottom and
    // turn 5 to the top.
    return Replay::MoverAt(turn) == scoreBottom.color ? PosType::BOTTOM : PosType::TOP_NORMAL;
}

Node& GameRecordHistoryViewer::RootOf(PosType side) const {
    return side == PosType::BOTTOM ? *objBottomRoot : *objTopRoot;
}

TechniqueBanners::Name GameRecordHistoryViewer::NameOf(int turn) const {
    return {replay->board().GetHistoryTechnique(turn), replay->board().GetHistoryBook(turn)};
}

/// The same side's named move that lies a whole stack of banners further back. The other side's moves are not counted:
/// their banners were never in this stack, and one of them coming back here would name a move this side never made.
TechniqueBanners::Name GameRecordHistoryViewer::NamePushedOutBy(int turn) const {
    int toPass = TechniqueBanners::Limit(SideOf(turn));
    // Steps of two stay on the same side, as a pass takes up a turn as well. If the limit were 2,
    // with turn 10 taken back and earlier names on turns 8 and 4, turn 8 would lower `toPass` to 1
    // and turn 4 to 0, so the name of turn 4 would return.
    for (int earlier = turn - 2; earlier >= 0; earlier -= 2) {
        if (NameOf(earlier).technique != TechniqueType::NONE && --toPass == 0) return NameOf(earlier);
    }
    // Fewer earlier names than the limit means that none had been pushed out.
    return {};
}

void GameRecordHistoryViewer::Score::SetPosition(const ScorePlace& place) const {
    spStoneColor->SetPosition(place.disc);
    numlabelGetStoneNum->SetPosition(place.count);
}

void GameRecordHistoryViewer::Score::SetColor(GridState newColor) {
    color = newColor;
    spStoneColor->SetImage(color == GridState::BLACK ? "stone_black" : "stone_white");
    numlabelGetStoneNum->SetFontType(color == GridState::BLACK ? NumberFont::BLACK : NumberFont::WHITE);
    // Active but transparent: the pair stays unseen until `Show` fades it in.
    SetAlphaAll(0, spStoneColor, numlabelGetStoneNum);
    SetActiveAll(true, spStoneColor, numlabelGetStoneNum);
}

}  // namespace luminar
