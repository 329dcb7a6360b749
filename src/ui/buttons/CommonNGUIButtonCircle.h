#pragma once

#include "ui/buttons/CommonNGUIButtonBase.h"

namespace luminar {

/// The round button of the result screens: an icon, with its name above in Japanese and below in English.
class CommonNGUIButtonCircle final : public View<CommonNGUIButtonCircle, CommonNGUIButtonBase> {
public:
    enum class Type { NONE, BACK, CHECK, RETRY, NEXT, LEVEL_SELECT, TITLE_BACK, LEAVE };

    void Init() override;
    void Init(Type type, SeType sound, Vec3 pos, Action onClick = {});
    using CommonNGUIButtonBase::SetText;
    void SetText(Type type);

private:
    Ref<CommonNGUISprite> spTextJp;
    Ref<CommonNGUISprite> spTextEn;
    Ref<CommonNGUISprite> spIconAdd;
};

}  // namespace luminar
