#pragma once

#include "ui/view/View.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The panel above the options that says how they are used.
class OptionInfoViewer final : public View<OptionInfoViewer> {
public:
    void Init();
    int SetDepth(int depth) override { return ChainDepth(depth, spBg, spBgAdd, labelInfo); }

private:
    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spBgAdd;
    Ref<CommonNGUILabel> labelInfo;
};

}  // namespace luminar
