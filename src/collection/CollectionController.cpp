/*
 * Runs the collection screen as a state machine. ChangeState records the new state, turns touches
 * on the two pages on or off and starts the state's work, which leads to the next change itself or
 * leaves it to a callback from a page or dialog. The two WAIT states start nothing and are the
 * ones that let touches through. DrawInit branches on wonPicture: with it the puzzle page opens
 * first, without it the list. SaveThen puts the upload between two states when data is waiting,
 * and the question about the board runs through one shared dialog target.
 */
#include "collection/CollectionController.h"

#include "ads/PlayEndAds.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "client/ConnectJsonObject.h"
#include "client/PictureUpload.h"
#include "client/TransitionController.h"
#include "collection/CollectionInfoViewer.h"
#include "collection/data/CollectionAssetBundleManager.h"
#include "collection/data/CollectionDataManager.h"
#include "collection/dialogs/CollectionSetBgConfirmListDialog.h"
#include "collection/list/CollectionListViewer.h"
#include "collection/puzzle/CollectionPieceViewer.h"
#include "core/GlobalData.h"
#include "core/util/ReversiUtil.h"
#include "core/util/UIMyAnchor.h"
#include "platform/widgets/Canvas.h"
#include "ui/screen/AllFadeObject.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr int PANEL_PIECE_DEPTH = 10;
constexpr int VIEWER_INFO_Y = 250;
constexpr Vec3 DIALOG_MSG_DEFAULT_POS{0, -80, 0};
/// How far a window's frame reaches beyond its size.
constexpr int DIALOG_FRAME_RIM = 12;
// The same height as the question's, so that PuzzleDialogPos puts the completion message and the
// question after it on one spot.
constexpr int DIALOG_MSG_COMPLETE_HEIGHT = CollectionSetBgConfirmBaseDialog::DIALOG_DEFAULT_HEIGHT;
constexpr float PAGE_FADE_TIME = 0.2f;

constexpr char DAILY_INFO[] = "デイリーゲームのピースを\n集めてパズルを完成させよう\n完成した画像を盤面にできます。";
constexpr char MISSION_INFO[] = "条件を達成して\n盤面の画像を手に入れよう！";

CollectionDataManager& Collection() {
    return CollectionDataManager::instanse();
}

CollectionDataManager::Pictures BegunPictures() {
    return Collection().GetCollectionDataTypeList(CollectionType::DAILY, true);
}

/// On the screen's bottom edge, over the buttons, which are off while it is up: so it hides as little of the picture
/// as the screen allows, and never only half a button.
Vec3 PuzzleDialogPos() {
    // The position is the dialog's middle. With the bottom at -480 and a height of 300, y is -480
    // + 150 + 12 = -318, so the lower rim ends exactly at -480.
    return {0, UIMyAnchor::GetBottomAnchorY() + DIALOG_MSG_COMPLETE_HEIGHT / 2 + DIALOG_FRAME_RIM, 0};
}

/// Between the pages, the cover is black.
void FadePage(float alpha, float time) {
    CommonNGUISprite& cover = AllFadeObject::instance().spFade;
    // The colour is reset only while nothing of the cover is seen; resetting it in mid-fade would
    // make the cover vanish at once.
    if (cover.GetAlpha() == 0) cover.SetColor(Color::CLEAR);
    cover.Fade(alpha, time);
}

}  // namespace

void CollectionController::Start() {
    // Taking the id also resets it, so that the next visit opens on the list unless the id is set
    // again.
    wonPicture = Collection().GetCollectionData(
        std::exchange(GlobalData::instance().getPieceCollectionId, Constants::COLLECTION_NONE_ID));
    ChangeState(State::INIT);
}

void CollectionController::ChangeState(State nextState) {
    Log::Debug("state:{} nextState:{}", ToInt(state), ToInt(nextState));
    const State prevState = std::exchange(state, nextState);
    // The pages do not exist until CreatePages has run, and the changes to INIT and DRAW_INIT come
    // before that.
    if (viewerList) SetHitEnable(state == State::WAIT_PIECE || state == State::WAIT_LIST);
    switch (state) {
    case State::INIT: StartInit(); break;
    case State::DRAW_INIT: DrawInit(); break;
    case State::SHOW_PIECE: Run(StartShowPiece(prevState)); break;
    case State::SHOW_LIST: Run(StartShowList()); break;
    case State::CONFIRM_SET_BG: Run(dialogConfirmTarget->Show()); break;
    case State::CONNECT_COLLECTION_SAVE: Run(SetConnectCollectionSave()); break;
    case State::NEXT_SCENE: Run(StartNextScene()); break;
    case State::WAIT_PIECE:
    case State::WAIT_LIST: break;
    }
}

