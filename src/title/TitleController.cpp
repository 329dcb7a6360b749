/*
 * Runs the title screen as a state machine. ChangeState stores the new state, and StartState
 * either starts the controller's own step for it or offers it to the flows. INIT builds the parts
 * and then the flows, resets the online session, and goes on by way of the logo or straight to the
 * menu. The logo and the menu are not states of their own: both wait in WAIT, and
 * flgCanStartButton tells them apart. Message states read their text, size and follow-up from
 * shared fields, which must be filled in before the state is entered.
 */
#include "title/TitleController.h"

#include <fmt/format.h>

#include "ads/AdManagerReversi.h"
#include "base/EnumName.h"
#include "client/ConnectJsonObject.h"
#include "client/TransitionController.h"
#include "core/GlobalData.h"
#include "core/device/MyBugReporterManager.h"
#include "core/user/UserData.h"
#include "online/session/PhotonConnectManager.h"
#include "online/session/PhotonGameManager.h"
#include "online/session/RPCManager.h"
#include "online/session/Realtime.h"
#include "platform/Application.h"
#include "platform/input/HitBox.h"
#include "platform/widgets/Canvas.h"
#include "title/TitleMenuActions.h"
#include "title/data/TitleRequest.h"
#include "title/links/LinkFlow.h"
#include "title/menu/TitleSelectObject.h"
#include "title/notices/GiftFlow.h"
#include "title/notices/MissionFlow.h"
#include "title/notices/ModerationFlow.h"
#include "title/notices/NewsFlow.h"
#include "title/present/PresentFlow.h"
#include "title/profile/ProfileChangeFlow.h"
#include "title/profile/RegistrationFlow.h"
#include "title/resume/ResumeFlow.h"
#include "title/review/ReviewFlow.h"
#include "title/stage/TitleAnimeObject.h"
#include "title/stage/TitleCamera.h"
#include "title/stage/TitleCameraAnimetor.h"
#include "title/stage/TitleStartEffect.h"
#include "ui/effects/CommonLensFlareManager.h"
#include "ui/life/LifeViewer.h"
#include "ui/screen/AllFadeObject.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr int FRAME_RATE = 30;

constexpr SpriteParam SP_VELMORA_LOGO{.atlas = "Title", .name = "c_logo", .pos = {0, 130, 0}, .alpha = 0};
constexpr Vec3 LIFE_VIEWER_POS{0, 80, 0};
constexpr Vec3 START_EFFECT_POS{0, 100, 0};
constexpr float START_EFFECT_SCALE = 16;
constexpr LabelParam LABEL_DEBUG_PARAM{.pivot = Pivot::TOP_LEFT, .width = 600, .height = 140};

constexpr Vec3 FLARE_START_POS{-3.6f, 2.5f, CommonLensFlare::DEFAULT_POS_Z};
constexpr Vec3 FLARE_END_POS{3.6f, 3.5f, CommonLensFlare::DEFAULT_POS_Z};
constexpr float FLARE_INTERVAL = 5;
constexpr float HIDE_ROUTINE_HOLD = 0.1f;

}  // namespace

Component& TitleController::BuildScene() {
    auto& controller = CreateScene<TitleController>();
    controller.stage = TitleStage::Build();
    return controller;
}

void TitleController::OnWake() {
    Application::SetFrameRate(FRAME_RATE);
    TitleHost::OnWake();
    // Only an arrival from the boot scene turns the full-screen fade white; after other scenes it
    // keeps the colour it has.
    if (TransitionController::prevScene() == Constants::SCENE_NAME_BOOT)
        AllFadeObject::instance().spFade->SetColor(Color::WHITE);
    // SetVisibleBunner(true) follows later, after the boot animation or once the menu has been
    // uncovered.
    AdManagerReversi::instance().CreateBunner(false);
    AdManagerReversi::instance().CreateBunnerVelmora(false);
}

// Calls can nest, since a flow may change the state again from within StartState. The label is
// then refreshed twice, and both times shows the innermost state, because it reads `current`.
void TitleController::ChangeState(State next) {
    if (current == State::WAIT) SetHitEnable(false);
    // Must be set before StartState, for what starts there reads it: StartShowMsgDialog tells the
    // two message states apart by it.
    current = next;
    StartState();
    RefreshDebugLabel();
}

