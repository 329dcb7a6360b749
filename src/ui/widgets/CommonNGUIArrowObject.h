#pragma once

#include "ui/sound/SoundTypes.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

enum class ArrowType { LEFT, RIGHT };

/// The arrow beside paged content. It can bob while it is shown, and reports its direction when it is tapped.
class CommonNGUIArrowObject final : public View<CommonNGUIArrowObject> {
public:
    using ArrowType = luminar::ArrowType;

    /// An arrow that rests at `pos` and bobs there once it is shown.
    static CommonNGUIArrowObject& Create(NodeOf parent, ArrowType type, Vec3 pos, Callback<ArrowType> onAction);

    /// Its present place becomes its rest position.
    void Init(ArrowType type, Callback<ArrowType> action);
    void SetSeType(SeType type) { seType = type; }

    /// Lets it bob, from its present place or from `pos`.
    void SetAnimeFlg();
    void SetAnimeFlg(Vec3 pos);
    void StartAnimation();
    void StopAnimation();

    int SetDepthSp(int depth) { return arrowSp->SetDepth(depth); }
    int SetDepthAdd(int depth) { return effectSp->SetDepth(depth); }
    int SetDepth(int depth) override { return SetDepthAdd(SetDepthSp(depth)); }

    void SetAlpha(float alpha) { arrowSp->SetAlpha(alpha); }
    /// Keeps the alpha.
    void SetColor(Color color);
    void SetClickHitEnable(bool enabled);
    MyTween& Fade(float endAlpha, float duration) { return arrowSp->Fade(endAlpha, duration); }

    /// It takes taps once it has faded in.
    void Show(float time = FADE_TIME);
    void Hide(float time = FADE_TIME);

    /// Of each half of the bob.
    float animationTime = 0.6f;
    float animationMoveX = 10;

private:
    void OnClickAction();
    void SwingBack();

    Ref<CommonNGUISprite> arrowSp;
    Ref<CommonNGUISprite> effectSp;
    ArrowType arrowType = ArrowType::LEFT;
    Callback<ArrowType> onAction;
    SeType seType = SeType::SELECT_TAB;
    bool animationFlg = false;
    Vec3 animeStartPos{0, 0, 0};
};

}  // namespace luminar
