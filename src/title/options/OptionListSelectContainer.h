#pragma once

#include <span>

#include "title/options/OptionListBaseContainer.h"
#include "ui/widgets/CommonNGUIArrowObject.h"

namespace luminar {

/// An option with a list of choices, which two arrows step through.
class OptionListSelectContainer final : public View<OptionListSelectContainer, OptionListBaseContainer> {
public:
    /// Whether the choices are texts or the names of sprites.
    enum class Type { STRING, SP };

    struct Choices {
        Type type;
        /// It must outlive the row.
        std::span<const char* const> listSelect;
        /// Whether stepping wraps round. Otherwise the arrow at an end is hidden.
        bool loopFlg;
    };

    void Init(const OptionCaption& caption, Choices rowChoices, int startIndex, Callback<int> onSelect);
    void SetArrowSeType(SeType seType);
    void SetHitEnable(bool enabled) override;
    /// Sets the arrows bobbing afresh, so that those of all rows keep time.
    void Refresh() override;

private:
    void OnClickArrow(ArrowType arrowType);
    void SetIndex();
    bool CanStep(ArrowType arrowType) const;
    int choiceCount() const { return static_cast<int>(choices.listSelect.size()); }

    Choices choices{};
    int index = 0;
    Callback<int> onClickArrow;
    bool hitEnabled = true;
    Ref<CommonNGUISprite> spSelectBg;
    Ref<CommonNGUILabel> labelSelect;
    Ref<CommonNGUIArrowObject> arrowLeft;
    Ref<CommonNGUIArrowObject> arrowRight;
};

}  // namespace luminar
