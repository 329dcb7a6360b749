/*
 * Builds the trim that stays over the puzzle. Init places the header and footer from the anchors
 * of the design area and hangs the arrows, title and piece count on the header, so that they
 * follow it. AddBrick, called once for each end, fills what a tall screen leaves open beyond them.
 * SetDepth and SetHitEnable work on the widgets that Init made, so Init has to run first.
 */
#include "collection/puzzle/PuzzleSurround.h"

#include "collection/Captions.h"
#include "core/Constants.h"
#include "core/util/UIMyAnchor.h"
#include "platform/widgets/Canvas.h"

namespace luminar {

namespace {

constexpr SpriteParam SP_HEADER{.atlas = "Collection", .name = "collection_header_base", .pivot = Pivot::TOP};
constexpr SpriteParam SP_FOOTER{.atlas = "Collection", .name = "collection_footer_base", .pivot = Pivot::BOTTOM};
/// How far they reach beyond the design area.
constexpr int HEADER_OVERHANG = 46;
constexpr int FOOTER_OVERHANG = 18;

// Created and given depths in this order, so the brick comes first and the two shades after it.
constexpr SpriteParam SP_EXTRAS[] = {{.name = "brick_tx", .type = SpriteType::TILED},
                                     {.atlas = "UIMulti", .name = "BG_brick_multiply"},
                                     {.atlas = "UIMulti", .name = "BG_red_multiply"}};
constexpr int EXTRA_MARGIN = 100;
constexpr float FOOTER_EXTRA_Y = 15;

// From the top of the header.
constexpr Vec3 ARROW_LEFT_POS{-275, -198, 0};
constexpr Vec3 ARROW_RIGHT_POS{275, -198, 0};
constexpr LabelParam LABEL_TITLE_PARAM{.pos = {0, -196, 0}, .width = 420, .effect = LabelEffect::NONE};
constexpr SpriteParam SP_PIECE_ICON{.name = "game_bar_piece", .pos = {-40, -235, 0}, .scale = 0.5f};
constexpr NumberParam NUMLABEL_PIECE{.pivot = Pivot::RIGHT,
                                     .pos = {6, -235, 0},
                                     .scale = 0.5f,
                                     .color = Constants::COLOR_COMMON_NUM_WHITE,
                                     .spacingX = -2};

}  // namespace

void PuzzleSurround::Init(Callback<ArrowType> onArrow) {
    const int top = UIMyAnchor::GetTopAnchorY();
    const int bottom = UIMyAnchor::GetBottomAnchorY();
    spHeader = CommonNGUISprite::Create(this, SP_HEADER).At({0, top + HEADER_OVERHANG, 0});
    spFooter = CommonNGUISprite::Create(this, SP_FOOTER).At({0, bottom - FOOTER_OVERHANG, 0});
    // A window wider than the design would show the wood at their ends.
    spHeader->SetWidth(Canvas::Width());
    spFooter->SetWidth(Canvas::Width());
    // The brick stands on the header's top edge and grows upwards. On a canvas 1400 high with top
    // at 568, its height is 700 - 568 + 100 = 232, while only 700 - 614 = 86 are open above the
    // header.
    AddBrick(spHeader, Pivot::BOTTOM, 0, Canvas::Height() / 2 - top + EXTRA_MARGIN);
    // The bottom anchor lies below the centre and is negative, hence the plus: -568 gives 232
    // again. The brick starts 15 above the footer's lower edge, so no gap opens between them.
    AddBrick(spFooter, Pivot::TOP, FOOTER_EXTRA_Y, Canvas::Height() / 2 + bottom + EXTRA_MARGIN);

    arrowLeft = CommonNGUIArrowObject::Create(spHeader, ArrowType::LEFT, ARROW_LEFT_POS, onArrow);
    arrowRight = CommonNGUIArrowObject::Create(spHeader, ArrowType::RIGHT, ARROW_RIGHT_POS, onArrow);
    arrowLeft->StartAnimation();
    arrowRight->StartAnimation();

    labelTitle = CommonNGUILabel::Create(spHeader, LABEL_TITLE_PARAM);
    spPieceIcon = CommonNGUISprite::Create(spHeader, SP_PIECE_ICON);
    numlabelPieceNum = CommonNGUINumberLabel::Create(spHeader, NUMLABEL_PIECE);
    numlabelPieceMax = CommonNGUINumberLabel::Create(spHeader, GoalOf(NUMLABEL_PIECE, Constants::PIECE_MAX));
}

void PuzzleSurround::AddBrick(NodeOf parent, Pivot pivot, float y, int height) {
    // Taken by value, as the table is constant and each end needs its own pivot.
    for (SpriteParam param : SP_EXTRAS) {
        param.pivot = pivot;
        spExtras.emplace_back(CommonNGUISprite::Create(parent, param).At({0, y, 0}))
            ->SetImageSize(Canvas::Width(), height);
    }
}

// The order of the arguments is the stacking order, so a new widget must be listed here at its
// place.
int PuzzleSurround::SetDepth(int depth) {
    return ChainDepth(depth, spHeader, spFooter, spPieceIcon, spExtras, arrowLeft, arrowRight, labelTitle,
                      numlabelPieceNum, numlabelPieceMax);
}

void PuzzleSurround::SetHitEnable(bool enabled) {
    arrowLeft->SetClickHitEnable(enabled);
    arrowRight->SetClickHitEnable(enabled);
}

}  // namespace luminar
