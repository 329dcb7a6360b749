#pragma once

#include <string>
#include <vector>

#include "ui/buttons/CommonNGUIButton.h"

namespace luminar {

/// A drop-down selector: a button that shows the present choice, and unfolds the others below itself. Whenever it
/// folds, it reports the choice.
class CommonNGUIPopUpList final : public View<CommonNGUIPopUpList> {
public:
    /// Whether the choices are button letterings or plain texts.
    enum class TYPE { SPRITE, LABEL };

    static int GetSelectBgHeight(int cnt);

    void Init(std::vector<TextIndex> texts, Callback<int> action, int index);
    void Init(std::vector<std::string> texts, Callback<int> action, int index);
    int SetDepth(int depth) override { return ChainDepth(depth, spSelectBg, selects, spHighLight, button); }

    int indexSelect() const { return selected; }

private:
    void InitButton(Callback<int> action, int index);
    void AddChoice(ViewBase& choice, Vec2 hitSize);
    void ShowChoiceOnButton();
    void OnClickButton();
    void OnClickSelect(int index);
    void SetSelectView(bool flgAnimation, bool withAction);

    TYPE type = TYPE::SPRITE;
    Ref<CommonNGUIButton> button;
    Ref<CommonNGUISprite> spSelectBg;
    std::vector<Ref<ViewBase>> selects;
    Ref<CommonNGUISprite> spHighLight;
    std::vector<TextIndex> textIndexs;
    std::vector<std::string> labelIndexs;
    int selected = 0;
    bool flgSelectView = false;
    Callback<int> onSelect;
};

}  // namespace luminar
