#pragma once

#include <array>
#include <vector>

#include "ui/buttons/CommonNGUIButton.h"
#include "ui/widgets/CommonNGUINumberLabel.h"

namespace luminar {

class ScrollView;

/// A row of a list: a plate by which the list is dragged, and parts that are drawn kind by kind. Derive through
/// `View<T, BaseScrollContainer>`; parts made with the `Add…` helpers need no depth code.
class BaseScrollContainer : public ViewBase {
public:
    /// The kinds of part, the hindmost first.
    enum class DepthStep { BG_SP, ICON_TEX, SP, MULTI, LABEL, NUMLABEL, BUTTON_SP, BUTTON_MULTI, BUTTON_ADD, ADD };
    static constexpr int DEPTH_STEP_COUNT = 10;

    static constexpr int SP_BG_DEFAULT_WIDTH = 560;
    static constexpr int SP_BG_DEFAULT_HEIGHT = 100;
    static constexpr Vec3 SP_BG_BASE_POS{-15, 0, 2};

    virtual int width() const { return SP_BG_DEFAULT_WIDTH; }
    virtual int height() const { return SP_BG_DEFAULT_HEIGHT; }

    /// Makes the plate and the touch area; a row's own `Init` calls it first.
    void Init();
    /// Moves a row that was made elsewhere into a list.
    void SetScrollView(ScrollView& scrollView);

    int SetDepth(int depth) override;
    /// The parts of one kind, in the order in which they were added.
    int SetDepthOf(DepthStep step, int depth);

    /// The plate and the buttons.
    virtual void SetHitEnable(bool enabled);
    /// Redraws the row from its data.
    virtual void Refresh() {}

    Ref<CommonNGUISprite> spBg;

protected:
    /// What a tap on the row does. A touch that has scrolled the list is no tap.
    void SetTapAction(Action action);

    /// Each of these makes a child of the row and gives it its turn. A sprite's turn follows from its atlas's blending.
    CommonNGUISprite& AddSprite(const SpriteParam& param);
    CommonNGUISprite& AddSprite(DepthStep step, const SpriteParam& param);
    CommonNGUILabel& AddLabel(const LabelParam& param);
    CommonNGUILabel& AddLabel(const LabelParam& param, std::string_view text);
    CommonNGUINumberLabel& AddNumlabel(const NumberParam& param);
    CommonNGUIButton& AddButton(TextIndex text, SeType sound, Vec3 pos, Action onClick = {});

    /// The same for parts that are placed from the middle of the plate.
    CommonNGUISprite& AddSpriteOnPlate(const SpriteParam& param) {
        return AddView(DepthStep::SP, CommonNGUISprite::Create(spBg, param));
    }
    CommonNGUILabel& AddLabelOnPlate(const LabelParam& param, std::string_view text) {
        return AddView(DepthStep::LABEL, CommonNGUILabel::Create(spBg, param, text));
    }
    CommonNGUINumberLabel& AddNumlabelOnPlate(const NumberParam& param) {
        return AddView(DepthStep::NUMLABEL, CommonNGUINumberLabel::Create(spBg, param));
    }
    /// A button of any kind that is already made.
    template <class T>
    T& AddButton(T& button) {
        buttons.emplace_back(button);
        return AddView(DepthStep::BUTTON_SP, button);
    }
    /// Any view that is already made: an icon, an arrow, a sprite on the plate.
    template <class T>
    T& AddView(DepthStep step, T& view) {
        parts[static_cast<int>(step)].emplace_back(view);
        return view;
    }

private:
    std::array<std::vector<Ref<ViewBase>>, DEPTH_STEP_COUNT> parts;
    std::vector<Ref<CommonNGUIButtonBase>> buttons;
};

}  // namespace luminar
