/*
 * Assembles a framed list on two panels: the rows scroll in a clipped one, while the frame, scroll
 * bar, tabs and lives sit on a panel one depth higher. `Init` makes the scroll parts first, then
 * the frame's panel, because the bar and the frame attach to them. Tabs and lives can be added
 * afterwards; their places are given for the default height and shifted by half of what the list
 * has beyond it. Changing the active tab or adding the lives hands out all depths again from
 * `baseDepth`.
 */
#include "ui/lists/BaseScrollViewer.h"

#include "base/Numbers.h"
#include "platform/widgets/Canvas.h"

namespace luminar {

namespace {

/// What the frame takes from the rows' window, and from the field.
constexpr int FRAME_WIDTH = 14;
constexpr int FRAME_HEIGHT = 20;
constexpr int FIELD_INSET = 8;

constexpr float SCROLL_BAR_X = 285;
constexpr int SCROLL_BAR_MARGIN = 30;
constexpr int LABEL_MSG_WIDTH = 610;
constexpr SpriteParam SP_SIDE_LIGHT{
    .atlas = "UIAdd", .name = "frame_side_light_add", .pivot = Pivot::RIGHT, .width = 256};
constexpr float SIDE_LIGHT_X = 300;

/// In a list of the default height: the left end of the row of tabs, and the lives.
constexpr Vec3 TAB_BASE_POS{-280, 291, 0};
constexpr float LIFE_VIEWER_Y = -234;
/// How far the lives plate reaches up into the window, with a little air.
constexpr float LIFE_VIEWER_OVERLAP = 40;

}  // namespace

void BaseScrollViewer::Init(int scrollPanelDepth) {
    // A list of 630 by 540 gets a window of 616 by 520, so the rows are clipped inside the frame's
    // outer edge.
    InitScroll(scrollPanelDepth, {width - FRAME_WIDTH, height - FRAME_HEIGHT});
    labelMsg->SetParam({.width = LABEL_MSG_WIDTH});
    panelFrame = Canvas::CreatePanel(objScroll, "PanelScrollFrame", scrollPanelDepth + 1).Get<Panel>();
    CreateField();
    InitScrollBar(panelFrame, SCROLL_BAR_X, height - SCROLL_BAR_MARGIN);
    CreateFrame();
}

void BaseScrollViewer::CreateField() {
    const int fieldWidth = width - FIELD_INSET;
    const int fieldHeight = height - FIELD_INSET;
    spBg = CommonNGUISprite::Create(objScroll, {.name = "common_red_base",
                                                .type = SpriteType::SLICED,
                                                .pos = {0, 0, 2},
                                                .width = fieldWidth,
                                                .height = fieldHeight});
    // Half the size at twice the scale covers the same area as `spBg`: 311 by 266 becomes 622 by
    // 532.
    spBgAdd = CommonNGUISprite::Create(objScroll, {.atlas = "UIAdd",
                                                   .name = "common_red_field_add",
                                                   .pos = {0, 0, 2},
                                                   .width = fieldWidth / 2,
                                                   .height = fieldHeight / 2,
                                                   .scale = 2});
}

void BaseScrollViewer::CreateFrame() {
    spFrame = CommonNGUISprite::Create(
        panelFrame, {.name = "common_frame_deco", .type = SpriteType::SLICED, .width = width, .height = height});
    spFrameTab = CommonNGUISprite::Create(panelFrame, {.name = "common_tab_frame",
                                                       .type = SpriteType::SLICED,
                                                       .pos = {0, -1, 0},
                                                       .width = width,
                                                       .height = height + 4});
    spFrameHightLight = CommonNGUISprite::Create(
        panelFrame, {.atlas = "UIAdd", .name = "highlight_add", .pos = {0, 14 - height / 2, 0}, .scale = {1, 0.6f, 1}});

    spLeftLight = CommonNGUISprite::Create(panelFrame, SP_SIDE_LIGHT).At({-SIDE_LIGHT_X, 0, 0});
    spRightLight = CommonNGUISprite::Create(panelFrame, SP_SIDE_LIGHT).At({SIDE_LIGHT_X, 0, 0});
    spRightLight->SetScale(MIRRORED);
    spLeftLight->SetHeight(height);
    spRightLight->SetHeight(height);
}

int BaseScrollViewer::SetDepth(int depth) {
    baseDepth = depth;
    return SetDepthLight(SetDepthFrame(SetDepthContainer(SetDepthContainerBg(depth))));
}

int BaseScrollViewer::SetDepthFrame(int depth) {
    // The active tab lies over the frame; the others lie under it, each over its right neighbour.
    depth = scrollbar->SetDepth(depth);
    Ref<BaseScrollTab> activeTab;
    for (auto tab = tabs.rbegin(); tab != tabs.rend(); ++tab) {
        if ((*tab)->activeFlg()) {
            activeTab = *tab;
        } else {
            depth = ChainDepth(depth, *tab);
        }
    }
    // With three tabs and the middle one active, the order from the back is bar, tab 2, tab 0,
    // `spFrame`, lives, `spFrameTab`, tab 1. `viewerLife` and `activeTab` are empty here when
    // there are no lives or no active tab.
    return ChainDepth(depth, spFrame, viewerLife, spFrameTab, activeTab);
}

void BaseScrollViewer::AddTab(std::string_view spTabTitleName, Callback<int> onClick) {
    // The count before the tab is appended is its index, so indices match positions in `tabs`. The
    // tab gets its place in the list's depths at the next `SetDepth`, which `SetActiveTab` runs.
    BaseScrollTab& tab = BaseScrollTab::Create(panelFrame, Count(tabs), std::move(onClick));
    tab.SetSpTabTitleName(spTabTitleName);
    tabs.emplace_back(tab);
    SetTabWidth(tabWidth);
}

void BaseScrollViewer::SetTabWidth(int wantedWidth) {
    const int count = Count(tabs);
    const int overlap = (count - 1) * tabOnPutWidth;
    const bool tooWide = count > 0 && count * wantedWidth - overlap > tabMaxWidth;
    // Six tabs of 132 overlapping by 40 would take 792 - 200 = 592, more than 560, so each becomes
    // 93 + 33 = 126 and the row 556 wide. Both divisions round down, which keeps the row within
    // the limit. The test for `count > 0` keeps them from dividing by zero.
    tabWidth = tooWide ? tabMaxWidth / count + overlap / count : wantedWidth;

    for (int i = 0; i < count; ++i) {
        // The position is the tab's middle, and neighbours stand a width less the overlap apart:
        // at 132 the first is at x = -214 and the second at -122.
        tabs[i]->SetPosition(TAB_BASE_POS + Vec3(tabWidth / 2 + i * (tabWidth - tabOnPutWidth), ExtraHalfHeight(), 0));
        tabs[i]->SetWidth(tabWidth, -tabOnPutWidth);
    }
}

void BaseScrollViewer::SetActiveTab(int index) {
    indexActiveTab = index;
    for (int i = 0; i < Count(tabs); ++i) tabs[i]->SetActibeTab(i == index);
    // The order of depths depends on which tab is active, so this must follow the loop that sets
    // the flags.
    SetDepth(baseDepth);
}

void BaseScrollViewer::AddLifeViewer() {
    if (viewerLife) return;
    // In a list 640 high the plate moves down by 50, to y = -284, and so keeps its distance from
    // the bottom edge.
    viewerLife =
        LifeViewer2::Create(panelFrame, LifeViewer2::Type::FRAME).At({0, LIFE_VIEWER_Y - ExtraHalfHeight(), 0});
    // The last row can rise above the plate.
    scrollView->endMargin = LIFE_VIEWER_OVERLAP;
    SetDepth(baseDepth);
}

}  // namespace luminar
