/*
 * Lays out, stacks and drags the pieces of one picture. Places, depths and hit boxes are worked
 * out from the shared record, mostly through LoosePieces. A press goes to Lift, Step then moves
 * the held piece, and the release goes to Drop, which sends it back within reach or snaps it home
 * and calls onFit. The owner must record the piece in that call, or the next restack would treat
 * it as loose.
 */
#include "collection/puzzle/PuzzleBoard.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "collection/CollectionArt.h"
#include "collection/data/CollectionData.h"
#include "collection/puzzle/PuzzleLayout.h"
#include "core/Constants.h"
#include "platform/Application.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"

namespace luminar {

namespace {

constexpr Vec3 TEX_ART_POS{1, -1, 0};
// Slightly more than the eight cells of 60.28, about 482, that the pieces cover.
constexpr int TEX_ART_SIZE = 484;
constexpr SpriteParam SP_TEX_ART_EFFECT{.atlas = "UIAdd",
                                        .name = "jigsaw_complete_add",
                                        .type = SpriteType::SLICED,
                                        .width = 554,
                                        .height = 554,
                                        .alpha = 0};
constexpr float PIECE_BEBEL_ALPHA = 0.5f;

/// The bands of depths, from the bottom: pieces not owned, placed ones, and loose ones, which take a fresh depth each
/// time one is lifted.
constexpr int PIECE_RESERV_DONT_HAS_DEPTH = Constants::PIECE_MAX;
constexpr int PIECE_RESERV_FIX_DEPTH = Constants::PIECE_MAX;
constexpr int PIECE_RESERV_FLEX_DEPTH = 1000;
// With 64 pieces, those not owned lie at 0 to 63 above the base, placed ones at 64 to 127 and
// loose ones from 128 up. The whole picture starts at 1128.
constexpr int PIECE_FLEX_DEPTH = PIECE_RESERV_DONT_HAS_DEPTH + PIECE_RESERV_FIX_DEPTH;

constexpr float SNAP_TIME = 0.25f;
constexpr float RETURN_TIME = 0.1f;

}  // namespace

void PuzzleBoard::Init(Callback<int> fitAction) {
    onFit = std::move(fitAction);
    objPieceRoot = node().CreateChild("objPieceRoot");
    objBebelRoot = node().CreateChild("objBebelRoot");
    for (int index = 0; index < Constants::PIECE_MAX; ++index) {
        PuzzlePiece& piece =
            PuzzlePiece::CreateHidden(objPieceRoot, index, Bind(this, &PuzzleBoard::OnPressPiece, index));
        pieces.emplace_back(piece);
        bebels.emplace_back(CommonNGUISprite::Create(objBebelRoot, {.atlas = "PieceBebel",
                                                                    .name = "puzzle_bebel_" + piece.ShapeName(),
                                                                    .pos = piece.home(),
                                                                    .scale = PuzzleLayout::SCALE,
                                                                    .alpha = PIECE_BEBEL_ALPHA}));
    }
    texArt = CollectionArt::Create(this, TEX_ART_SIZE).At(TEX_ART_POS);
    // Every piece shows its own part of this one texture, so a new texture has to be handed to all
    // of them.
    texArt->onChange = Bind(this, [this] {
        for (const auto& piece : pieces) piece->SetPieceTex(texArt->texture());
    });
    spTexArtEffect = CommonNGUISprite::Create(this, SP_TEX_ART_EFFECT);
}

int PuzzleBoard::SetDepth(int depth) {
    // Must be set before SetPieceDepth, which counts every band from it.
    depthPieceBase = ChainDepth(depth, bebels);
    SetPieceDepth();
    // Skips the full width of the bands, however few pieces are loose, so a later restack never
    // reaches what lies above. The pieces' lights come over the whole picture, and the flash over
    // everything.
    depth = texArt->SetDepth(depthPieceBase + PIECE_FLEX_DEPTH + PIECE_RESERV_FLEX_DEPTH);
    for (const auto& piece : pieces) depth = piece->spEffect->SetDepth(depth);
    return spTexArtEffect->SetDepth(depth);
}

void PuzzleBoard::SetPieceDepth() {
    for (const auto& piece : pieces) {
        const bool placed = collectionData && Holds(collectionData->fixPieceIndexs, piece->index);
        // Loose pieces get a depth here too, which the chain below replaces.
        piece->SetDepth(placed ? PlacedDepth(*piece) : depthPieceBase + piece->index);
    }
    Pieces loose = LoosePieces();
    Application::random().Shuffle(loose);
    // Moves the new pieces to the end, which is the top, and keeps the shuffled order otherwise:
    // 9, 4, 7 with 4 new becomes 9, 7, 4. Without a picture the list is empty, and the record is
    // not read.
    std::ranges::stable_partition(
        loose, [&](const auto& piece) { return !Holds(collectionData->newPieceIndexs, piece->index); });
    ChainDepth(depthPieceBase + PIECE_FLEX_DEPTH, loose);
    depthFlexIndex = Count(loose);
}

void PuzzleBoard::SetPicture(std::shared_ptr<const CollectionData> picture) {
    collectionData = std::move(picture);
    texArt->SetPicture(collectionData->collectionId);
    ShowWholePicture(collectionData->IsAllFix());
    SetViewPosPiece();
    SetPieceDepth();
}

void PuzzleBoard::SetViewPosPiece() {
    for (const auto& piece : pieces) {
        // A tween still running would pull the piece away from the place it is given here.
        MyTween::Clear(piece);
        piece->SetActive(Holds(collectionData->hasPieseIndexs, piece->index));
        piece->SetPosition(piece->home());
    }
    // Everything was sent home above, so the placed pieces are already right and only the loose
    // ones move.
    for (const auto& piece : LoosePieces()) piece->SetPosition(PuzzleLayout::ScatterPos());
}

void PuzzleBoard::ShowWholePicture(bool whole) {
    texArt->SetVisible(whole);
    objBebelRoot->SetActive(!whole);
}

int PuzzleBoard::PlacedDepth(const PuzzlePiece& piece) const {
    return depthPieceBase + PIECE_RESERV_DONT_HAS_DEPTH + piece.index;
}

PuzzleBoard::Pieces PuzzleBoard::LoosePieces() const {
    Pieces loose;
    // SetDepth and SetHitEnable are both called before the first picture arrives.
    if (!collectionData) return loose;
    for (const auto& piece : pieces) {
        if (Holds(collectionData->hasPieseIndexs, piece->index) && !Holds(collectionData->fixPieceIndexs, piece->index))
            loose.push_back(piece);
    }
    return loose;
}

void PuzzleBoard::SetHitEnable(bool enabled) {
    // Switching all off first takes the touch from pieces placed since the last call.
    for (const auto& piece : pieces) piece->SetHitEnable(false);
    for (const auto& piece : LoosePieces()) piece->SetHitEnable(enabled);
}

void PuzzleBoard::Step() {
    if (!dragPiece) return;
    const Vec2 finger = Canvas::FromScreen(Input::PointerPosition());
    dragPiece->SetPosition(PuzzleLayout::FollowFinger(dragPiece->position(), finger));
}

void PuzzleBoard::OnPressPiece(int index, bool pressed) {
    if (pressed) return Lift(pieces[index]);
    // Empties dragPiece before Drop runs, so that Step no longer moves a piece that is being
    // tweened.
    if (dragPiece) Drop(std::exchange(dragPiece, {}));
}

void PuzzleBoard::Lift(PuzzlePiece& piece) {
    // Each lift uses up one depth. With 40 loose pieces the count goes from 40 to 999 in 959
    // lifts; the next one restacks them and starts from 40 again.
    if (depthFlexIndex + 1 >= PIECE_RESERV_FLEX_DEPTH) SetPieceDepth();
    piece.SetDepth(depthPieceBase + PIECE_FLEX_DEPTH + depthFlexIndex++);
    // Stops a piece that is still gliding back from an earlier drop.
    MyTween::Clear(piece);
    dragPiece = piece;
}

void PuzzleBoard::Drop(PuzzlePiece& piece) {
    if (!PuzzleLayout::Fits(piece.index, piece.position())) {
        MyTween::Add(piece, RETURN_TIME).Move(PuzzleLayout::KeepInReach(piece.position()));
        return;
    }
    // Lowered at once, so it slides home beneath the loose pieces. SetPieceDepth would not do
    // here: the record does not hold the piece yet, and the others would be reshuffled.
    piece.SetDepth(PlacedDepth(piece));
    MyTween::Add(piece, SNAP_TIME).Move(piece.home());
    onFit(piece.index);
}

}  // namespace luminar