void TitleController::StartState() {
    switch (current) {
    case State::INIT: Run(StartInit()); break;
    case State::BOOT_ANIME: Run(StartBootAnime()); break;
    case State::WAIT: StartWait(); break;
    case State::NEXT_SCENE: Run(TransitionController::LeaveTo(nextScene)); break;
    case State::SHOW_MSG_DIALOG:
    case State::SHOW_MSG_DIALOG_CHAIN: Run(StartShowMsgDialog()); break;
    default:
        // The state is copied, because a flow may change it at once.
        ForEachPart([entered = current](TitleFlow& flow) { flow.StartState(entered); }, flows);
    }
}

Routine TitleController::StartInit() {
    // The parts come first, because CreateFlows stores an action in menuActions, which CreateParts
    // makes.
    CreateParts();
    CreateFlows();
    // ChangeState switches touches off only when it leaves WAIT, and INIT is not entered from
    // there.
    SetHitEnable(false);
    co_await ResetRealtime();
    SoundManager::instance().PlayBgm(BgmType::ALL);

    // Reading the request also clears it, so the logo is shown once per request and the next
    // arrival goes to the menu.
    if (std::exchange(TitleRequest::instance().viewTitleFlg, false)) {
        // Not awaited, so the boot animation already plays while the screen is uncovered. The menu
        // below waits for the uncovering first.
        Run(Uncover());
        ChangeState(State::BOOT_ANIME);
    } else {
        flgOpenBoardAnimeFinish = true;
        SetModeSelect();
        co_await Uncover();
        AdManagerReversi::instance().SetVisibleBunner(true);
        ChangeState(State::CHECK_NG_USER_INFO);
    }
}

void TitleController::CreateParts() {
    CreateDimmer();
    CreateMessageDialog(DIALOG_POS);
    // The flows share this one request object: TitleFlow::connect hands it out, and TellError
    // reads its responseCode.
    connectObject = ConnectJsonObject::CreateObject(panelDialog);

    effectStart = TitleStartEffect::Create(stage.objGameStart).At(START_EFFECT_POS).Scaled(START_EFFECT_SCALE);
    auto& startListener = stage.objGameStart->Add<TitleCameraEventListner>();
    startListener.onUp = Bind(this, &TitleController::OnUpGameStart);
    startListener.onHover = Bind(this, &TitleController::OnHoverGameStart);

    // Must exist before objSelect->Init, which binds two of its methods.
    menuActions = node().Add<TitleMenuActions>(*this);
    objSelect = stage.ringPlace->Add<TitleSelectObject>(*stage.animatorCurtain);
    objSelect->Init(panelCenter, Bind(menuActions.get(), &TitleMenuActions::OnClickBoardContainer),
                    Bind(this, &TitleController::StartAnimeTitle),
                    Bind(menuActions.get(), &TitleMenuActions::OpenBoardAnimeFinish));
    objSelect->SetRotIndex(UserData::instance().GetParam(UserData::SaveType::MODE_SELECT_INDEX));

    spVelmoraLogo = CommonNGUISprite::Create(panelBottom, SP_VELMORA_LOGO);
    viewerLife = LifeViewer::Create(panelBottom, false).At(LIFE_VIEWER_POS);
    // Transparent like the logo sprite until the logo is shown. After an arrival at the menu, both
    // stay so until StartAnimeTitle fades them in.
    viewerLife->SetAlpha(0);

    auto& lensflareManager = CommonLensFlareManager::CreateObject();
    lensflareManager.Init();
    lensFlare = lensflareManager.GetLensFlare();

    if (Application::IsDebugBuild() && GlobalData::instance().devflgViewDebStr) CreateDebugLabel();
}

template <class Flow>
Flow& TitleController::AddFlow() {
    // A flow is listed only after its Init, so it hears of no state before its dialogs are built.
    Flow& flow = node().Add<Flow>(*this);
    flow.Init();
    flows.emplace_back(flow);
    return flow;
}

void TitleController::CreateFlows() {
    // On arrival
    AddFlow<GiftFlow>();
    AddFlow<NewsFlow>();
    AddFlow<ModerationFlow>();
    AddFlow<MissionFlow>();
    AddFlow<ReviewFlow>();
    // Behind the start button
    AddFlow<ResumeFlow>();
    AddFlow<RegistrationFlow>();
    // From the menu
    AddFlow<PresentFlow>();
    AddFlow<LinkFlow>();
    // The name change starts from an action and not from a state: the menu calls onNameChange
    // where its other entries change the state or the scene.
    menuActions->onNameChange = Bind(&AddFlow<ProfileChangeFlow>(), &ProfileChangeFlow::OfferNameChange);
}

