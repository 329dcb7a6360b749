/*
 * Runs one board of the title's menu: the cabinet model, the strip of lettering and marks on it,
 * and the tiles of its entries. Init builds all of it and leaves the board closed. Opening and
 * closing pair the swing of the covers with SetViewActive, which switches the lettering and shows
 * or hides the tiles. The flag it sets also decides whether the tab can be hit, while the board's
 * middle has a hit box of its own. Marks and availability are worked out afresh by
 * RefreshContainer when the board is built and at each StartOpenAnime.
 */
#include "title/menu/TitleSelectBoardObject.h"

#include "base/EnumName.h"
#include "collection/data/CollectionDataManager.h"
#include "collection/data/MissionDataManager.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "core/util/ReversiUtil.h"
#include "friends/data/FriendSaveData.h"
#include "modes/data/PresentAdData.h"
#include "platform/input/HitBox.h"
#include "platform/scene/Animator.h"
#include "records/data/EventDataMaser.h"
#include "records/data/EventUserData.h"
#include "title/menu/TitleSelectBoardProfileObject.h"
#include "title/menu/TitleSelectSp.h"
#include "title/menu/TitleTile.h"
#include "title/stage/TitleCamera.h"
#include "ui/tween/MyTween.h"
#include "ui/view/Parts.h"

