#pragma once

#include "ui/buttons/CommonNGUIButtonBase.h"

namespace luminar {

/// What the standard and the bottom-bar button share: a lettering or plain text within a frame of any size.
class LetteredButton : public CommonNGUIButtonBase {
public:
    using CommonNGUIButtonBase::Init;
    /// All in one, for `CommonNGUIButton::Create(parent, TextIndex::YES, SeType::SELECT_2, POS, action)`.
    void Init(TextIndex text, SeType sound, Vec3 pos, Action onClick = {});

    virtual void SetSize(int width, int height) = 0;
    void SetText(TextIndex text) { ShowLettering(spText, text); }
    void SetText(std::string_view text, int size, float x = 0, float y = 0) override;

    Ref<CommonNGUISprite> spText;
    Ref<CommonNGUISprite> spFrame;
};

}  // namespace luminar
