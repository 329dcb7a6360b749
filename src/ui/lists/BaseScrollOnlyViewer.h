#pragma once

#include "ui/lists/ScrollList.h"

namespace luminar {

/// A list without field or frame, as it stands in a dialog. Derive through `View<T, BaseScrollOnlyViewer>`.
class BaseScrollOnlyViewer : public ScrollList {
public:
    void Init(int scrollPanelDepth);
    void SetScrollPanelDepth(int depth) { panelScroll->depth = depth; }
    int SetDepth(int depth) override;

protected:
    virtual int SetDepthContainerBg(int depth) { return labelMsg->SetDepth(depth); }
    virtual int SetDepthScrollBar(int depth) { return scrollbar->SetDepth(depth); }
};

}  // namespace luminar