void CollectionController::SetHitEnable(bool enabled) {
    viewerList->SetHitEnable(enabled);
    viewerPiece->SetHiteEnable(enabled);
}

// Building the screen

void CollectionController::StartInit() {
    panelPiece = Canvas::CreatePanel(*panelCenter->node().parent(), "PanelPiece", PANEL_PIECE_DEPTH).Get<Panel>();
    header = Header::Create(panelTop, Header::CaptionType::COLLECTION);
    CreateDimmer();
    const int infoY =
        UIMyAnchor::GetAnchorCentorGap(true) + ReversiUtil::GetAdjustHeightDiff(true, true) + VIEWER_INFO_Y;
    viewerInfo = CollectionInfoViewer::Create(panelCenter).At({0, infoY, 0});
    connectObject = ConnectJsonObject::CreateObject(panelDialog);
    ChangeState(State::DRAW_INIT);
}

void CollectionController::DrawInit() {
    CreatePages();
    CreateDialogs();
    if (wonPicture) {
        // StartShowPiece waits for this load and reads the page's picture, so both must be set
        // before the state changes.
        pictureLoad = Run(StartLoadAssetBundleTargetCollection(wonPicture->collectionId));
        viewerPiece->SetCollectionData(wonPicture);
        ChangeState(State::SHOW_PIECE);
    } else {
        Run(StartLoadAssetBundle());
        SoundManager::instance().PlayBgm(BgmType::ALL);
        Run(Uncover());
        ChangeState(State::SHOW_LIST);
    }
}

void CollectionController::CreatePages() {
    const Action onBack = Bind(this, &CollectionController::OnClickBack);
    viewerPiece = CollectionPieceViewer::CreateHidden(
        panelPiece, CollectionPieceViewer::Actions{.onBack = onBack,
                                                   .onSetBoardBg = Bind(this, &CollectionController::SetBoardBg),
                                                   .onComplete = Bind(this, &CollectionController::ShowCompletePuzzle),
                                                   .onArrow = Bind(this, &CollectionController::MovePuzzlePage)});
    // Arrows need a second begun picture to turn to, and after a daily game the page stays with
    // the picture that was won.
    viewerPiece->SetViewArrow(!wonPicture && BegunPictures().size() > 1);

    const int listHeight = CollectionListViewer::DEFAULT_HEIGHT + ReversiUtil::GetAdjustHeightDiff(true, false);
    const CollectionListViewer::Actions listActions{.onBack = onBack,
                                                    .onSelect = Bind(this, &CollectionController::OnClickSelect),
                                                    .onChangePage = Bind(this, &CollectionController::OnChangePage)};
    viewerList = CollectionListViewer::CreateHidden(panelCenter, panelCenter->depth + 1, listHeight,
                                                    CollectionRequest::instance().g_pageType, listActions);
    ChainDepth(CreateBrickBackground(), viewerInfo, viewerList);
}

void CollectionController::CreateDialogs() {
    dialogPieceConfirm = CollectionSetBgConfirmBaseDialog::CreateHidden(panelDialog);
    dialogPieceConfirm->dialog->SetPos(PuzzleDialogPos());
    dialogListConfirm = CollectionSetBgConfirmListDialog::CreateHidden(panelDialog);
    // It rises with the information above the list, which it hides whole: a taller screen shows no half of it.
    const Vec3 rise{0, ReversiUtil::GetAdjustHeightDiff(true, true), 0};
    dialogListConfirm->dialog->SetPos(DIALOG_MSG_DEFAULT_POS + rise);
    CreateMessageDialog(DIALOG_MSG_DEFAULT_POS, ChainDepth(1, dialogPieceConfirm, dialogListConfirm));
}

