#pragma once

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The ring that turns while the game waits for something. It comes and goes at once.
class LoadAnimeObject final : public View<LoadAnimeObject> {
public:
    /// Turns a node clockwise from upright, once a second and without end.
    static void Spin(NodeOf target);

    void Init();
    int SetDepth(int depth) override { return spRing->SetDepth(depth); }
    void Show();
    void Hide();

    int Width() const { return spRing ? spRing->width() : 0; }
    int Height() const { return spRing ? spRing->height() : 0; }

private:
    Ref<CommonNGUISprite> spRing;
};

}  // namespace luminar
