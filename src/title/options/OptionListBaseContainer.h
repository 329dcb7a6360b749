#pragma once

#include "core/Enums.h"
#include "ui/lists/BaseScrollContainer.h"

namespace luminar {

/// What a row of the options is called, and the topic of its help button; without one it has no button.
struct OptionCaption {
    std::string_view titleJp;
    std::string_view titleEn;
    HelpIndex helpIndex = HelpIndex::NONE;
};

/// A row of the options: its titles and a help button on the left, and room for a control on the right.
class OptionListBaseContainer : public BaseScrollContainer {
public:
    int width() const override { return 580; }
    int height() const override { return 125; }

    Callback<HelpIndex> onClickHelp;

protected:
    static constexpr Vec3 CONTROL_POS{150, -10, 0};
    static constexpr float CONTROL_SCALE = 0.8f;

    void Init(const OptionCaption& caption);
};

}  // namespace luminar