Routine CollectionController::StartLoadAssetBundle() {
    co_await CollectionAssetBundleManager::instance().CollectionDownload(CollectionType::DAILY);
    co_await CollectionAssetBundleManager::instance().LoadCollectionTexture(CollectionType::DAILY);
}

Routine CollectionController::StartLoadAssetBundleTargetCollection(int collectionId) {
    // Puts the work off by a frame, by which time the caller has set the picture and changed the
    // state.
    co_await NextFrame();
    co_await CollectionAssetBundleManager::instance().CollectionDownload(collectionId);
    co_await CollectionAssetBundleManager::instance().LoadCollectionTexture(collectionId);
}

// The pages

Routine CollectionController::StartShowList() {
    // From a daily result only the won picture was loaded, and the list shows every daily picture.
    if (wonPicture) Run(StartLoadAssetBundle());
    viewerPiece->Hide();
    SetActiveAll(true, panelCenter, panelTop);
    viewerList->Show();
    header->Show();
    co_await NextFrame();
    ChangeState(State::WAIT_LIST);
}

Routine CollectionController::StartShowPiece(State prevState) {
    // Coming from DRAW_INIT the scene's cover is still up, so there is nothing to fade out, and
    // the scene's own fade time is used to lift it.
    const bool opening = prevState == State::DRAW_INIT;
    if (!opening) {
        FadePage(1, PAGE_FADE_TIME);
        co_await Seconds(PAGE_FADE_TIME);
    }
    const int id = viewerPiece->GetCollectionData()->collectionId;
    // The end of the load also ends the wait, so a failed download leads to the message below and
    // not to an endless black screen. A texture that is already there passes at once.
    co_await Until([&] { return Collection().GetTex(id) || !pictureLoad.IsRunning(); });
    FadePage(0, opening ? Constants::DEFAULT_TRANSITION_FADE_TIME : PAGE_FADE_TIME);
    if (!Collection().GetTex(id)) co_return co_await ReportMissingPicture();

    viewerList->Hide();
    header->Hide();
    SetActiveAll(false, panelCenter, panelTop);
    co_await viewerPiece->Show();
    // Another state may have been entered while the page came up, as ShowCompletePuzzle does for
    // its question; it must not be overwritten.
    if (state == State::SHOW_PIECE) ChangeState(State::WAIT_PIECE);
}

Routine CollectionController::ReportMissingPicture() {
    co_await StartShowList();
    // StartShowList ends in WAIT_LIST, which has just turned touches on; they must be off under
    // the message. SaveThen then leaves the scene or enters WAIT_LIST, which turns them on again.
    SetHitEnable(false);
    co_await ShowMessage("画像を読み込めませんでした。\n通信環境をご確認ください。");
    SaveThen(wonPicture ? State::NEXT_SCENE : State::WAIT_LIST);
}

void CollectionController::OnChangePage(PageType pageType) {
    const bool daily = pageType == PageType::DAILY;
    viewerInfo->SetMessage(daily ? DAILY_INFO : MISSION_INFO);
    header->SetCaption(daily ? Header::CaptionType::COLLECTION : Header::CaptionType::MISSION);
}

void CollectionController::OnClickSelect(int id) {
    const auto picture = Collection().GetCollectionData(id);
    if (!picture) return;
    // Started before the state changes, as StartShowPiece would otherwise look at an earlier load
    // that is no longer running and report the picture as missing.
    pictureLoad = Run(StartLoadAssetBundleTargetCollection(id));
    if (picture->type() == CollectionType::DAILY) {
        viewerPiece->SetCollectionData(picture);
        ChangeState(State::SHOW_PIECE);
    } else {
        Run(SetBoardBg(id));
    }
}

Routine CollectionController::MovePuzzlePage(ArrowType arrowType) {
    const auto pictures = BegunPictures();
    const int shown = std::ranges::find(pictures, viewerPiece->GetCollectionData()) - pictures.begin();
    // Going left adds the count less one instead of subtracting one, so the sum is never negative.
    // With three pictures, left from index 0 gives (0 + 2) % 3 = 2, and right from index 2 gives
    // (2 + 1) % 3 = 0.
    const int step = arrowType == ArrowType::LEFT ? Count(pictures) - 1 : 1;
    return viewerPiece->TurnTo(pictures[(shown + step) % Count(pictures)]);
}

// Leaving

