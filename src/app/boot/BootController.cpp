/*
 * Runs the start-up as a chain of states, from the logo through registration, downloads and the
 * player's data to the title. ChangeState starts the work of a state, and that work calls
 * ChangeState again when it is done, so a step that never reports back halts the chain. The logo
 * plays alongside the connections, and WaitLogo joins the two before the title. The feathers also
 * run on their own, until downloadEndFlag is set. A refused registration or boot request ends the
 * chain in a dialog.
 */
#include "app/boot/BootController.h"

#include "ads/AdManagerReversi.h"
#include "app/boot/BootRefusal.h"
#include "app/boot/DownloadDisplay.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "client/ConnectJsonObject.h"
#include "client/ResumeObject.h"
#include "client/TransitionController.h"
#include "collection/data/CollectionAssetBundleManager.h"
#include "collection/data/CollectionDataManager.h"
#include "core/device/MyBugReporterManager.h"
#include "core/remote/NgWordData.h"
#include "core/save/AssetBundleSaveData.h"
#include "core/save/VersionDataMaster.h"
#include "core/user/UserData.h"
#include "core/util/ReversiUtil.h"
#include "modes/data/ArcadeData.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/TextureWidget.h"
#include "title/data/CustomerCodeData.h"
#include "ui/dialogs/ConnectDialog.h"
#include "ui/effects/FeatherManager_vol2.h"
#include "ui/effects/TouchViewer.h"

