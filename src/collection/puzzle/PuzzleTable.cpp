/*
 * Lays out the still background under the pieces. Init creates it from back to front, and each
 * part goes into the one list along which SetDepth hands out depths, so the order of the calls in
 * Init is the order of drawing. Only the date label is also kept by itself, because SetDate
 * changes its text later.
 */
#include "collection/puzzle/PuzzleTable.h"

#include "collection/PictureFrame.h"
#include "platform/widgets/Canvas.h"

namespace luminar {

namespace {

/// The lights and the shade are soft, and drawn small.
constexpr int SOFT_SCALE = 4;
constexpr float FRAME_DISTANCE = 251;

/// The joints of the wood, which run outwards from the frame's corners.
struct Joint {
    Vec3 corner;
    float angle;
};
// A line's pivot is its right end, so unturned it runs to the left of its corner. Turned by -45
// degrees at (-262, 262) it runs up and to the left; its length of 300 covers about 212 on each
// axis, which ends near (-474, 474).
constexpr Joint JOINTS[] = {{{-262, 262, 0}, -45}, {{-262, -262, 0}, 45}, {{262, 262, 0}, -135}, {{262, -262, 0}, 135}};
constexpr SpriteParam SP_BEBEL_LINE{.atlas = "Collection",
                                    .name = "collection_BG_bevel_line_2",
                                    .type = SpriteType::SLICED,
                                    .pivot = Pivot::RIGHT,
                                    .width = 300};
constexpr SpriteParam SP_BEBEL_FRAME{.atlas = "Collection",
                                     .name = "collection_BG_bevel_center",
                                     .type = SpriteType::SLICED,
                                     .width = 540,
                                     .height = 540};

constexpr SpriteParam SP_BG_MULTI{
    .atlas = "CollectionMulti", .name = "collection_BG_mutiply", .type = SpriteType::SLICED, .scale = SOFT_SCALE};
constexpr SpriteParam SP_BG_ADD{
    .atlas = "CollectionAdd", .name = "collection_BG_add", .pos = {0, -20, 0}, .scale = SOFT_SCALE};
constexpr SpriteParam SP_BG_TOP_ADD{
    .atlas = "CollectionAdd", .name = "collection_header_light_add", .pos = {0, 340, 0}, .scale = SOFT_SCALE};
constexpr SpriteParam SP_PIECE_BG{.atlas = "Collection", .name = "piece_bg"};

constexpr Color COLOR_COMPLETION_JP{1, 0.74901f, 0};
constexpr Color COLOR_COMPLETION_EN{1, 0.58823f, 0};
constexpr SpriteParam SP_DATE_FIELD{.atlas = "Collection",
                                    .name = "completion_date_field",
                                    .type = SpriteType::SLICED,
                                    .pos = {0, -315, 0},
                                    .width = 480};
constexpr SpriteParam SP_DATE_TEXT_JP{
    .atlas = "Collection", .name = "text_completion_date_jp", .pos = {-110, -292, 0}, .color = COLOR_COMPLETION_JP};
constexpr SpriteParam SP_DATE_TEXT_EN{
    .atlas = "Collection", .name = "text_completion_date_en", .pos = {-110, -315, 0}, .color = COLOR_COMPLETION_EN};
/// On the date field, after its captions.
constexpr LabelParam LABEL_DATE_PARAM{
    .pivot = Pivot::LEFT, .pos = {10, -315, 0}, .width = 320, .effect = LabelEffect::NONE};

}  // namespace

void PuzzleTable::Init() {
    const Vec2 screen{Canvas::Width(), Canvas::Height()};
    AddSprite({.name = "wood_texture", .type = SpriteType::TILED}).SetImageSize(screen);
    for (const auto& [corner, angle] : JOINTS) {
        CommonNGUISprite& line = AddSprite(SP_BEBEL_LINE).At(corner);
        line.node().SetEulerAngles({0, 0, angle});
        // The lines on the right are turned by 135 degrees either way, past the vertical, which
        // would put their upper edge below; the flip makes up for it.
        if (corner.x > 0) line.SetScale(UPSIDE_DOWN);
    }
    // Comes after the joints: it reaches 270 from the centre, so it covers their inner ends at
    // 262.
    AddSprite(SP_BEBEL_FRAME);
    // The size is set before scaling, so it is the screen's divided by the scale. Rounding up
    // keeps the edges covered: a width of 642 gives 161, drawn as 644.
    AddSprite(SP_BG_MULTI).SetImageSize(glm::ceil(screen / float{SOFT_SCALE}));
    for (const SpriteParam& param :
         {SP_DATE_FIELD, SP_BG_ADD, SP_PIECE_BG, SP_DATE_TEXT_JP, SP_DATE_TEXT_EN, SP_BG_TOP_ADD})
        AddSprite(param);
    labelDate = CommonNGUILabel::Create(this, LABEL_DATE_PARAM);
    parts.emplace_back(*labelDate);
    parts.emplace_back(PictureFrame::Create(this, FRAME_DISTANCE));
}

// Adds the sprite on top of the parts so far. The reference is to the sprite itself and not to the
// list's entry, so it stays good when the list grows.
CommonNGUISprite& PuzzleTable::AddSprite(const SpriteParam& param) {
    CommonNGUISprite& sprite = CommonNGUISprite::Create(this, param);
    parts.emplace_back(sprite);
    return sprite;
}

}  // namespace luminar
