/*
 * Shows a centred row of up to three puzzle pieces, each appearing out of a glow, and then moves
 * the row to one player or lets it fall. StartViewPiece records in shownNum how many pieces are in
 * play, and the three movements go by that number, so they do nothing after Clear until a new row
 * has been shown. In each slot the node carries the position while its sprites carry scale and
 * alpha, which lets a piece fly and shrink at different paces.
 */
#include "results/ResultPieces.h"

#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr int SLOT_NUM = 3;
constexpr Vec3 SP_PIECE_BASE_POS{0, -125, 0};
constexpr Vec3 SP_PIECE_EFFECT_POS{2, -3, 0};
constexpr Vec3 SP_PIECE_MOVE_MY_BASE_POS{-190, -20, 0};
constexpr Vec3 SP_PIECE_MOVE_MY_BEZ_BASE_POS{-150, -125, 0};
constexpr Vec3 SP_PIECE_MOVE_ENEMY_BASE_POS{190, -20, 0};
constexpr Vec3 SP_PIECE_MOVE_ENEMY_BEZ_BASE_POS{150, -125, 0};
constexpr Vec3 ROW_SPACING{65, 0, 0};
constexpr Vec3 LANDING_SPACING{40, 0, 0};
constexpr Vec3 DROP{0, -50, 0};
constexpr float ENLARGED_SCALE = 1.5f;
constexpr float APPEAR_INTERVAL = 0.3f;
constexpr float GLOW_TIME = 0.6f;
constexpr float FLIGHT_TIME = 0.3f;

constexpr SpriteParam SP_PIECE{.name = "game_bar_piece"};
constexpr SpriteParam SP_PIECE_EFFECT{
    .atlas = "UIAdd", .name = "puzzle_add_game", .pos = SP_PIECE_EFFECT_POS, .width = 70, .height = 70};

}  // namespace

void ResultPieces::Init() {
    for (int i = 0; i < SLOT_NUM; ++i) {
        Node& objPiece = node().CreateChild("Piece");
        slots.push_back({objPiece, CommonNGUISprite::Create(objPiece, SP_PIECE),
                         CommonNGUISprite::Create(objPiece, SP_PIECE_EFFECT)});
    }
}

int ResultPieces::SetDepth(int depth) {
    // Every glow over every piece, as a glow is wider than the space between two.
    for (const Slot& slot : slots) depth = ChainDepth(depth, slot.spPiece);
    for (const Slot& slot : slots) depth = ChainDepth(depth, slot.spPieceEffect);
    return depth;
}

// Pieces are left enlarged and transparent, glows at scale 0. The movements later shrink the
// pieces to 1, so they count on this size to start from.
void ResultPieces::Clear() {
    shownNum = 0;
    for (const Slot& slot : slots) {
        MyTween::Clear(slot.objPiece);
        slot.spPiece->Scaled(ENLARGED_SCALE).SetColor(Color::WHITE.WithAlpha(0));
        slot.spPieceEffect->Scaled(0).SetColor(Color::WHITE.WithAlpha(0));
    }
}

Routine ResultPieces::StartViewPiece(int viewNum) {
    // Asking for more than three pieces shows three; there are no further slots to index.
    shownNum = std::min(viewNum, SLOT_NUM);
    if (shownNum == 0) co_return;
    for (int i = 0; i < shownNum; ++i) {
        const Slot& slot = slots[i];
        const float delay = i * APPEAR_INTERVAL;
        // Centres the row on x = 0: three pieces stand at -65, 0 and 65, two at -32.5 and 32.5.
        // The division has to be by a float, or two pieces would be off centre.
        slot.objPiece->SetPosition(SP_PIECE_BASE_POS + ROW_SPACING * (i - (shownNum - 1) / 2.f));
        MyTween::Add(slot.spPieceEffect, GLOW_TIME, delay, MyTween::Loop::PING_PONG_ONCE)
            .FadeUIWidget(0, 1, MyTween::EaseExpoInOut)
            .Scale(1.6f, MyTween::EaseExpoInOut)
            .OnStart = [] { PlaySe(SeType::FIT_PUZZLE); };
        // The piece starts to fade in once its glow has had its `GLOW_TIME` to grow.
        slot.spPiece->Fade(0, 1, 0.4f, delay + GLOW_TIME);
    }
    // Outlasts the last piece: the third is opaque after 0.6 + 0.6 + 0.4 = 1.6 s, and the wait for
    // three is 2.4 s.
    co_await Seconds(shownNum * APPEAR_INTERVAL + 1.5);
}

void ResultPieces::FlyToPlayer() {
    for (int i = 0; i < shownNum; ++i) {
        // Counts from the right end, so the row keeps its order on landing: of three pieces the
        // first lands at x = -270 and the last at -190. `FlyToComputer` counts from the left, for
        // 190 to 270.
        const auto place = static_cast<float>(shownNum - 1 - i);
        MyTween::Add(slots[i].objPiece, FLIGHT_TIME, 0.1f * i)
            .MoveBezier(SP_PIECE_MOVE_MY_BASE_POS - LANDING_SPACING * place,
                        SP_PIECE_MOVE_MY_BEZ_BASE_POS - ROW_SPACING * place, MyTween::EaseCubicOut);
        MyTween::Add(slots[i].spPiece, FLIGHT_TIME, 0.05f * i).Scale(1);
    }
}

void ResultPieces::FlyToComputer() {
    for (int i = 0; i < shownNum; ++i) {
        const auto place = static_cast<float>(i);
        MyTween::Add(slots[i].objPiece, FLIGHT_TIME, 0.05f * i)
            .MoveBezier(SP_PIECE_MOVE_ENEMY_BASE_POS + LANDING_SPACING * place,
                        SP_PIECE_MOVE_ENEMY_BEZ_BASE_POS + ROW_SPACING * place, MyTween::EaseCubicIn);
        MyTween::Add(slots[i].spPiece, FLIGHT_TIME, 0.05f * i).Scale(1);
    }
}

void ResultPieces::Drop() {
    for (int i = 0; i < shownNum; ++i) {
        const Slot& slot = slots[i];
        // The target is relative to where the node is at the call, so `Drop` has to be called
        // while the row is at rest.
        MyTween::Add(slot.objPiece, FLIGHT_TIME).Move(slot.objPiece->position() + DROP, MyTween::EaseLiner);
        slot.spPiece->Fade(0, FLIGHT_TIME).Scale(1);
    }
}

}  // namespace luminar
