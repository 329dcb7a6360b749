/*
 * Shows the pictures in two page types, missions and dailies, with arrows, a back button and a
 * button that changes the type. `Init` builds the rows of both at once; `SetPageType` then picks a
 * type and `SetViewContainer` hides every row but those of the current page. Arrows and the type
 * button lead back into these two methods. `SetHitEnable` switches input for the list and its
 * controls, and the screen learns of choices through `actions`.
 */
#include "collection/list/CollectionListViewer.h"

#include "base/Numbers.h"
#include "collection/data/CollectionDataManager.h"
#include "collection/list/CollectionListCollectionContainer.h"
#include "collection/list/CollectionListMissionContainer.h"
#include "core/save/AssetBundleSaveData.h"
#include "core/user/UserData.h"
#include "core/util/UIMyAnchor.h"
#include "ui/buttons/CommonNGUIButtonBottom.h"

namespace luminar {

namespace {

using Picture = CollectionDataManager::Picture;

constexpr Vec3 OBJ_SCROLL_POS{0, -145, 0};
constexpr Vec2 CELL_SIZE{630, 135};
/// The arrows stand either side of the screen's message: 100 from the middle they would lie on its text.
constexpr float ARROW_X = 275;
constexpr int ARROW_FROM_TOP = 225;
constexpr float ARROW_SCALE = 0.6f;

}  // namespace

// The order matters: controls and rows take their callbacks from `actions`, `CreateControls` reads
// the position that `SetY` sets, and `SetPageType` needs all rows and buttons. It also calls
// `actions.onChangePage`, so the screen gets that call before `Init` returns.
void CollectionListViewer::Init(int scrollPanelDepth, int listHeight, PageType firstType, Actions screenActions) {
    height = listHeight;
    actions = std::move(screenActions);
    BaseScrollViewer::Init(scrollPanelDepth);
    objScroll->SetPosition(OBJ_SCROLL_POS);
    SetY(UIMyAnchor::GetAnchorCentorGap(true));
    CreateControls();
    CreateMissionRows();
    CreateDailyRows();
    SetPageType(firstType);
}

void CollectionListViewer::SetGridSize() {
    grid->cellSize = CELL_SIZE;
}

int CollectionListViewer::SetDepthFrame(int depth) {
    return ChainDepth(BaseScrollViewer::SetDepthFrame(depth), arrowLeft, arrowRight, buttonBack, buttonTypeChange);
}

void CollectionListViewer::CreateControls() {
    const float arrowY = UIMyAnchor::GetTopAnchorY() - ARROW_FROM_TOP;
    const auto onArrow = Bind(this, &CollectionListViewer::OnClickArrow);
    arrowLeft =
        CommonNGUIArrowObject::Create(this, ArrowType::LEFT, {-ARROW_X, arrowY, 0}, onArrow).Scaled(ARROW_SCALE);
    arrowRight =
        CommonNGUIArrowObject::Create(this, ArrowType::RIGHT, {ARROW_X, arrowY, 0}, onArrow).Scaled(ARROW_SCALE);
    arrowLeft->StartAnimation();
    arrowRight->StartAnimation();

    using Button = CommonNGUIButtonBottom;
    // The view's own y is taken off because the buttons are placed relative to it. With the anchor
    // at -500 and the view at 20, they get -520.
    const Vec3 bottom{0, UIMyAnchor::GetBottomAnchorY() - position().y, 0};
    buttonBack =
        Button::Create(this, TextIndex::BOTTOM_BACK, SeType::CANCEL, Button::POS_LEFT + bottom, actions.onBack);
    buttonTypeChange = Button::Create(this, TextIndex::BOTTOM_MISSION, SeType::SELECT_2, Button::POS_RIGHT + bottom,
                                      Bind(this, &CollectionListViewer::OnClickTypeChange));
}

void CollectionListViewer::CreateMissionRows() {
    CollectionDataManager::Pictures pictures;
    for (const auto type : {CollectionType::PRE_IN, CollectionType::ARCADE, CollectionType::MISSION}) {
        std::ranges::copy(CollectionDataManager::instanse().GetCollectionDataTypeList(type, false),
                          std::back_inserter(pictures));
    }
    // The sort is stable, so pictures with equal indexes stay as they were gathered: `PRE_IN`,
    // `ARCADE`, `MISSION`.
    std::ranges::stable_sort(pictures, {}, &CollectionData::GetSortIndex);

    const auto atlas = AssetBundleSaveData::instance().GetResource<Atlas>("MissionThumbnail");
    // Missions get a single page however many rows there are, even none, so the arrows stay hidden
    // for them.
    Page& rows = containerMissions.emplace_back();
    for (const Picture& picture : pictures)
        rows.emplace_back(AddRow<CollectionListMissionContainer>(atlas, picture, actions.onSelect));
}

void CollectionListViewer::CreateDailyRows() {
    auto pictures = CollectionDataManager::instanse().GetCollectionDataTypeList(CollectionType::DAILY, true);
    // Unfinished pictures come first, and within each group the larger opening number leads. An
    // unfinished 3, an unfinished 5 and a finished 9 end up as 5, 3, 9.
    std::ranges::stable_sort(pictures, {}, [](const Picture& picture) {
        return std::pair(picture->IsCompleted(), -picture->mst->GetOpenDataInt());
    });
    for (int i = 0; i < Count(pictures); ++i) {
        // A new page starts at every multiple of `ONE_PAGE_MAX`. With no pictures there is no page
        // at all.
        if (i % ONE_PAGE_MAX == 0) containerDailies.emplace_back();
        containerDailies.back().emplace_back(AddRow<CollectionListCollectionContainer>(pictures[i], actions.onSelect));
    }
}

void CollectionListViewer::SetPageType(PageType type) {
    pageType = type;
    page = 0;
    // Once the mission page has been shown the flag stays set, even after a change back to the
    // dailies.
    deleteCollectionNewFlg |= type == PageType::MISSION;
    SetActiveAll(Pages().size() > 1, arrowLeft, arrowRight);
    SetViewContainer();
    buttonTypeChange->SetText(type == PageType::DAILY ? TextIndex::BOTTOM_MISSION : TextIndex::BOTTOM_COLLECTION);
    buttonTypeChange->SetGray(!CanChangeType());
    actions.onChangePage(type);
}

// Asks about the page type that the button leads to, not the one in view: from the dailies it
// reads the flag for missions.
bool CollectionListViewer::CanChangeType() const {
    using SaveType = UserData::SaveType;
    return UserData::instance().GetParam(pageType == PageType::DAILY ? SaveType::OPEN_MISSION_FLG
                                                                     : SaveType::OPEN_COLLECTION_FLG);
}

void CollectionListViewer::SetViewContainer() {
    SetActiveAll(false, containerMissions, containerDailies);
    // The check covers a type without pages, which leaves the list empty.
    if (HasIndex(Pages(), page)) SetActiveAll(true, Pages()[page]);
    ResetPositionWithScroll();
}

void CollectionListViewer::SetHitEnable(bool enabled) {
    SetHitEnabled(enabled);
    arrowLeft->SetClickHitEnable(enabled);
    arrowRight->SetClickHitEnable(enabled);
    buttonBack->SetClickActionEnable(enabled);
    // A general release of input must not open a page type that the player has not unlocked yet.
    buttonTypeChange->SetClickActionEnable(enabled && CanChangeType());
}

// Input stays off after `Hide` until `SetHitEnable` is called; showing the list does not turn it
// on.
void CollectionListViewer::Show() {
    SetActive(true);
    ResetPositionWithScroll();
}

void CollectionListViewer::Hide() {
    SetHitEnable(false);
    SetActive(false);
}

void CollectionListViewer::OnClickArrow(ArrowType arrowType) {
    const int pages = Count(Pages());
    // Going left adds `pages - 1` to keep the sum from going negative: from page 0 of 3, (0 + 2) %
    // 3 gives 2. The arrows are active only with more than one page, so the divisor is not zero.
    page = (page + (arrowType == ArrowType::RIGHT ? 1 : pages - 1)) % pages;
    SetViewContainer();
}

void CollectionListViewer::OnClickTypeChange() {
    SetPageType(pageType == PageType::DAILY ? PageType::MISSION : PageType::DAILY);
    // `CanChangeType` may answer differently for the new type, so the button's input is set again.
    SetHitEnable(true);
}

}  // namespace luminar
