/*
 * Keeps a map from squares to the day's puzzle pieces and decides who gets each one.
 * CreatePieceObj has to fill it before Restore replays a resumed game's moves or OnMove follows
 * new ones, and both hand pieces over through Take. Settle then deals with the pieces nobody took.
 */
#include "match/play/DailyPieces.h"

#include "base/Log.h"
#include "match/screen/MatchScreen.h"
#include "matchview/bars/GameBottomObject.h"
#include "matchview/bars/GameTopObject.h"
#include "matchview/board/GameBoardObject.h"
#include "matchview/board/GameBoardPieceObject.h"
#include "modes/data/DailyData.h"

namespace luminar {

int DailyPieces::CreatePieceObj(const DailyData& day) {
    // A retry lays the pieces anew, so the old ones and those collected on the bars go first.
    for (const auto& [grid, piece] : dicPiece) piece->Destroy();
    dicPiece.Clear();
    offerRetire = false;
    screen.objTop->DestroyPiece();
    screen.objBottom->DestroyPiece();

    int index = 0;
    for (const DailyData::PieceData& data : day.pieceData) {
        auto& piece = GameBoardPieceObject::CreateHidden(screen.boardObj);
        piece.SetInfo(index++, data.x, data.y);
        piece.Show();
        // On a cleared day every piece is marked as cleared, whether or not it was got before.
        if (day.IsCliear()) {
            piece.SetClear();
        } else if (data.flgGet) {
            piece.SetHas();
        }
        dicPiece.Set(data.grid(), piece);
    }
    return day.GetPieceNum();
}

/// A piece is the taker's however often its disc has been turned since, so the moves tell and the position does not.
void DailyPieces::Restore() {
    for (int turn = 0; turn < match.board->turns; ++turn) {
        const auto piece = dicPiece.ValueOr(match.board->GetHistory(turn));
        if (piece) Take(piece, turn % 2 == 0 ? GridState::BLACK : GridState::WHITE, false);
    }
}

void DailyPieces::OnMove(int grid, GridState mover) {
    const auto piece = dicPiece.ValueOr(grid);
    if (!piece) return;
    Take(piece, mover, true);
    // Only the loss of a piece not yet owned can use up the last chance, so other moves skip the
    // count.
    if (!piece->flgLost || piece->flgHas) return;
    // Once nothing is left to take and nothing new has been taken, the game can win no piece any more.
    const auto count = [this](auto test) {
        return std::ranges::count_if(dicPiece, [&](const auto& entry) { return test(*entry.second); });
    };
    const auto leftNum = count([](const GameBoardPieceObject& other) { return !other.flgLost && !other.flgHas; });
    const auto getNum = count([](const GameBoardPieceObject& other) { return other.flgGet && !other.flgHas; });
    Log::Debug("leftNum:{} getNum:{}", leftNum, getNum);
    // With three pieces, one owned and two lost, both counts are 0 and the offer is made. Had the
    // player taken one of the two, getNum would be 1 and the game still worth finishing.
    offerRetire = leftNum == 0 && getNum == 0;
}

void DailyPieces::Take(GameBoardPieceObject& piece, GridState taker, bool animeFlg) {
    if (taker == match.MyColor()) {
        piece.GetAnime(animeFlg, true);
    } else {
        piece.LostAnime(animeFlg);
    }
    // The taker's bar counts the piece during Restore as well, only without the animation.
    screen.BarOf(taker).AddPiece();
}

DailyPieces::Settlement DailyPieces::Settle(bool playerWon) {
    Settlement settlement;
    for (const auto& [grid, piece] : dicPiece) {
        // A day that is cleared yields its pieces again.
        const bool atStake = piece->flgClear || !piece->flgHas;
        if (!piece->flgGet && !piece->flgLost) {
            if (playerWon && atStake) piece->GetAnime(true, false);
            if (!playerWon && !piece->flgHas) piece->LostAnime(true);
        }
        if (piece->flgGet && atStake) settlement.won.push_back(piece->index);
        settlement.owned.push_back(piece->flgHas || (playerWon && piece->flgGet));
    }
    return settlement;
}

}  // namespace luminar
