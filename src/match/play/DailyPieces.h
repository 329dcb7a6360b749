#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "match/MatchPart.h"

namespace luminar {

class GameBoardPieceObject;
struct DailyData;

/// The puzzle pieces that lie on the board of a daily game. Whoever plays on a piece's square takes it. In the other
/// modes there are none, and nothing here has any effect.
class DailyPieces final : public MatchPart {
public:
    struct Settlement {
        /// The places, in the day's list, of the pieces that this game has gained.
        std::vector<int> won;
        /// For each of the day's pieces, 1 when it is owned now.
        std::vector<int> owned;
    };

    using MatchPart::MatchPart;

    /// Lays the day's pieces, and returns how many of them the player owns already.
    int CreatePieceObj(const DailyData& day);
    /// Takes off the pieces whose squares a resumed game has played.
    void Restore();

    /// A disc of that colour was put on the square.
    void OnMove(int grid, GridState mover);
    /// True once, after the computer has taken the last piece that the player could have won.
    bool TakeRetireOffer() { return std::exchange(offerRetire, false); }

    /// The pieces that are still on the board go to the player if he has won.
    Settlement Settle(bool playerWon);

private:
    void Take(GameBoardPieceObject& piece, GridState taker, bool animeFlg);

    OrderedMap<int, Ref<GameBoardPieceObject>> dicPiece;
    bool offerRetire = false;
};

}  // namespace luminar
