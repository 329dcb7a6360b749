/*
 * Stages the way into a game as routines that are awaited one after another. FlyIn and
 * AnnounceColor both play animeRoomIn and wait until it reports its end, which a touch can bring
 * forward; Finish clears what is left and hands over to the board. ShowFlight and ShowBoard switch
 * the same two views in opposite directions, so one of them is on at a time.
 */
#include "match/screen/Entrance.h"

#include "core/util/UIMyAnchor.h"
#include "match/screen/MatchScreen.h"
#include "matchview/board/GameCamera.h"
#include "matchview/entrance/GameColorViewer.h"
#include "matchview/entrance/GameDoor3DObject.h"
#include "matchview/entrance/GameRoomInAnimeObject.h"
#include "platform/input/HitBox.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Panel.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/MyTween.h"
#include "ui/widgets/CommonNGUILabel.h"

namespace luminar {

namespace {

constexpr LabelParam LABEL_SKIP_PARAM{.text = "画面タッチで演出スキップ", .width = 640};
/// Over the bottom of the design area, and under the tossed disc.
constexpr float SKIP_LABEL_MARGIN = 20;
constexpr float SKIP_LABEL_TOSS_Y = -220;
constexpr float SKIP_LABEL_DELAY = 0.5f;
constexpr float COLOR_READING_TIME = 0.5f;

constexpr float MUSIC_FADE_OUT_TIME = 2;
constexpr float MUSIC_FADE_IN_TIME = 0.75f;
constexpr float MUSIC_DELAY = 0.2f;

}  // namespace

void Entrance::CreateViews() {
    animeRoomIn = GameRoomInAnimeObject::Create(this);
    viewerColor = GameColorViewer::CreateHidden(screen.panelCenter);
    ShowFlight();
}

void Entrance::ShowFlight() {
    screen.cameraGame->node().SetActive(false);
    animeRoomIn->SetActive(true);
}

void Entrance::ShowBoard() {
    screen.door3d->SetActive(false);
    animeRoomIn->SetActive(false);
    screen.cameraGame->node().SetActive(true);
}

void Entrance::StandAtDoor() {
    SoundManager::instance().StopBgm(MUSIC_FADE_OUT_TIME);
    screen.HideBars();
    screen.door3d->SetActive(true);
    // An earlier FlyIn has left the door open, so it is set back to idle for the next one.
    screen.door3d->SetAnimeIdle();
    ShowFlight();
    animeRoomIn->InitPos();
}

Routine Entrance::FlyIn(bool move90flg) {
    screen.door3d->SetAnimeOpen();
    // AnnounceColor clears this flag on the same object, so each of the two sets it before
    // starting the animation.
    animeRoomIn->SetInAnimeFlg(true);
    animeRoomIn->StartAnimetion(GridState::EMPTY, move90flg);
    co_await AwaitAnimation(UIMyAnchor::GetBottomAnchorY() + SKIP_LABEL_MARGIN);
}

Routine Entrance::AnnounceColor(GridState color) {
    ShowFlight();
    // From the board for everybody: a spectator who deals the game has seen the flight in once already.
    animeRoomIn->SetInAnimeFlg(false);
    animeRoomIn->StartAnimetion(color, false);
    viewerColor->SetColor(color);
    co_await AwaitAnimation(SKIP_LABEL_TOSS_Y);
    // The caption waits until the disc has come to rest or was skipped, then stays readable for
    // another half second.
    co_await viewerColor->Show();
    co_await Seconds(COLOR_READING_TIME);
}

Routine Entrance::Finish() {
    // The caption was never shown if no toss took place. Its fade runs alongside the one below,
    // and the cameras change only after the latter has ended.
    if (viewerColor->active()) Run(viewerColor->Hide());
    co_await animeRoomIn->Hide();
    ShowBoard();
}

Routine Entrance::AwaitAnimation(float labelY) {
    const Ref<CommonNGUILabel> labelSkip = CreateRoomInAnimeSkipLabel(labelY);
    co_await Until([this] { return animeRoomIn->isAnimetionEnd(); });
    // Removed also when the animation ended untouched; otherwise its screen-wide touch area would
    // stay over the board.
    labelSkip->node().Destroy();
}

/// Once it can be read, a touch anywhere skips.
CommonNGUILabel& Entrance::CreateRoomInAnimeSkipLabel(float y) {
    CommonNGUILabel& label = CommonNGUILabel::Create(screen.panelDialog, LABEL_SKIP_PARAM);
    label.SetY(y);
    label.SetAlpha(0);
    label.Fade(1, FADE_TIME, SKIP_LABEL_DELAY);
    label.RunAfter(SKIP_LABEL_DELAY + FADE_TIME, [this, &label, y] {
        const Action skip = Bind(animeRoomIn.get(), &GameRoomInAnimeObject::SkipAnimetion);
        // The touch area is placed relative to the label, so -y brings it back to the middle of
        // the screen: a label at -220 gets a centre of 220, which is 0 on the screen.
        label.MakeTouchable({Canvas::Width(), Canvas::Height()}, skip).centre = {0, -y, 0};
    });
    return label;
}

void Entrance::StartMusic(bool equalCheck) {
    Run(SoundManager::instance().PlayBgmDelay(match.bgmType(), MUSIC_FADE_IN_TIME, MUSIC_DELAY, equalCheck));
}

}  // namespace luminar