namespace luminar {

namespace {

using SpType = TitleSelectSp::Type;
using SaveType = UserData::SaveType;

constexpr Vec3 TITLE_JP_POS{0, 517, -11};
constexpr float TITLE_JP_SCALE = 0.9f;
/// On the top-left corner of the plaque, clear of its first letter, and with its hop low enough that the plaque of the
/// board at the back keeps its mark in sight under the banner.
constexpr Vec3 NOTIFICATION_POS{-108, 588, -40};
constexpr Vec3 NOTIFICATION_HOP{0, 8, 0};
constexpr Vec3 ORNAMENT_LEFT_POS{-66, -8, -18};
constexpr Vec3 ORNAMENT_RIGHT_POS{66, 12, -18};
constexpr float ORNAMENT_SCALE = 3.2f;
constexpr Vec3 ACTIVE_ADD_POS{0, 558, -11};
// In the same place as the active mark but 2 nearer to the viewer, who looks from the side of
// negative z, so the two don't share a plane.
constexpr Vec3 ACTION_ADD_POS{0, 558, -13};

constexpr Vec3 TAB_BOX_SIZE{220, 130, 0};
/// Above the board's root.
constexpr float TAB_BOX_HEIGHT = 550;
constexpr Vec3 CENTER_BOX_SIZE{960, 440, 0};

/// Into the opening of the covers.
constexpr float TILES_DELAY = 0.133f;
constexpr float ACTION_ADD_TIME = 1;
// Makes the opening swing of 0.17 seconds last 0.0017, so the covers seem to be open at once.
constexpr float IDLE_ANIME_SPEED = 100;

constexpr Vec3 TitleEnPos(BoardType type) {
    return {0, type == BoardType::GAME_1P ? 566 : type == BoardType::OPTION ? 564 : 562, -12};
}

// Three conditions have to hold together: no event that frees lives is on, the lives are below the
// limit, and PresentAdData's time span allows it. With a limit of 3, a player with 2 lives passes
// and one with 3 does not.
bool CanReceivePresent() {
    const GlobalData& global = GlobalData::instance();
    return !EventDataMaser::instanse().CheckLifeFreeEvent() &&
           global.nowLife < global.serverConstantsData.adMovieLimit && PresentAdData::instanse().CanTimeSpan();
}

}  // namespace

void TitleSelectBoardObject::Init(NodeOf panelCentor, BoardType type, BoardEntryAction onClickContainer) {
    boardType = type;
    node().name += "_" + EnumName(type);
    model = TitleBoardModel::Build(node());
    CreateStrip();

    node().Add<HitBox>(TAB_BOX_SIZE);
    auto& tabListener = node().Add<TitleCameraEventListner>();
    // Hover passes its own state on, while a release counts as the end of hovering and takes the
    // mark down.
    tabListener.onHover = Bind(this, &TitleSelectBoardObject::OnTitleHover);
    tabListener.onUp = Bind(this, &TitleSelectBoardObject::OnTitleHover, false);
    model.center->Add<HitBox>(CENTER_BOX_SIZE);
    // Its actions are attached later, by SetOnClickBoardDown and SetOnClickBoardUp, which expect
    // to find this listener.
    model.center->Add<TitleCameraEventListner>();

    // Has to come before the next steps: RefreshContainer sets marks on the tiles, and
    // SetViewActive switches off the root that they hang on.
    CreateTiles(panelCentor, onClickContainer);
    RefreshContainer();
    SetDepth(0);
    SetViewActive(false);
}

void TitleSelectBoardObject::CreateStrip() {
    const int index = static_cast<int>(boardType);
    Node& root = model.boardRoot;
    // Column 0 is the look of a closed board; SetViewActive changes to column 1 in the same row.
    spTitleEn = TitleSelectSp::Create(root, SpType::TITLE_EN, 0, index).At(TitleEnPos(boardType));
    // The sheet is two cells wide, so PROFILE, with index 5, takes column 1 of row 2.
    TitleSelectSp::Create(root, SpType::TITLE_JP, index % 2, index / 2).At(TITLE_JP_POS).Scaled(TITLE_JP_SCALE);
    spNotification = TitleSelectSp::CreateHidden(root, SpType::NOTIFICATION).At(NOTIFICATION_POS);
    MyTween::Add(spNotification, 0.5f, 0, MyTween::Loop::PING_PONG_LOOP)
        .Move(NOTIFICATION_POS + NOTIFICATION_HOP, MyTween::EaseQuadOut);
    // Each board has two neighbouring cells in a sheet of six columns, three boards to a row.
    // PROFILE, with index 5, takes columns 4 and 5 of row 1. The ornaments hang on the covers'
    // seams and so swing with them.
    TitleSelectSp::Create(model.coverR, SpType::ORNAMENT, 2 * index % 6, index / 3)
        .At(ORNAMENT_LEFT_POS)
        .Scaled(ORNAMENT_SCALE);
    TitleSelectSp::Create(model.coverL, SpType::ORNAMENT, (2 * index + 1) % 6, index / 3)
        .At(ORNAMENT_RIGHT_POS)
        .Scaled(ORNAMENT_SCALE);
    spActiveAdd = TitleSelectSp::CreateHidden(root, SpType::ACTIVE_ADD).At(ACTIVE_ADD_POS);
    spActionAdd = TitleSelectSp::CreateHidden(root, SpType::ACTION_ADD).At(ACTION_ADD_POS);
}

void TitleSelectBoardObject::CreateTiles(NodeOf panelCentor, const BoardEntryAction& onClickContainer) {
    // The tiles hang below the given panel and not below the cabinet, so neither the covers nor
    // the board's height move them. Their root is switched on and off in SetViewActive.
    objSpRoot = panelCentor->CreateChild("SpRoot_" + EnumName(boardType));
    for (const TitleTile::Layout& layout : TitleTile::LayoutsOf(boardType)) {
        tiles.Set(layout.index, TitleTile::Create(objSpRoot, boardType, layout, onClickContainer));
    }
    if (boardType == BoardType::PROFILE) objExtend = TitleSelectBoardProfileObject::Create(objSpRoot, onClickContainer);
}

// The depth is handed on through two passes over the tiles, and the profile's extra part comes
// last. The second pass starts where the first ended for all the tiles, not for each one alone.
int TitleSelectBoardObject::SetDepth(int depth) {
    depth = ChainDepth(depth, tiles);
    ForEachPart([&](TitleTile& tile) { depth = tile.SetDepthAdd(depth); }, tiles);
    return ChainDepth(depth, objExtend);
}

void TitleSelectBoardObject::SetHitEnable(bool enabled) {
    // The tab of an open board stays off even when hits are enabled, as it serves to choose a
    // board that is still closed.
    ReversiUtil::SetHitEnable(node(), enabled && !activeFlg);
    ReversiUtil::SetHitEnable(model.center, enabled);
    ForEachPart([=](auto& part) { part.SetHitEnable(enabled); }, tiles, objExtend);
}

void TitleSelectBoardObject::SetOnClickTab(Callback<Vec3> action) {
    node().Get<TitleCameraEventListner>()->onClickBoardTab = std::move(action);
}

void TitleSelectBoardObject::SetOnClickBoardDown(Action action) {
    model.center->Get<TitleCameraEventListner>()->onDown = std::move(action);
}

void TitleSelectBoardObject::SetOnClickBoardUp(Action action) {
    model.center->Get<TitleCameraEventListner>()->onUp = std::move(action);
}

void TitleSelectBoardObject::SetBoardHeight(float boardHeight) {
    model.boardRoot->SetPosition({0, boardHeight, 0});
    // The box sits on the board's node, which does not rise with the root, so it has to be moved
    // along. At a height of 100 its centre lies at 650.
    PlaceTabBox(boardHeight);
}

void TitleSelectBoardObject::MoveBezearBoardHeight(float boardHeight, float controllHeight, float time, Easing easing) {
    MyTween::Add(model.boardRoot, time).MoveBezier({0, boardHeight, 0}, {0, controllHeight, 0}, easing);
    // The box jumps to the final height at once, while the cabinet is still on its way there.
    PlaceTabBox(boardHeight);
}

void TitleSelectBoardObject::PlaceTabBox(float boardHeight) {
    node().Get<HitBox>()->centre.y = boardHeight + TAB_BOX_HEIGHT;
}

Routine TitleSelectBoardObject::StartOpenAnime() {
    model.animator->Play(TitleBoardModel::ANIME_OPEN);
    // The covers swing for 0.17 seconds, so the tiles appear shortly before they come to rest.
    co_await Seconds(TILES_DELAY);
    // Refreshed while still hidden, so the tiles never show the marks of the last visit.
    RefreshContainer();
    SetViewActive(true);
}

Routine TitleSelectBoardObject::StartCloseAnime() {
    // The tiles go first, as they are not part of the covers and would otherwise hang in front of
    // the closing board.
    SetViewActive(false);
    model.animator->Play(TitleBoardModel::ANIME_CLOSE);
    // Waits for as long as the swing really takes: its length divided by the playing speed.
    co_await Seconds(model.animator->StateLength() / model.animator->speed);
}

void TitleSelectBoardObject::StartIdleAnime() {
    model.animator->speed = IDLE_ANIME_SPEED;
    model.animator->Play(TitleBoardModel::ANIME_OPEN);
    SetViewActive(true);
}

void TitleSelectBoardObject::SetViewActive(bool open) {
    activeFlg = open;
    spTitleEn->SetUV(open ? 1 : 0, static_cast<int>(boardType));
    objSpRoot->SetActive(open);
    spActiveAdd->SetActive(open);
    // Only opening touches the tab here. After closing, it stays off until SetHitEnable(true) is
    // called.
    if (open) ReversiUtil::SetHitEnable(node(), false);
}

void TitleSelectBoardObject::OnTitleHover(bool hover) {
    spActionAdd->SetActive(hover);
    // Without this, the timer of an earlier hover could take down the mark that a new one has just
    // put up.
    actionAddTimer.Stop();
    if (hover) actionAddTimer = RunAfter(ACTION_ADD_TIME, Bind(spActionAdd.get(), &TitleSelectSp::SetActive, false));
}

// The boards not named here have no news to tell, so their mark stays hidden as it was created.
void TitleSelectBoardObject::RefreshContainer() {
    if (boardType == BoardType::GAME_1P) spNotification->SetActive(RefreshGame1P());
    if (boardType == BoardType::RANKING) spNotification->SetActive(RefreshRanking());
    if (boardType == BoardType::PROFILE) spNotification->SetActive(RefreshProfile());
}

bool TitleSelectBoardObject::RefreshGame1P() {
    const UserData& user = UserData::instance();
    const CollectionDataManager& collection = CollectionDataManager::instanse();
    Tile(BoardGame1PType::PRESENT).SetAvailable(CanReceivePresent());

    const bool missionsOpen = user.GetParam(SaveType::OPEN_MISSION_FLG);
    const bool newMission = missionsOpen && collection.GetNewMissionNum() > 0;
    Tile(BoardGame1PType::COLLECTION_MISSION).SetAvailable(missionsOpen);
    Tile(BoardGame1PType::COLLECTION_MISSION).SetNotification(newMission);

    const bool collectionOpen = user.GetParam(SaveType::OPEN_COLLECTION_FLG);
    // A collection that is open but whose IN_COLLECTION_FLG is not set counts as news, even with
    // no new daily picture.
    const bool newPicture =
        collectionOpen && (collection.GetNewDailyNum() > 0 || !user.GetParam(SaveType::IN_COLLECTION_FLG));
    Tile(BoardGame1PType::COLLECTION_DAILY).SetAvailable(collectionOpen);
    Tile(BoardGame1PType::COLLECTION_DAILY).SetNotification(newPicture);

    // Calls the player to the board when a mission has been cleared before the missions are open.
    // Only the board gets this mark; the mission tile stays unavailable and unmarked.
    const bool missionsAboutToOpen = !missionsOpen && MissionDataManager::instance().GetClearNum() > 0;
    return newMission || newPicture || missionsAboutToOpen;
}

bool TitleSelectBoardObject::RefreshRanking() {
    // There may be no current term, which counts as nothing to choose.
    const auto term = EventUserData::instanse().GetData(EventUserData::EVENT_DATE_TYPE::CURRENT);
    const bool teamToChoose = term && term->constId == EventUserData::DEFAULT_CONST_ID;
    // Taken down with the board's own mark, so that none is left calling to a term that has ended while the title
    // stood open.
    Tile(BoardRankingType::EVENT).SetNotification(teamToChoose);
    return teamToChoose;
}

bool TitleSelectBoardObject::RefreshProfile() {
    const bool requests = FriendSaveData::instance().GetTitleNotificationNum() > 0;
    Tile(BoardProfileType::FRIEND).SetNotification(requests);
    return requests;
}

}  // namespace luminar
