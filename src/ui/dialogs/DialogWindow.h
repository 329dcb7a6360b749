/*
 * Holds the sprites of a dialog background and treats them as one view, so that the dialog need
 * not know the layers.
 */
#pragma once

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The layered sprites that make a dialog's sheet of parchment.
class DialogWindow final : public View<DialogWindow> {
public:
    void Init();
    void SetSize(int width, int height);
    // Read from spBg, which is resized without a margin, so this is the width given to SetSize.
    int width() const { return spBg->width(); }
    int height() const { return spBg->height(); }

    int SetDepth(int depth) override;
    void SetAlpha(float alpha);
    void Fade(float alpha, float time);

private:
    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spBgMulti;
    Ref<CommonNGUISprite> spInfo;
    Ref<CommonNGUISprite> spDeco;
    Ref<CommonNGUISprite> spInfoAddMask;
    Ref<CommonNGUISprite> spInfoAdd;
    Ref<CommonNGUISprite> spBevel;
};

}  // namespace luminar
