#pragma once

#include <string_view>

#include "core/Enums.h"
#include "ui/lists/BaseScrollContainer.h"

namespace luminar {

/// A row of the match's menu: two captions and a help button, to which each kind of row adds its control.
class GameMenuContainer : public BaseScrollContainer {
public:
    using HelpAction = Callback<HelpIndex>;

    int width() const override;
    int height() const override;

    virtual void SetClickActionEnable(bool enabled) { SetHitEnable(enabled); }
    /// Only a row with a push button can be grey.
    virtual void SetGray(bool /*gray*/) {}

protected:
    /// `title` is the small Japanese caption, and `subTitle` the large English one.
    void Init(std::string_view title, std::string_view subTitle, HelpAction onClickHelp, HelpIndex helpIndex);
};

}  // namespace luminar
