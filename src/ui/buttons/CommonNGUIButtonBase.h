#pragma once

#include <string_view>
#include <vector>

#include "ui/buttons/TextIndex.h"
#include "ui/sound/SoundTypes.h"
#include "ui/widgets/CommonNGUILabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// What every button has: a background that takes the touches, a glow while it is pressed, a sound and an action.
///
/// A click locks the button, so that a second tap cannot start the action twice. Its owner unlocks it with
/// `SetClickActionEnable` when it waits for input again, or lets it repeat with `SetContinuClick`.
class CommonNGUIButtonBase : public View<CommonNGUIButtonBase> {
public:
    using TextIndex = luminar::TextIndex;

    static constexpr SeType DEFAULT_SE_TYPE = SeType::SELECT_2;

    static CommonNGUIButtonBase& CreateBaseObject(NodeOf parent, bool active = true) {
        return CreateObject(parent, active);
    }
    /// A button that is only a picture of the atlas "Button", such as "help_button".
    static CommonNGUIButtonBase& Create(NodeOf parent, std::string_view spName, Vec3 pos, Action onClick = {});

    virtual void Init();

    /// A button without an action takes no touches.
    virtual void SetClickAction(Action action);
    virtual void SetClickActionEnable(bool enabled);
    void SetContinuClick(bool repeats) { flgContinuClick = repeats; }
    void SetSeType(SeType type) { seType = type; }

    /// The sprites, the label, the glow.
    int SetDepth(int depth) override { return SetDepthAdd(ChainDepth(SetDepthSp(depth), labelText)); }
    int SetDepthSp(int depth) { return ChainDepth(depth, spBg, spAdds); }
    int SetDepthAdd(int depth) { return spEffect->SetDepth(depth); }

    virtual void SetAlpha(float alpha) { SetAlphaAll(alpha, spBg, spAdds, labelText); }
    virtual void Fade(float endAlpha, float time) { FadeAll(endAlpha, time, spBg, spAdds, labelText); }
    /// A grey button still takes clicks.
    virtual void SetGray(bool grayFlg);

    /// Plain text in place of a lettering. Size and place count only the first time.
    virtual void SetText(std::string_view text, int size, float x = 0, float y = 0);
    void SetTextParam(const LabelParam& param);

    /// Fits the touch area to the button.
    virtual void SetColliderSize() { SetColliderSize(spBg->width(), spBg->height()); }
    void SetColliderSize(int width, int height);

    void SetBgImage(std::string_view spName);
    void SetBgAtlas(std::string_view atlasName, std::string_view spName);
    void SetBgPivot(Pivot pivot);
    void SetEffectImage(std::string_view spName) { spEffect->SetImage(spName); }

    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spEffect;
    /// Empty until plain text is set.
    Ref<CommonNGUILabel> labelText;
    SeType seType = DEFAULT_SE_TYPE;

protected:
    static void ShowLettering(CommonNGUISprite& spText, TextIndex text);

    virtual void OnButtonClick();
    /// Another sprite of the button, over the earlier ones.
    CommonNGUISprite& AddSprite(const SpriteParam& param);

    std::vector<Ref<CommonNGUISprite>> spAdds;
    Action onClickAction;
    bool flgContinuClick = false;

private:
    void OnTouchClick();

    /// How far up or down the finger has gone since it pressed.
    float dragged = 0;
};

}  // namespace luminar
