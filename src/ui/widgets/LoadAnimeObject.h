#pragma once

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The ring that turns while the game waits for something. It comes and goes at once; in a dialog it fades with the
/// window around it.
class LoadAnimeObject final : public View<LoadAnimeObject> {
public:
    /// Turns a node clockwise from upright, once a second and without end.
    static void Spin(NodeOf target);

    void Init();
    int SetDepth(int depth) override { return spRing->SetDepth(depth); }
    void Show();
    /// Stops it turning and takes it away: nothing is left to wait for.
    void Hide();
    /// While it turns on. A `Show` brings it back whole.
    void SetAlpha(float alpha);
    void Fade(float alpha, float time);

    /// Where its node stands for the ring to lie in the bottom-right corner of the screen.
    Vec3 CornerPosition() const;
    int Width() const { return spRing ? spRing->width() : 0; }
    int Height() const { return spRing ? spRing->height() : 0; }

private:
    Ref<CommonNGUISprite> spRing;
};

}  // namespace luminar
