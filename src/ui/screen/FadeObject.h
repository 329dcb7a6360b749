#pragma once

#include <string_view>

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// A screen's dimmer: a veil over all of it, which swallows touches for as long as it can be seen.
class FadeObject final : public View<FadeObject> {
public:
    enum class State { FADE_OFF, FADE_ON, HIT_ONLY };

    /// Behind a dialog.
    static constexpr float DEFAULT_ALPHA = 0.4f;

    static FadeObject& CreateObject(NodeOf parent, bool active = true);

    /// Black and clear, at depth -100.
    void Init(std::string_view atlasName = "UI");
    int SetDepth(int depth) override { return spFade->SetDepth(depth); }
    /// Keeps the alpha, and stops a fade.
    void SetColor(Color color) { spFade->SetColor(color.WithAlpha(spFade->GetAlpha())); }

    void Fade(float alpha, float duration);
    void Dim() { Fade(DEFAULT_ALPHA, FADE_TIME); }
    void Undim() { Fade(0, FADE_TIME); }
    /// Fades away, but goes on swallowing touches until the next `Fade`.
    void SetStateHitOnly(float duration);

    bool isFadeOn() const { return state == State::FADE_ON; }
    bool isFadeOff() const { return state == State::FADE_OFF; }
    bool isStateHitOnly() const { return state == State::HIT_ONLY; }

    Ref<CommonNGUISprite> spFade;

private:
    void Step() override;

    Ref<HitBox> hitBox;
    State state = State::FADE_OFF;
};

}  // namespace luminar
