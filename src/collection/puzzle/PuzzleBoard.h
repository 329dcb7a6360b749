#pragma once

#include <memory>
#include <vector>

#include "collection/puzzle/PuzzlePiece.h"

namespace luminar {

class CollectionArt;
class CollectionData;

/// The 64 pieces over their slots: it lays them out as the picture's record says, stacks them, and lets the loose ones
/// be dragged. It never changes the record; its owner does.
class PuzzleBoard final : public View<PuzzleBoard> {
public:
    using Pieces = std::vector<Ref<PuzzlePiece>>;

    /// `fitAction` is told of a piece that was let go at its home, and is to record it as placed.
    void Init(Callback<int> fitAction);
    int SetDepth(int depth) override;
    void SetPicture(std::shared_ptr<const CollectionData> picture);
    void SetHitEnable(bool enabled);

    /// Owned and not placed, by their numbers.
    Pieces LoosePieces() const;
    /// Stacks the pieces afresh: the placed ones, the loose ones in any order, and the new ones on top.
    void SetPieceDepth();
    /// The seamless picture takes the place of the slots' outlines.
    void ShowWholePicture(bool whole);

    /// By their numbers.
    Pieces pieces;
    Ref<CommonNGUISprite> spTexArtEffect;

private:
    void Step() override;
    void SetViewPosPiece();
    void OnPressPiece(int index, bool pressed);
    void Lift(PuzzlePiece& piece);
    void Drop(PuzzlePiece& piece);
    int PlacedDepth(const PuzzlePiece& piece) const;

    std::shared_ptr<const CollectionData> collectionData;
    Ref<Node> objPieceRoot;
    Ref<Node> objBebelRoot;
    /// The outlines of the slots.
    std::vector<Ref<CommonNGUISprite>> bebels;
    Ref<CollectionArt> texArt;
    Ref<PuzzlePiece> dragPiece;
    Callback<int> onFit;
    int depthPieceBase = 0;
    /// The next free place in the loose pieces' band of depths.
    int depthFlexIndex = 0;
};

}  // namespace luminar
