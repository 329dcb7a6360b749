#pragma once

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The puzzle pieces at stake in a daily game: a row of up to three under the plates, which then go to the winner.
class ResultPieces final : public View<ResultPieces> {
public:
    void Init();
    int SetDepth(int depth) override;
    void Clear();

    Routine StartViewPiece(int viewNum);
    /// These three move the pieces of the row.
    void FlyToPlayer();
    void FlyToComputer();
    void Drop();

private:
    struct Slot {
        Ref<Node> objPiece;
        Ref<CommonNGUISprite> spPiece;
        Ref<CommonNGUISprite> spPieceEffect;
    };

    std::vector<Slot> slots;
    int shownNum = 0;
};

}  // namespace luminar