void TitleController::CreateDebugLabel() {
    // On a canvas 640 wide, x is 10 - 320 = -310, ten units in from the left edge when counted
    // from the middle.
    labelDebug = CommonNGUILabel::Create(panelTop, LABEL_DEBUG_PARAM).At({10 - Canvas::Width() / 2, -100, 0});
}

void TitleController::RefreshDebugLabel() {
    if (!labelDebug) return;
    const PhotonConnectManager& pcm = RPCManager::instance().pcm();
    labelDebug->SetText(fmt::format("Ver:{}\nuserId:{}\nstate:{}\n環境:{}\npcm state:{} dcFlg:{}",
                                    Application::Version(), UserData::OwnId(), EnumName(current),
                                    Constants::RELEASE_ENVIRONMENT, EnumName(pcm.state()), pcm.errorDisconnectFlg()));
}

Routine TitleController::ResetRealtime() {
    Realtime().SetLocalProperties(GamePlayerData::CreateCustomPlayerProperties());
    RPCManager::instance().pgm().Init();
    PhotonConnectManager& pcm = RPCManager::instance().pcm();
    if (pcm.state() != PhotonConnectManager::State::DISCONNECT) co_await pcm.DisconnectCoroutine();
    // Cleared last, so that an error raised while disconnecting does not outlive this step either.
    pcm.ClearErrorDCFlg();
}

Routine TitleController::StartBootAnime() {
    stage.objAnime->node().SetActive(true);
    co_await Until([this] { return !stage.objAnime->animeFlg(); });
    StartLensFlare();
    AdManagerReversi::instance().SetVisibleBunner(true);
    FadeAll(1, FADE_TIME, spVelmoraLogo, viewerLife);
    // The fade is not awaited, so the gift check begins while the logo is still appearing. The
    // menu arrival skips this check and starts at CHECK_NG_USER_INFO.
    ChangeState(State::CHECK_GIFT);
}

// If an announcement is due, OpenBoardAnimeFinish leaves WAIT within this very call, which
// switches the touches off again. The error log is sent all the same.
void TitleController::StartWait() {
    SetHitEnable(true);
    const std::optional<BoardType> front = objSelect->GetViewIndex();
    // Only while the menu is open, too: at the logo no board stands in front to be introduced.
    if (flgOpenBoardAnimeFinish && !flgCanStartButton && front) menuActions->OpenBoardAnimeFinish(*front);
    SendErrorLog();
}

/// Nobody waits for the answer, and a log that does not arrive is lost.
void TitleController::SendErrorLog() {
    auto& reporter = MyBugReporterManager::instance();
    if (!reporter.ExistErrorLog()) return;
    // Uses an object of its own without dialogs, which leaves the flows' connectObject alone.
    ConnectJsonObject::CreateObject(panelDialog, ConnectJsonObject::DIALOG_TYPE::NON_DIALOG)
        .Init(ConnectType::SEND_ERROR_LOG)
        .SetTypeFormData(CSK_ERROR, reporter.GetLog())
        .Connect(false);
    // Cleared as soon as the request is under way, or the next return to WAIT would send the same
    // log again.
    reporter.ClearLog();
}

void TitleController::Tell(std::string message, State next) {
    msgText = std::move(message);
    msgSize = MESSAGE_SIZE;
    // Binding the state as an action lets both message states end in the same call.
    msgChainAction = Bind(this, &TitleController::ChangeState, next);
    ChangeState(State::SHOW_MSG_DIALOG);
}

void TitleController::TellAndThen(std::string message, glm::ivec2 size, Action next) {
    msgText = std::move(message);
    msgSize = size;
    msgChainAction = std::move(next);
    ChangeState(State::SHOW_MSG_DIALOG_CHAIN);
}

Routine TitleController::StartShowMsgDialog() {
    // Taken before the first wait, so that the pause below depends on the state that started this
    // routine.
    const bool chained = current == State::SHOW_MSG_DIALOG_CHAIN;
    co_await AwaitMessageTap(msgText, msgSize.x, msgSize.y);
    // A plain message goes the way of the dialogs' hide routine, which holds on a little past the fade.
    co_await Seconds(chained ? FADE_TIME : FADE_TIME + HIDE_ROUTINE_HOLD);
    // The action may set up the next message: OnAnnouncementRead does so through TellAndThen,
    // which stores a new msgChainAction while this call is still running.
    msgChainAction.CallOnce();
}