void CollectionController::OnClickBack() {
    // Only a puzzle page reached from the list goes back to it. After a daily game, Back leaves
    // the scene from either page.
    SaveThen(state == State::WAIT_PIECE && !wonPicture ? State::SHOW_LIST : State::NEXT_SCENE);
}

void CollectionController::SaveThen(State nextState) {
    stateAfterSave = nextState;
    ChangeState(Collection().sendDataList().empty() ? nextState : State::CONNECT_COLLECTION_SAVE);
}

Routine CollectionController::SetConnectCollectionSave() {
    fadeObj->Dim();
    co_await UploadPictures(connectObject);
    fadeObj->Undim();
    // Lets the dimmer finish before touches can come back.
    co_await Seconds(FADE_TIME);
    ChangeState(stateAfterSave);
}

Routine CollectionController::StartNextScene() {
    if (viewerList->deleteCollectionNewFlg) {
        Collection().DeleteNewFlag();
        Collection().Save();
    }
    co_await Cover();
    const std::string nextScene = TransitionController::prevScene();
    PlayEndAds::Due due;
    // Only a return to the game may bring adverts; for other scenes `due` keeps its initial
    // values.
    if (nextScene == Constants::SCENE_NAME_GAME) co_await PlayEndAds::ReadyForTransition(&due);
    TransitionController::LoadLevel(nextScene, due.interstitial, due.movie);
}

// The board's background

Routine CollectionController::SetBoardBg(int id) {
    if (id == Collection().boardBgId) {
        // The state does not change here, so touches are turned off and on by hand.
        SetHitEnable(false);
        co_await ShowMessage("既に設定されています。");
        SetHitEnable(true);
    } else if (state == State::WAIT_PIECE) {
        ShowConfirmDialog(dialogPieceConfirm, id, State::SHOW_LIST, State::WAIT_PIECE);
    } else {
        // The question shows its own picture over a dimmed list; on the puzzle page it leaves the picture bright.
        fadeObj->Dim();
        dialogListConfirm->SetBgId(id);
        ShowConfirmDialog(*dialogListConfirm, id, State::WAIT_LIST, State::WAIT_LIST);
    }
}

Routine CollectionController::ShowCompletePuzzle(int id) {
    SetHitEnable(false);
    viewerList->RefreshContainer();
    dialogCommon->SetSize(CommonNGUIDialog::DEFAULT_WIDTH, DIALOG_MSG_COMPLETE_HEIGHT);
    dialogCommon->SetPos(PuzzleDialogPos());
    co_await dialogCommon->AwaitTap("パズルが完成しました。\n盤面に設定出来るようになります。");
    dialogCommon->Hide();
    // The dialog is shared with other messages, so it goes back to their place, but only when it
    // is out of sight; moving it sooner would show as a jump.
    dialogCommon->onHideEnd = Bind(this, [this] { dialogCommon->SetPos(DIALOG_MSG_DEFAULT_POS); });
    ShowConfirmDialog(dialogPieceConfirm, id, State::SHOW_PIECE, State::SHOW_PIECE);
}

void CollectionController::ShowConfirmDialog(CollectionSetBgConfirmBaseDialog& dialog, int id, State nextStateOk,
                                             State nextStateCancel) {
    dialogConfirmTarget = dialog;
    dialog.SetOnOkAction(Bind(this, &CollectionController::OnConfirmOk, id, nextStateOk));
    dialog.SetOnCancelAction(Bind(this, &CollectionController::OnConfirmCancel, nextStateCancel));
    ChangeState(State::CONFIRM_SET_BG);
}

Routine CollectionController::OnConfirmOk(int id, State nextState) {
    Collection().SetBoardBgId(id);
    Collection().Save();
    viewerList->RefreshContainer();
    Run(dialogConfirmTarget->Hide());
    co_await AwaitMessageTap("設定しました。");
    // Only SHOW_LIST leaves a page, so only it goes by way of the upload; for the other states,
    // anything to send waits until a later SaveThen.
    if (nextState == State::SHOW_LIST) {
        SaveThen(nextState);
    } else {
        ChangeState(nextState);
    }
}

void CollectionController::OnConfirmCancel(State nextState) {
    fadeObj->Undim();
    Run(dialogConfirmTarget->Hide());
    ChangeState(nextState);
}

}  // namespace luminar
