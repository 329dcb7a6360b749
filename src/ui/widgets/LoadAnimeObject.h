#pragma once

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The ring that turns while the game waits for something. It comes at once, and goes at once or fades out.
class LoadAnimeObject final : public View<LoadAnimeObject> {
public:
    /// Turns a node clockwise from upright, once a second and without end.
    static void Spin(NodeOf target);

    void Init();
    int SetDepth(int depth) override { return spRing->SetDepth(depth); }
    void Show();
    void Hide();
    /// Fades out over `time` while it turns on; a `Show` meanwhile brings it back whole.
    void FadeOut(float time);

    int Width() const { return spRing ? spRing->width() : 0; }
    int Height() const { return spRing ? spRing->height() : 0; }

private:
    Ref<CommonNGUISprite> spRing;
};

}  // namespace luminar
