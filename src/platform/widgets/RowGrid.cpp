/*
 * Lowers y by the cell's height after each row it places, so the children it skips leave no gap.
 */
#include "platform/widgets/RowGrid.h"

#include "platform/scene/Node.h"

namespace luminar {

void RowGrid::Reposition() {
    float y = 0;
    for (Node* row : node().children()) {
        if (!row->active() || row->IsDoomed()) continue;
        row->SetPosition({0, y, row->position().z});
        y -= cellSize.y;
    }
}

void RowGrid::Step() {
    if (!std::exchange(shown, true)) Reposition();
}

}  // namespace luminar
