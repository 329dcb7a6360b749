/*
 * Adds up the vertical drag of a touch, and passes the click on only if the sum has stayed within
 * the limits.
 */
#include "ui/lists/RowTap.h"

#include "platform/widgets/TouchListener.h"

namespace luminar {

void RowTap::Listen(NodeOf target, Action onTap) {
    RowTap& tap = target->Add<RowTap>();
    TouchListener& listener = TouchListener::Of(*target);
    listener.onPress = Bind(&tap, &RowTap::OnPress);
    listener.onDrag = Bind(&tap, &RowTap::OnDrag);
    listener.onClick = Bind(&tap, [&tap, onTap] {
        if (!tap.dragFlg) onTap();
    });
}

void RowTap::OnPress(bool pressed) {
    if (!pressed) return;
    deltaY = 0;
    dragFlg = false;
}

void RowTap::OnDrag(Vec2 way) {
    deltaY += way.y;
    // Once set, the flag holds until the next press: 12 up and 12 back is still a scroll.
    if (deltaY > DRAG_VALUE || deltaY < -DRAG_VALUE_DOWN) dragFlg = true;
}

}  // namespace luminar
