#pragma once

#include "platform/scene/Component.h"

namespace luminar {

class ScrollView;
class Widget;

/// The working part of a scroll bar: it sizes and moves a thumb within a track, and scrolls the list when either is
/// dragged by its `HitBox`, which it keeps at the widget's size. Both widgets are centred on sibling nodes.
class ScrollThumb final : public Component {
public:
    ScrollThumb(Widget& track, Widget& thumb);

private:
    friend class ScrollView;

    void Start() override;
    void Show(float progress, float visibleShare);
    void FollowPointer();

    Ref<Widget> track;
    Ref<Widget> thumb;
    Ref<ScrollView> list;
};

}  // namespace luminar
