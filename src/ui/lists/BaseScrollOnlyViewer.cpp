/*
 * Sets up a list whose window is the full list size, and chains depths from message to rows to
 * scroll bar.
 */
#include "ui/lists/BaseScrollOnlyViewer.h"

namespace luminar {

namespace {

constexpr int SCROLL_BAR_INSET = 20;

}  // namespace

void BaseScrollOnlyViewer::Init(int scrollPanelDepth) {
    InitScroll(scrollPanelDepth, {width, height});
    // At the default width of 630 the bar stands at x = 295.
    InitScrollBar(objScroll, width / 2 - SCROLL_BAR_INSET, height);
}

int BaseScrollOnlyViewer::SetDepth(int depth) {
    baseDepth = depth;
    return SetDepthScrollBar(SetDepthContainer(SetDepthContainerBg(depth)));
}

}  // namespace luminar
