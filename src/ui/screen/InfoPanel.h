#pragma once

#include "ui/view/View.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The lit plate below the header that explains a screen in up to three lines. Derive through `View<T, InfoPanel>`.
class InfoPanel : public ViewBase {
public:
    int SetDepth(int depth) override { return ChainDepth(depth, spDeco, spBg, spBgAdd, labelInfo); }
    void Fade(float alpha, float time) { FadeAll(alpha, time, spDeco, spBg, spBgAdd, labelInfo); }

protected:
    /// `withDeco` sets an ornament on its top edge.
    void InitPanel(std::string_view text, bool withDeco = true);

    Ref<CommonNGUILabel> labelInfo;

private:
    Ref<CommonNGUISprite> spDeco;
    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spBgAdd;
};

}  // namespace luminar
