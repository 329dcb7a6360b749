/*
 * Builds the lasting views of a match and applies changes that touch both player bars at once.
 * CreateStage must run first, because it fills in the panels and the board that the other steps
 * hang their views on or draw to. CreateBars then hands the bars two callbacks, one that looks
 * icons up in dicGameUserIcon and one that destroys an icon's node. Once SetColors has run, the
 * bottom bar's colour decides which bar BarOf returns and which count goes where.
 */
#include "match/screen/MatchScreen.h"

#include "client/ConnectJsonObject.h"
#include "client/icons/GameUserIconObject.h"
#include "core/util/UIMyAnchor.h"
#include "matchview/bars/GameBottomFriendObject.h"
#include "matchview/bars/GameTopObject.h"
#include "matchview/board/GameBoardObject.h"
#include "matchview/chat/GameChatWinndow.h"
#include "matchview/menu/GameMenuButton.h"
#include "matchview/replay/GameRecordHistoryViewer.h"
#include "matchview/technique/GameTechniqueInfoDialog.h"
#include "modes/ready/GameReadyManager.h"
#include "platform/widgets/Canvas.h"
#include "results/GameResultManager.h"
#include "ui/dialogs/ConnectDialog.h"
#include "ui/screen/ScreenController.h"
#include "ui/widgets/LoadAnimeObject.h"