void TitleController::LeaveTo(std::string_view scene) {
    // Stored first, because StartState reads it as soon as NEXT_SCENE is entered.
    nextScene = scene;
    ChangeState(State::NEXT_SCENE);
}

void TitleController::RefreshBoards() {
    objSelect->RefreshContainer();
}

TitleSelectBoardProfileObject& TitleController::profileCard() const {
    return objSelect->profileCard();
}

// With `enabled` true, the start button takes touches at the logo and the ring does in the menu;
// with false, neither does. A change of flgCanStartButton has no effect on touches until the next
// call.
void TitleController::SetHitEnable(bool enabled) {
    // At the logo the ring stands behind the closed curtain, where nothing of it may take a touch.
    objSelect->SetHitEnable(enabled && !flgCanStartButton);
    stage.objGameStart->Get<HitShape>()->SetEnabled(enabled && flgCanStartButton);
}

void TitleController::OnHoverGameStart(bool hover) {
    if (current != State::WAIT) return;
    hover ? effectStart->Show() : effectStart->Hide();
}

// A game that was broken off comes first, then a registration still to be made, and only then the
// menu.
void TitleController::OnUpGameStart() {
    if (current != State::WAIT) return;
    PlaySe(SeType::SELECT_1);
    const auto leaveLogoFor = [this](State next) {
        effectStart->Hide();
        StopLensFlare();
        ChangeState(next);
    };
    if (ResumeFlow::CheckBreakData()) return leaveLogoFor(State::SHOW_BREAK_GAME_CONFIRM);
    if (!UserData::instance().GetParam(UserData::SaveType::CUSTOMER_CODE_FLG)) {
        return leaveLogoFor(State::SHOW_INIT_USER_INFO_CAHNGE_DIALOG);
    }
    // The menu opens without a change of state: `current` stays WAIT, so the routine has to switch
    // the touches itself.
    Run(StartAnimeModeSelect());
}

// Puts the menu up already open, without the timed steps of StartAnimeModeSelect.
void TitleController::SetModeSelect() {
    flgCanStartButton = false;
    Run(stage.animetorCamera->StartAnimeSelectWait());
    objSelect->IdleCurtain();
    objSelect->IdleOpenBoard();
}

// The steps overlap, since camera and curtain are started and not awaited: the camera sets off
// after 0.1 seconds, the curtain at 0.45 and the boards at 0.5.
Routine TitleController::StartAnimeModeSelect() {
    flgCanStartButton = false;
    // The state is still WAIT, so OnUpGameStart would accept a second tap and start this routine
    // again.
    SetHitEnable(false);
    FadeAll(0, 0.1f, spVelmoraLogo, viewerLife);
    StopLensFlare();
    co_await Seconds(0.1f);
    effectStart->Hide();
    Run(stage.animetorCamera->StartAnimeLogo2Select());
    co_await Seconds(0.35f);
    Run(objSelect->OpenCurtain());
    co_await Seconds(0.05f);
    co_await objSelect->OpenBoard();
}

Routine TitleController::StartAnimeTitle() {
    SetHitEnable(false);
    objSelect->CloseCurtain();
    co_await Seconds(0.1f);
    Run(objSelect->CloseBoard());
    co_await Seconds(0.15f);
    co_await stage.animetorCamera->StartAnimeSelect2Logo();
    StartLensFlare();
    FadeAll(1, FADE_TIME, spVelmoraLogo, viewerLife);
    co_await Seconds(0.15f);
    // Raised only when the camera is back, and before SetHitEnable, which would otherwise enable
    // the ring instead of the start button.
    flgCanStartButton = true;
    SetHitEnable(true);
}

void TitleController::StartLensFlare() {
    // The handle is kept because the loop has no end of its own; StopLensFlare ends it.
    lensFlareSweep = Run(SweepLensFlare());
}

Routine TitleController::SweepLensFlare() {
    while (true) {
        // The last tween has left the flare at FLARE_END_POS, so each round, five seconds apart,
        // puts it back first.
        lensFlare->node().SetPosition(FLARE_START_POS);
        MyTween::Add(lensFlare, 2).Move(FLARE_END_POS);
        lensFlare->SetLightOff(CommonLensFlare::DEFAULT_BRIGHTNESS, 0, 1.5f, 0.25f);
        lensFlare->onFinish = Bind(this, [this] { lensFlare->node().SetActive(false); });
        co_await Seconds(FLARE_INTERVAL);
    }
}

void TitleController::StopLensFlare() {
    lensFlareSweep.Stop();
    lensFlare->node().SetActive(false);
}

}  // namespace luminar
