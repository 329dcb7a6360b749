#pragma once

#include <string_view>

#include "core/Enums.h"
#include "ui/lists/BaseScrollContainer.h"

namespace luminar {

class CommonNGUIButtonBase;

/// A row of the match's menu: two captions and a help button, to which each kind of row adds its control.
class GameMenuContainer : public BaseScrollContainer {
public:
    using HelpAction = Callback<HelpIndex>;

    int width() const override;
    int height() const override;

    virtual void SetClickActionEnable(bool enabled) { SetHitEnable(enabled); }
    /// Only a row with a push button can be grey.
    virtual void SetGray(bool /*gray*/) {}

    /// Fades the whole row in from clear, or out; each control by its own rule.
    void Show(float time) { FadeRow(1, time); }
    void Hide(float time) { FadeRow(0, time); }

protected:
    /// `title` is the small Japanese caption, and `subTitle` the large English one.
    void Init(std::string_view title, std::string_view subTitle, HelpAction onClickHelp, HelpIndex helpIndex);
    /// Fades what each kind of row adds, through `FadeParts`.
    virtual void FadeControl(float endAlpha, float time) = 0;
    /// In from clear, or out from where they stand. A control that the first opening found opaque would otherwise
    /// stand solid on its see-through row.
    template <class... Parts>
    static void FadeParts(float endAlpha, float time, Parts&&... parts) {
        if (endAlpha != 0) SetAlphaAll(0, parts...);
        FadeAll(endAlpha, time, parts...);
    }

private:
    void FadeRow(float endAlpha, float time);

    Ref<CommonNGUISprite> spSubTitleBg;
    Ref<CommonNGUISprite> spHelpBg;
    Ref<CommonNGUILabel> labelTitle;
    Ref<CommonNGUILabel> labelSubTitle;
    Ref<CommonNGUIButtonBase> buttonHelp;
};

}  // namespace luminar
