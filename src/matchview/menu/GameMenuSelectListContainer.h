#pragma once

#include <string>
#include <vector>

#include "matchview/menu/GameMenuContainer.h"
#include "ui/widgets/CommonNGUIArrowObject.h"

namespace luminar {

/// A menu row whose value is stepped through with two arrows.
class GameMenuSelectListContainer final : public View<GameMenuSelectListContainer, GameMenuContainer> {
public:
    /// Whether the entries are texts or the names of sprites.
    enum class Type { STRING, SP };

    /// Unless it `wraps`, there is no arrow beyond the first and the last entry.
    void Init(std::string_view title, std::string_view subTitle, Callback<int> arrowAction, Type type,
              std::vector<std::string> entries, int firstIndex, bool wraps, HelpAction onClickHelp,
              HelpIndex helpIndex);

    int index() const { return selected; }
    void SetArrowSeType(SeType seType);
    void SetClickActionEnable(bool enabled) override;
    /// Starts the arrows' bobbing anew, so that all rows bob in step.
    void Refresh() override;

private:
    void FadeControl(float endAlpha, float time) override;
    void OnClickArrow(ArrowType arrowType);
    void SetIndex(int newIndex);
    void ShowEntry();
    bool CanStep(ArrowType arrowType) const;

    Ref<CommonNGUISprite> spSelectBg;
    /// Empty in a row of sprites.
    Ref<CommonNGUILabel> labelSelect;
    Ref<CommonNGUIArrowObject> arrowLeft;
    Ref<CommonNGUIArrowObject> arrowRight;
    std::vector<std::string> listSelect;
    Callback<int> onClickArrow;
    int selected = 0;
    bool loopFlg = true;
    bool clickable = true;
};

}  // namespace luminar
