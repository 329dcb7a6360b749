#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace luminar {

/// Hears the touches on its node's `HitBox`, below a `Panel`.
///
/// Of the boxes under the finger, the one in the deepest panel wins, and there the one of the highest widget depth; a
/// node without a widget counts as the lowest depth below it. What is clipped away is not hit; what is transparent is.
/// A box without a listener only blocks. The pressed node hears all that follows, wherever the finger goes.
class TouchListener final : public Component {
public:
    /// The node's listener, added if it has none.
    static TouchListener& Of(Node& node);

    /// True on the press, false on the release.
    Callback<bool> onPress;
    /// The finger's way since the last call, in canvas units. The nearest `ScrollView` above follows it too.
    Callback<Vec2> onDrag;
    /// After the release, if the finger is still over the box and the box still on. A drag does not prevent it, and
    /// what was dragged along with its list is still under the finger.
    Action onClick;
};

}  // namespace luminar