namespace luminar {

namespace {

constexpr int BASE_HEIGHT = 960;
constexpr int MAX_HEIGHT_WITHOUT_BANNER = 1000;
constexpr Vec3 MENU_BUTTON_POS{-315, 2, 0};
constexpr int CONNECT_DIALOG_DEPTH = 1;

}  // namespace

int MatchScreen::AddHeight() {
    // A view 1136 units high gives 176.
    return UIMyAnchor::GetViewHeight() - BASE_HEIGHT;
}

bool MatchScreen::flgSizeNoneViewAd() {
    return Canvas::Height() <= MAX_HEIGHT_WITHOUT_BANNER;
}

void MatchScreen::CreateStage(const ScreenController& scene, CameraPosType cameraPosType) {
    // Only the GameStage part of this object is replaced; the panels and view references declared
    // in MatchScreen keep their values. The camera is placed afterwards, on the stage just built.
    static_cast<GameStage&>(*this) = GameStage::Build();
    PlaceCamera(cameraPosType);

    panelCenter = scene.panelCenter;
    panelBottom = scene.panelBottom;
    panelTop = scene.panelTop;
    panelDialog = scene.panelDialog;
    fadeObj = FadeObject::Create(panelDialog).AtDepth(0);
    viewerRecordHistory = GameRecordHistoryViewer::CreateHidden(panelDialog, panelTop, panelCenter, panelBottom);
}

void MatchScreen::CreateBars(GameMode gameMode, const BarActions& actions) {
    const bool faceToFace = gameMode == GameMode::LOCAL_FRIEND;
    // The lambda holds this screen by pointer, so the screen has to outlive the bars that call it.
    // For a user without an icon it passes on the null of GetUserIconObject.
    const auto findIcon = [this](const std::string& userId) { return GetUserIconObject(userId); };
    const auto removeIcon = [](GameUserIconObject& icon) { icon.node().Destroy(); };

    objTop = GameTopObject::Create(panelTop, findIcon, removeIcon, actions.onTimeUpTop,
                                   faceToFace ? GameTopObject::Type::LOCAL_FRIEND : GameTopObject::Type::NORMAL);
    const int topDepth = objTop->SetDepth(0);

    buttonGameMenu = GameMenuButton::Create(panelBottom, actions.onMenu).At(MENU_BUTTON_POS);
    // Whether onChatInput is set, not the game mode, decides if the room has chat. Without it
    // windowChat stays empty and the plain bar shows the recent stamps.
    if (actions.onChatInput) {
        objBottom = GameBottomFriendObject::Create(panelBottom, findIcon, buttonGameMenu, removeIcon, actions.onStamp,
                                                   actions.onTimeUpBottom, actions.onChatInput);
        windowChat = GameChatWinndow::Create(panelBottom, panelBottom->depth + 1, actions.onChatInput,
                                             actions.onChatClose, AddHeight() / 2);
    } else {
        objBottom = GameBottomObject::Create(panelBottom, findIcon, buttonGameMenu, removeIcon, actions.onStamp,
                                             actions.onTimeUpBottom);
    }
    // The depths are stacked in three steps: the bar itself from 0, then a gap as wide as the
    // technique cards need, then the menu button. If the bar's part ended at 130 and the cards
    // took 20, the button would start at 150, with the chat window and the info dialog above it.
    const int underDepth = objBottom->SetDepthMenuUnder(0);
    const int overDepth = objBottom->SetDepthMenuOn(underDepth + TechniqueBanners::UseTechnicDepthBottom());

    auto& dialogTechniqInfo =
        GameTechniqueInfoDialog::CreateHidden(panelBottom).At({0, GameTechniqueInfoDialog::EDGE_DISTANCE, 0});
    ChainDepth(overDepth, windowChat, dialogTechniqInfo);
    Ref<GameTechniqueInfoDialog> dialogTechniqInfoEnemy;
    if (faceToFace) {
        // As far below the top edge as the player's own stands above the bottom one, on any height of screen: a
        // distance from a 960-unit screen's edge would lift it off a taller one.
        const float y = UIMyAnchor::GetViewHeight() - Canvas::Height() - GameTechniqueInfoDialog::EDGE_DISTANCE;
        dialogTechniqInfoEnemy = GameTechniqueInfoDialog::CreateHidden(panelTop).At({0, y, 0});
        dialogTechniqInfoEnemy->SetDepth(topDepth + TechniqueBanners::UseTechnicDepthTop());
        dialogTechniqInfoEnemy->node().SetEulerAngles({0, 0, 180});
    }
    // This must follow the depth calls above, since SetDepthMenuUnder is what sets the bottom
    // bar's techniqDepth. The last argument is empty unless two players share the device.
    banners.SetData(objBottom->techniqDepth, objTop->techniqDepth, dialogTechniqInfo, dialogTechniqInfoEnemy);
}

void MatchScreen::CreateReadyAndResult(GameMode gameMode) {
    // The result view takes the dialog panel's present depth and the ready view the next one, say
    // 10 and 11. Both read panelDialog->depth before the last line changes it, so that line has to
    // stay last.
    managerResult = GameResultManager::Create(panelDialog, panelDialog->depth, GameResultManager::ViewTypeOf(gameMode));
    managerReady =
        GameReadyManager::Create(panelDialog, panelDialog->depth + 1, GameReadyManager::ViewTypeOf(gameMode));
    managerResult->SetDepth(0);
    managerReady->SetDepth(0);
    panelDialog->depth = managerReady->GetPanelDepth();
}

void MatchScreen::CreateConnection() {
    connectObject = ConnectJsonObject::CreateObject(panelDialog);
    dialogConnect = ConnectDialog::CreateHidden(panelDialog).AtDepth(CONNECT_DIALOG_DEPTH);
    objLoad = LoadAnimeObject::CreateHidden(panelCenter);
    // Half the difference in size puts the animation flush with the right and bottom edges,
    // measured from the centre. On a 640 by 960 canvas a 100 by 100 animation lands at x 270, y
    // -430.
    objLoad->SetPosition({(Canvas::Width() - objLoad->Width()) / 2, (objLoad->Height() - Canvas::Height()) / 2, 0});
}

GameUserIconObject& MatchScreen::CreateUserIcon(const std::string& userId, bool someNgOk) {
    GameUserIconObject& icon = GameUserIconObject::Create(panelCenter, userId, IconType::PLAYER, someNgOk);
    dicGameUserIcon.Set(userId, icon);
    return icon.At(ICON_OUT_POS).Scaled(Constants::GAME_USER_ICON_SCALE_PLAYER);
}

GameUserIconObject* MatchScreen::GetUserIconObject(const std::string& userId) const {
    // An unknown id yields an empty reference, whose get() is null.
    return dicGameUserIcon.ValueOr(userId).get();
}

void MatchScreen::ShowBars() {
    // Both routines are started without waiting, so the bars move together and the caller goes on
    // at once.
    objTop->Run(objTop->Show());
    objBottom->Run(objBottom->Show());
}

void MatchScreen::HideBars() {
    objTop->Run(objTop->Hide());
    objBottom->Run(objBottom->Hide());
}

void MatchScreen::SetColors(GridState bottomColor) {
    objBottom->SetColor(bottomColor);
    objTop->SetColor(Board::GetOpponent(bottomColor));
}

PlayerBar& MatchScreen::BarOf(GridState color) const {
    // Any colour that is not the bottom bar's gives the top bar, so the answer means something
    // only after SetColors.
    if (objBottom->stoneColor() == color) return *objBottom;
    return *objTop;
}

void MatchScreen::UpdateGetNum(const Board& board, int blackNum, int whiteNum) {
    // Zero is a real count and is kept; only a negative number is replaced by the board's. With -1
    // and 0 on a board of 12 black discs, the bars show 12 and 0.
    if (blackNum < 0) blackNum = board.GetDiskNum(GridState::BLACK);
    if (whiteNum < 0) whiteNum = board.GetDiskNum(GridState::WHITE);
    // When the bottom bar is not black, it gets the white count and the top bar the black one.
    const bool bottomIsBlack = objBottom->stoneColor() == GridState::BLACK;
    objBottom->SetGetNum(bottomIsBlack ? blackNum : whiteNum);
    objTop->SetGetNum(bottomIsBlack ? whiteNum : blackNum);
}

void MatchScreen::ShowPosition(const Board& board) {
    boardObj->ShowPosition(board);
    UpdateGetNum(board);
}

}  // namespace luminar
