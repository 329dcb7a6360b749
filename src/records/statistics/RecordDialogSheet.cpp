#include "records/statistics/RecordDialogSheet.h"

#include "platform/widgets/Panel.h"
#include "platform/widgets/RowGrid.h"
#include "records/statistics/RecordSheet.h"
#include "ui/tween/MyTween.h"

namespace luminar {
namespace {

constexpr float SCROLL_BAR_X = 265;

}  // namespace

void RecordDialogSheet::Init(int scrollPanelDepth, int listHeight) {
    height = listHeight;
    // A panel around the list fades all of it, and draws the scroll bar over the rows.
    node().Add<Panel>(scrollPanelDepth + 1);
    BaseScrollOnlyViewer::Init(scrollPanelDepth);
    scrollbar->SetX(SCROLL_BAR_X);

    // Every user's sheet has the same lines, so those of no user at all will do.
    for (const RecordSection& section : MakeOnlineSheet("")) {
        AddTitleRow(section.gameMode);
        for (const RecordSection::Line& line : section.lines) containers.Set(line.key, AddFigureRow(line.title));
    }
    LayOutRows();
}

void RecordDialogSheet::SetGridSize() {
    grid->cellSize = {width, RecordRow::PITCH};
}

void RecordDialogSheet::SetData(const std::string& userId) {
    for (const RecordSection& section : MakeOnlineSheet(userId)) {
        for (const RecordSection::Line& line : section.lines) containers.At(line.key)->SetValue(line.value);
    }
    ResetPositionWithScroll();
}

void RecordDialogSheet::SetAlpha(float alpha) {
    node().Get<Panel>()->alpha = alpha;
}

void RecordDialogSheet::Fade(float alpha, float time) {
    MyTween::Add(this, time).Tween(node().Get<Panel>()->alpha, alpha);
}

}  // namespace luminar
