#pragma once

#include <algorithm>
#include <vector>

#include "engine/Grid.h"
#include "modes/data/PlayStatistics.h"

namespace luminar {

/// One day of the daily challenge: its opponent, its colour rule, the puzzle pieces on its board, and the player's
/// results.
struct DailyData : PlayStatistics {
    enum class SelectColorType { BLACK, WHITE, SELECT, RANDOM };

    struct PieceData {
        int x = 0;
        int y = 0;
        bool flgGet = false;
        /// Won, and not yet shown on the calendar.
        bool flgNew = false;

        int grid() const { return Squares::Grid2Pos(x, y); }
        void GetPiece() { flgGet = flgNew = true; }
    };

    int day = 1;
    /// From 0.
    int ailevel = 0;
    SelectColorType selectColorType = SelectColorType::BLACK;
    std::vector<PieceData> pieceData;

    /// Every piece has been won.
    bool IsCliear() const { return std::ranges::all_of(pieceData, &PieceData::flgGet); }
    int GetPieceNum() const { return static_cast<int>(std::ranges::count_if(pieceData, &PieceData::flgGet)); }
    int GetPieceNewNum() const { return static_cast<int>(std::ranges::count_if(pieceData, &PieceData::flgNew)); }
    void ClearPieceNew() {
        for (PieceData& piece : pieceData) piece.flgNew = false;
    }
};

}  // namespace luminar
