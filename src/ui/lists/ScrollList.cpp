/*
 * Builds the clipped panel that holds the rows, stacks them and scrolls them. No separate list of
 * rows is kept: each loop here asks `Rows()` afresh, which reads the panel's children and skips
 * doomed ones. `InitScroll` must run before `InitScrollBar`, since the bar is connected to the
 * scroll view made there.
 */
#include "ui/lists/ScrollList.h"

#include "core/Constants.h"
#include "platform/widgets/Canvas.h"

namespace luminar {

namespace {

constexpr LabelParam LABEL_MSG_PARAM{.color = Constants::COLOR_MSG_FIELD_TEXT, .effect = LabelEffect::NONE};

}  // namespace

void ScrollList::InitScroll(int scrollPanelDepth, Vec2 clipSize) {
    objScroll = node().CreateChild("ObjScroll");
    Node& rows = Canvas::CreatePanel(objScroll, "PanelScroll", scrollPanelDepth);
    panelScroll = rows.Get<Panel>();
    panelScroll->clip = Rect::Around({0, 0}, clipSize);
    scrollView = rows.Add<ScrollView>();
    grid = rows.Add<RowGrid>();
    // A virtual call that writes to `grid`, so the grid must exist by now.
    SetGridSize();
    labelMsg = CommonNGUILabel::Create(objScroll, LABEL_MSG_PARAM);
}

void ScrollList::InitScrollBar(NodeOf parent, float x, int barHeight) {
    scrollbar = ScrollBar::Create(parent).At({x, 0, 0});
    scrollbar->SetHeight(barHeight);
    scrollView->SetBar(scrollbar->scrollbar);
}

void ScrollList::SetGridSize() {
    grid->cellSize = {width, BaseScrollContainer::SP_BG_DEFAULT_HEIGHT};
}

void ScrollList::ClearRows() {
    // `Rows()` returns a vector of its own, so destroying nodes does not disturb the loop.
    for (const Ref<BaseScrollContainer>& row : Rows()) {
        row->SetActive(false);
        row->node().Destroy();
    }
}

void ScrollList::LayOutRows() {
    SetDepth(baseDepth);
    ResetPositionWithScroll();
}

void ScrollList::ResetPosition() {
    grid->Reposition();
}

void ScrollList::ResetPositionWithScroll() {
    ResetPosition();
    scrollView->ResetPosition();
}

void ScrollList::SetHitEnabled(bool enabled) {
    for (const Ref<BaseScrollContainer>& row : Rows()) row->SetHitEnable(enabled);
}

void ScrollList::RefreshContainer() {
    for (const Ref<BaseScrollContainer>& row : Rows()) row->Refresh();
}

int ScrollList::SetDepthContainerByStep(int depth) {
    const auto rows = Rows();
    // Kinds outside, rows inside: with rows A and B, both plates get their depths before either
    // row's icons.
    for (int step = 0; step < BaseScrollContainer::DEPTH_STEP_COUNT; ++step) {
        for (const auto& row : rows) depth = row->SetDepthOf(BaseScrollContainer::DepthStep{step}, depth);
    }
    return depth;
}

}  // namespace luminar