namespace luminar {
namespace {

/// Both lie behind every panel of the screen.
constexpr int BACKDROP_DEPTH = -20;
constexpr int FEATHER_DEPTH = -10;
/// Just above the white cover, below every dialog.
constexpr int SPINNER_DEPTH = 1;

constexpr int LOGO_WIDTH = 420;
constexpr int LOGO_HEIGHT = 220;
constexpr float LOGO_FADE_IN_TIME = 0.5f;
constexpr float LOGO_STAY_TIME = 1;
constexpr float LOGO_FADE_OUT_TIME = 0.3f;
constexpr float DOWNLOAD_END_CHECK_TIME = 1;

using DIALOG_TYPE = ConnectJsonObject::DIALOG_TYPE;

}  // namespace

// The screen

/// Unlike the other screens, this one does not start under the transition cover.
void BootController::OnWake() {
    // The results of these two calls are dropped; they are made so that both objects exist from
    // the start.
    MyBugReporterManager::instance();
    TouchViewer::instance();
    const VersionDataMaster& versions = VersionDataMaster::instance();
    Log::Debug("mstVer:{} resVer:{}", versions.GetParam(VersionDataMaster::SaveType::MST_DATA_VER),
               versions.GetParam(VersionDataMaster::SaveType::RES_DATA_VER));
}

Routine BootController::Init() {
    // Comes before the uncovering, so that the cover does not lift from an empty screen.
    CreateScenery();
    // After an account transfer the game boots again, and comes here covered.
    Run(Uncover());
    // The first state waits for this, so no connection of the sequence starts before the adverts
    // are set up.
    co_await AdManagerReversi::instance().Init();
    ResumeObject::instance().Init();
    CreateDimmer();
    // Makes the fade at the end of the downloads go to white.
    fadeObj->SetColor(Color::WHITE);
    ChangeState(State::INIT);
}

void BootController::CreateScenery() {
    Node& backdrop = Canvas::CreatePanel(*panelCenter->node().parent(), "PanelBackdrop", BACKDROP_DEPTH);
    CommonNGUISprite::Create(
        backdrop, {.atlas = "Boot", .name = "boot_backdrop", .width = Canvas::Width(), .height = Canvas::Height()});
    featherManager_vol2 = FeatherManager_vol2::CreateObject(FEATHER_DEPTH);
    downloadDisplay = DownloadDisplay::Create(panelBottom);

    texVelmora = panelCenter->node().CreateChildWith<TextureWidget>("texVelmora");
    texVelmora->texture = ReversiUtil::LoadResourceTexture("velmora_logo");
    texVelmora->SetSize(LOGO_WIDTH, LOGO_HEIGHT);
    // Invisible until StartInit fades it in.
    texVelmora->color.a = 0;
}

Routine BootController::StartInit() {
    MyTween::Add(texVelmora, LOGO_FADE_IN_TIME).FadeInUIWidget();
    co_await Seconds(LOGO_FADE_IN_TIME);
    // The connections begin here, behind the logo. The logo needs another 1.3 seconds, so the
    // title comes at the earliest 1.8 seconds after the start, however fast the server answers.
    ChangeState(State::CONNECT_ERROR);
    co_await Seconds(LOGO_STAY_TIME);
    MyTween::Add(texVelmora, LOGO_FADE_OUT_TIME).FadeOutUIWidget();
    co_await Seconds(LOGO_FADE_OUT_TIME);
    logoFinishFlag = true;
}

void BootController::DisplayConnectObject(bool active) {
    if (!active) {
        // Hiding before the first showing does nothing, since the dialog is created only when it
        // is first needed.
        if (connectDialog) Run(connectDialog->Hide(FADE_TIME));
        return;
    }
    // Over the white cover, so that the screen ends as the transition that follows it begins.
    if (!connectDialog) connectDialog = ConnectDialog::CreateHidden(panelDialog).AtDepth(SPINNER_DEPTH);
    Run(connectDialog->Show(FADE_TIME));
}

// The sequence

void BootController::ChangeState(State next) {
    state = next;
    // May run through several states before it returns: CHECK_USER_ID, for one, moves on at once.
    // After a call to ChangeState, `state` can thus be a later one than was asked for.
    StartState();
}

void BootController::StartState() {
    switch (state) {
    case State::INIT: Run(StartInit()); break;
    case State::CONNECT_ERROR: SendErrorLog(); break;
    case State::CHECK_USER_ID:
        ChangeState(UserData::IsRegistered() ? State::CONNECT_BOOT : State::CONNECT_USER_REGISTRATION);
        break;
    case State::CONNECT_USER_REGISTRATION:
        connectObject = ConnectJsonObject::CreateObject(panelCenter);
        connectObject->Request(ConnectType::CREATE_USER, {{CSK_NAME, Constants::DEFAULT_USER_NAME()}},
                               Bind(this, &BootController::OnFinishConnectUserRegistration));
        break;
    case State::CONNECT_BOOT:
        connectObject = ConnectJsonObject::CreateObject(panelCenter);
        connectObject->Request(ConnectType::BOOT, {}, Bind(this, &BootController::OnFinishConnectBoot));
        break;
    // Nothing moves on from here, so the title is not reached.
    case State::ERROR_DIALOG: ShowBootRefusal(panelCenter->node(), panelDialog->node(), connectResponseCode); break;
    case State::DOWNLOAD_ASSETBUNDLE: Run(AssetBundleDownloadStart()); break;
    case State::LOAD_ASSETBUNDLE: Run(AssetBundleLoadStart()); break;
    case State::CHECK_SAVE_DATA: CheckSaveData(); break;
    case State::CHECK_STACK_CONNECT: CheckStackConnect(); break;
    case State::CONNECT_GET_CHALLENGE: Fetch(ConnectType::LOAD_DATA_CHALLENGE); break;
    case State::CONNECT_GET_DAILY: Fetch(ConnectType::LOAD_DATA_DAILY); break;
    case State::CONNECT_GET_COLLECTION: Fetch(ConnectType::LOAD_DATA_COLLECTION); break;
    case State::CONNECT_GET_MISSION: Fetch(ConnectType::LOAD_DATA_MISSION); break;
    case State::CONNECT_GET_CUSTOME_CODE: Fetch(ConnectType::GET_INHERIT_CODE); break;
    case State::CONNTCT_GET_NG_WORD_LIST: Fetch(ConnectType::GET_NG_WORD_LIST); break;
    case State::TO_TITLE: TransitionController::LoadLevel(Constants::SCENE_NAME_TITLE); break;
    }
}

// First contact

void BootController::SendErrorLog() {
    DisplayConnectObject(true);
    const MyBugReporterManager& reporter = MyBugReporterManager::instance();
    // Without a log or a registered user there is nothing to send, and the chain goes straight on.
    // The log of an unregistered user is kept.
    if (!reporter.ExistErrorLog() || !UserData::IsRegistered()) return ChangeState(State::CHECK_USER_ID);

    // Uses a request of its own, because connectObject is created only in the states that follow.
    ConnectJsonObject& request = ConnectJsonObject::CreateObject(panelDialog, DIALOG_TYPE::NON_DIALOG);
    request.Init(ConnectType::SEND_ERROR_LOG).SetTypeFormData(CSK_ERROR, reporter.GetLog());
    request.onFinish = Bind(this, &BootController::OnFinishConnectBugReport);
    request.Connect(false);
}

void BootController::OnFinishConnectBugReport() {
    MyBugReporterManager::instance().ClearLog();
    ChangeState(State::CHECK_USER_ID);
}

void BootController::OnFinishConnectUserRegistration() {
    // A new user still goes through the boot request, just as a known one does.
    ChangeState(Refused() ? State::ERROR_DIALOG : State::CONNECT_BOOT);
}

void BootController::OnFinishConnectBoot() {
    ChangeState(Refused() ? State::ERROR_DIALOG : State::DOWNLOAD_ASSETBUNDLE);
}

/// Keeps the code of a refusal for the dialog that ends the start-up.
bool BootController::Refused() {
    // Both are needed: a request that is not done counts as refused even without an error.
    if (connectObject->isDone && !connectObject->errorFlg) return false;
    connectResponseCode = connectObject->responseCode;
    return true;
}

// Downloads. One that fails does not stop the sequence.

Routine BootController::AssetBundleDownloadStart() {
    CollectionAssetBundleManager& pictures = CollectionAssetBundleManager::instance();
    AssetBundleSaveData& resources = AssetBundleSaveData::instance();

    auto pictureList = pictures.GetCollectionDownloadList(CollectionType::PRE_IN);
    for (const auto& file : pictures.GetCollectionDownloadList(CollectionType::MISSION)) pictureList.push_back(file);
    const int pictureCount = Count(pictureList);
    // Pictures and resources share one bar. With 3 pictures and 5 resources the total is 8, and a
    // resource index of 1 shows as 4 of 8.
    const int total = pictureCount + (resources.CheckDownlod() ? resources.GetNumDL() : 0);
    // With nothing to fetch, the feathers and the plate stay away and the connection dialog
    // remains on show.
    if (total > 0) Run(FeatherEffectStart(0));

    if (pictureCount > 0) {
        // The download runs as a routine of its own, and this loop only looks at it once a frame
        // to move the bar.
        for (const RoutineHandle download = Run(pictures.DownloadStart(pictureList)); download.IsRunning();) {
            downloadDisplay->SetProgress(pictures.dlIndex, total);
            co_await NextFrame();
        }
    }
    if (resources.CheckDownlod()) {
        for (const RoutineHandle download = Run(resources.Download()); download.IsRunning();) {
            downloadDisplay->SetProgress(pictureCount + resources.indexDL, total);
            co_await NextFrame();
        }
    }
    downloadDisplay->SetProgress(total, total);
    // Runs even when nothing was downloaded, since resources kept from earlier starts must be
    // loaded too.
    co_await resources.LoadAsetBundle();
    ChangeState(State::LOAD_ASSETBUNDLE);
}

Routine BootController::FeatherEffectStart(float startTime) {
    // The plate with the progress takes the place of the connection dialog, which returns once the
    // wait below is over. That wait lasts beyond the downloads, as the flag is set only after the
    // last fetch of the player's data. It is checked once a second, so the white fade can start up
    // to a second late.
    DisplayConnectObject(false);
    co_await Seconds(startTime);
    downloadDisplay->ShowPlate();
    featherManager_vol2->StartFeatherDrop();

    while (!downloadEndFlag) co_await Seconds(DOWNLOAD_END_CHECK_TIME);
    DisplayConnectObject(true);
    fadeObj->Fade(1, FADE_TIME);
}

Routine BootController::AssetBundleLoadStart() {
    co_await CollectionAssetBundleManager::instance().LoadCollectionTexture(
        CollectionDataManager::instanse().boardBgId);
    downloadDisplay->HideProgress();
    ChangeState(State::CHECK_SAVE_DATA);
}

// The player's data. A fetch that fails is passed over, and made again at the next start.

void BootController::CheckSaveData() {
    // In spite of its name, stackState is a queue: the fetches run in the order they are added
    // here. With no flag set and the word list at hand, only the daily and the collection data are
    // fetched.
    if (ArcadeData::instance().updataFlg) stackState.push_back(State::CONNECT_GET_CHALLENGE);
    stackState.push_back(State::CONNECT_GET_DAILY);
    stackState.push_back(State::CONNECT_GET_COLLECTION);
    if (CollectionDataManager::instanse().updataFlg) stackState.push_back(State::CONNECT_GET_MISSION);
    if (CustomerCodeData::instance().updataFlg) stackState.push_back(State::CONNECT_GET_CUSTOME_CODE);
    if (!NgWordData::instance().flgGet) stackState.push_back(State::CONNTCT_GET_NG_WORD_LIST);
    ChangeState(State::CHECK_STACK_CONNECT);
}

void BootController::CheckStackConnect() {
    if (stackState.empty()) {
        // Releases FeatherEffectStart, if it is running, to bring in the white cover.
        downloadEndFlag = true;
        Run(WaitLogo(State::TO_TITLE));
        return;
    }
    const State next = stackState.front();
    // Taken out before the state starts, because each fetch comes back to this method when it
    // ends. Left in the queue, the same fetch would repeat for ever.
    stackState.pop_front();
    ChangeState(next);
}

void BootController::Fetch(ConnectType type) {
    // Works on the request object that CONNECT_BOOT created, so no fetch can come before that
    // state.
    connectObject->SetDisplayType(DIALOG_TYPE::NON_DIALOG);
    connectObject->Request(type, {}, Bind(this, &BootController::OnFinishConnectCheckStack));
}

void BootController::OnFinishConnectCheckStack() {
    if (!connectObject->errorFlg) {
        // `state` still names the fetch that has just ended, so this must come before the next
        // ChangeState. After an error the flag stays set, which is what queues the fetch again.
        if (state == State::CONNECT_GET_CHALLENGE) ArcadeData::instance().updataFlg.Clear();
        if (state == State::CONNECT_GET_MISSION) CollectionDataManager::instanse().updataFlg.Clear();
    }
    ChangeState(State::CHECK_STACK_CONNECT);
}

Routine BootController::WaitLogo(State nextState) {
    // Goes on without a wait when the logo has already gone.
    co_await Until([this] { return logoFinishFlag; });
    ChangeState(nextState);
}

}  // namespace luminar
