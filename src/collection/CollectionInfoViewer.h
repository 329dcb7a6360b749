#pragma once

#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The panel under the header that says what the listed pictures are.
class CollectionInfoViewer final : public View<CollectionInfoViewer> {
public:
    void Init();
    void SetMessage(std::string_view msg) { labelInfo->SetText(msg); }
    int SetDepth(int depth) override { return ChainDepth(depth, spBg, spBgAdd, labelInfo); }

private:
    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spBgAdd;
    Ref<CommonNGUILabel> labelInfo;
};

}  // namespace luminar
