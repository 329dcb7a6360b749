/*
 * Draws one piece by cutting its part of the picture to a shape from a sheet. Init builds a scaled
 * child node with the hit box, the touch listener, the face and a light of the same shape. The
 * face's uv picks the shape, while the material's offset and scale pick the part of the picture,
 * whose texture comes later through SetPieceTex. The board moves and stacks the piece; Blink and
 * Appear animate its light and its arrival.
 */
#include "collection/puzzle/PuzzlePiece.h"

#include "base/Numbers.h"
#include "collection/puzzle/PuzzleLayout.h"
#include "core/util/ReversiUtil.h"
#include "platform/input/HitBox.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/TouchListener.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

using namespace PuzzleLayout;

namespace {

/// The side of a shape's square, tabs included, and of the cell in its middle.
constexpr int TEX_SIZE_OUT = 160;
constexpr int TEX_SIZE_IN = 88;
// About 1.82: the tabs reach into the neighbouring cells, so a piece needs that much more of the
// picture than its own cell.
constexpr float TEX_UV_ADJUST = float{TEX_SIZE_OUT} / TEX_SIZE_IN;
/// One cell of the picture.
constexpr float UV_OFFSET = 1.f / SIDE;
/// The material's sheets hold the shapes in their order, this many to a row and a column.
constexpr int SHEET_SIDE = 4;
constexpr char TARGET_TEXTURE[] = "_TargetTex";
constexpr Vec3 HIT_SIZE{124, 124, 0};
constexpr float APPEAR_TIME = 0.5f;

/// The halo of a new piece is another shape's, turned, where that fits.
struct Shape {
    // Also ends the names of the outline and light sprites, as in puzzle_mask_1A.
    const char* name;
    const char* halo;
    float haloAngle;
};

/// By `PieceFrame`.
constexpr Shape SHAPES[] = {
    {"1A", "puzzle_add_1A", 0}, {"1B", "puzzle_add_1B", 0},  {"1C", "puzzle_add_1B", 180}, {"1D", "puzzle_add_1A", 180},
    {"2A", "puzzle_add_2A", 0}, {"2B", "puzzle_add_2A", 90}, {"2C", "puzzle_add_2A", -90}, {"2D", "puzzle_add_2A", 180},
    {"3A", "puzzle_add_3A", 0}, {"3B", "puzzle_add_3A", 90}, {"3C", "puzzle_add_3A", -90}, {"3D", "puzzle_add_3A", 180},
    {"4A", "puzzle_add_4A", 0}, {"4B", "puzzle_add_4B", 0},
};

/// The middle of the nth square of a grid that fills a texture, counted from the top left.
Vec2 SquareCentre(int n, int side) {
    // Texture coordinates grow upwards, so rows are counted from the far end. Square 0 of 8 by 8
    // gives (0.0625, 0.9375), and square 5 of 4 by 4 gives (0.375, 0.625).
    return Vec2(n % side + 0.5f, side - n / side - 0.5f) / static_cast<float>(side);
}

}  // namespace

void PuzzlePiece::Init(int pieceIndex, Callback<bool> onPress) {
    index = pieceIndex;
    Node& cut = node().CreateChild("Piece_" + std::to_string(Column(index)) + "_" + std::to_string(Row(index)));
    // Brings the cell of 88 to 60.28, which is exactly the spacing of the homes. The hit box
    // shrinks with it, from 124 to about 85.
    cut.SetScale(SCALE);
    cut.Add<HitBox>(HIT_SIZE);
    TouchListener::Of(cut).onPress = std::move(onPress);

    // The window is about 0.227 of the picture wide. For piece 0 it runs from -0.051 to 0.176, so
    // it reaches past the picture's edge on the outer sides.
    const Rect shown = Rect::Around(SquareCentre(index, SIDE), Vec2(UV_OFFSET * TEX_UV_ADJUST));
    face = cut.Add<TextureWidget>();
    face->SetSize(TEX_SIZE_OUT, TEX_SIZE_OUT);
    // The enum's value is the shape's place on the sheet, so the order of PieceFrame, the sheets
    // and SHAPES must agree.
    face->uv = Rect::Around(SquareCentre(ToInt(GetPiecFrame(index)), SHEET_SIDE), Vec2(1.f / SHEET_SIDE));
    face->material = *ReversiUtil::LoadResourceMaterial("puzzle_piece");
    face->material->SetTextureOffset(TARGET_TEXTURE, shown.min);
    face->material->SetTextureScale(TARGET_TEXTURE, shown.Size());
    face->texture = face->material->GetTexture(Material::MAIN_TEXTURE).texture;

    spEffect = CommonNGUISprite::Create(cut, {.atlas = "PieceMask", .name = "puzzle_mask_" + ShapeName(), .alpha = 0});
}

void PuzzlePiece::SetPieceTex(std::shared_ptr<const Texture> picture) {
    face->material->SetTexture(TARGET_TEXTURE, std::move(picture));
}

int PuzzlePiece::SetDepth(int depth) {
    face->depth = depth;
    // Takes one depth for the face alone. The board sets the light's depth separately, above all
    // the pieces.
    return depth + 1;
}

void PuzzlePiece::SetHitEnable(bool enabled) {
    ReversiUtil::SetHitEnable(face->node(), enabled);
}

Vec3 PuzzlePiece::home() const {
    return CalcPos(index);
}

std::string PuzzlePiece::ShapeName() const {
    return SHAPES[ToInt(GetPiecFrame(index))].name;
}

MyTween& PuzzlePiece::Blink(float alpha, float time, float delay) {
    // A blink cut short may have left some light. The tween goes out and back, so starting from 0
    // also makes it end dark.
    spEffect->SetAlpha(0);
    return MyTween::Restart(spEffect, time, delay, MyTween::Loop::PING_PONG_ONCE).FadeUIWidget(alpha);
}

Routine PuzzlePiece::Appear(float delay) {
    face->node().SetScale(0);
    // Grows to SCALE and not to 1, because the face sits on the node that Init scaled.
    MyTween::Restart(face, APPEAR_TIME, delay).Scale(SCALE).OnStart = [] { PlaySe(SeType::GET_PUZZLE); };

    const Shape& shape = SHAPES[ToInt(GetPiecFrame(index))];
    const Ref<CommonNGUISprite> spHalo = CommonNGUISprite::Create(
        face, {.atlas = "PieceAdd", .name = shape.halo, .scale = 2, .alpha = 0, .depth = face->depth + 1});
    spHalo->node().SetEulerAngles({0, 0, shape.haloAngle});
    const MyTween& pulse =
        MyTween::Add(spHalo, APPEAR_TIME, delay, MyTween::Loop::PING_PONG_ONCE).FadeUIWidget(1, MyTween::EaseSineInOut);
    // The routine ends with the halo's pulse, so whoever waits for it also waits for the glow;
    // only then can the halo be destroyed.
    co_await Until([&] { return !pulse.IsRunning(); });
    spHalo->node().Destroy();
}

}  // namespace luminar
