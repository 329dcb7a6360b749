#pragma once

#include <memory>
#include <string>

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

class Texture;
class TextureWidget;

/// One piece of the jigsaw: its part of the picture, cut to shape and bevelled, and a glow of the same shape. The
/// view's own node only moves, so a move never cuts short the piece's appearing.
class PuzzlePiece final : public View<PuzzlePiece> {
public:
    /// `onPress` is told true when the piece is touched and false when it is let go.
    void Init(int pieceIndex, Callback<bool> onPress);
    void SetPieceTex(std::shared_ptr<const Texture> picture);
    /// The glow keeps a depth of its own.
    int SetDepth(int depth) override;
    void SetHitEnable(bool enabled);

    Vec3 home() const;
    /// The end of the names of its sprites, such as "4A".
    std::string ShapeName() const;

    /// Lights the glow and puts it out again, each in `time`.
    MyTween& Blink(float alpha, float time, float delay);
    /// Grows from nothing within a halo.
    Routine Appear(float delay);

    int index = 0;
    Ref<CommonNGUISprite> spEffect;

private:
    Ref<TextureWidget> face;
};

}  // namespace luminar
