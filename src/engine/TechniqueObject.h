#pragma once

#include <array>

#include "engine/BookType.h"
#include "engine/Grid.h"
#include "engine/TechniqueType.h"

namespace luminar {

class BinaryReader;
class BinaryWriter;
class Board;

/// Names the moves of one game: by the opening while the game follows a known one, then by the first of a list of
/// techniques that fits. Some techniques answer earlier moves, so it must be shown every move, in order.
class TechniqueObject {
public:
    using TechniqueType = luminar::TechniqueType;

    TechniqueType showTechniqueType = TechniqueType::NONE;  ///< the name of the last move
    BookType showBookType = BookType::NONE;                 ///< the opening of the last move that was named JOUSEKI

    /// Names the move that the side to move is about to play on the legal square `onPos`. Of the board only its list of
    /// good moves changes, worked out again for the side to move.
    void searchTechnique(Board& board, int onPos);

    /// These four concern what is remembered of the earlier moves.
    void ClearData() { memory = {}; }
    void Copy(TechniqueObject& cp) const { cp.memory = memory; }
    void WriteProgressData(BinaryWriter& writer) const;
    void ReadProgressData(BinaryReader& reader);

private:
    struct Move;

    /// A square of 0 is none. The lists go by edge, in the order of EDGES.
    struct Memory {
        std::array<bool, 4> henFlag{};   ///< the edge has been played
        std::array<int, 4> tuketePos{};  ///< the last move was the first on the edge
        int kirikaesiPos = 0;            ///< where the last move can be cut back
        int rendaBlack = 0;              ///< what is left of a two-square hole that black's last move went into
        int rendaWhite = 0;

        int& Renda(GridState color) { return color == GridState::BLACK ? rendaBlack : rendaWhite; }
    };

    // Each gives NONE when none of its techniques fits.
    TechniqueType Name(Move& move);
    TechniqueType NameBySquare(const Move& move, int rendaPos);
    TechniqueType NameEdgeExchange(const Move& move, const Memory& last);
    static TechniqueType NameAgainstGoodMoves(Move& move);
    TechniqueType NameEdgeShape(const Move& move) const;
    TechniqueType NameByShape(const Move& move);
    TechniqueType NameByParity(const Move& move);

    Memory memory;
};

}  // namespace luminar
