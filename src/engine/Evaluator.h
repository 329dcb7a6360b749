#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/AIType.h"
#include "engine/Grid.h"

namespace luminar {

class Board;

/// Scores a position from black's side, in one of two ways: as the sum of learned values of the board's patterns,
/// or by a hand-weighted formula over edges, liberties and mobility. Its tables are filled once and then only
/// read, so one evaluator serves any number of games and threads.
class Evaluator {
public:
    /// The families of patterns that share a table.
    enum class Pattern { LINE_4, LINE_3, LINE_2, DIAG_8, DIAG_7, DIAG_6, DIAG_5, DIAG_4, EDGE_8, CORNER_8, PARITY };

    static constexpr int PATTERN_DISK_VALUE = 1000;
    /// The score once black has no disc left.
    static constexpr int WIPED_OUT = -2147483647;
    static constexpr int POW_3_4 = 81, POW_3_5 = 243, POW_3_6 = 729, POW_3_7 = 2187, POW_3_8 = 6561;
    static constexpr int TABLE_SIZE = POW_3_8;
    static constexpr std::array PATTERN_SIZE{POW_3_8, POW_3_8, POW_3_8, POW_3_8, POW_3_7, POW_3_6,
                                             POW_3_5, POW_3_4, POW_3_8, POW_3_8, 2};
    /// The length of all tables laid end to end.
    static constexpr int NUM_EVAL = 42608;

    /// What one colour has on one edge.
    struct EdgeParam {
        int stableNum = 0;
        int wingNum = 0;
        int mountainNum = 0;
        int setCNum = 0;

        void Add(const EdgeParam& param);
    };

    struct CornerParam {
        int connerNum = 0;
        int setXNum = 0;  ///< X-squares next to an empty corner
    };

    /// One record each for EMPTY, BLACK and WHITE.
    template <class Param>
    struct GridStorage {
        std::array<Param, 3> params{};

        Param& GetParam(GridState state) { return params[static_cast<std::size_t>(state)]; }
        const Param& GetParam(GridState state) const { return params[static_cast<std::size_t>(state)]; }
    };
    using GridEdgeStorage = GridStorage<EdgeParam>;
    using GridCornnerStorage = GridStorage<CornerParam>;
    using GridLibertyStorage = GridStorage<int>;

    /// An evaluator whose tables are all zero.
    explicit Evaluator(AIType aiType);
    /// The evaluator with the game's own tables, which are read on first use.
    static std::shared_ptr<const Evaluator> Shared(AIType aiType);

    /// Both take a whole table and throw on a short one; an empty one changes nothing.
    void SetEval(std::span<const std::int32_t> eval);
    void SetEdgeParam(std::span<const std::uint8_t> edgeParamList);

    /// The board must be of the same AI type, as only then does it keep the totals that these read.
    int GetEvalPattern(const Board& board) const;
    int GetEvalLiberty(const Board& board) const;

    static Pattern FamilyOf(int patternId);
    /// Where a family's table starts among the NUM_EVAL values.
    static int TableStart(Pattern family);

    /// An edge read as a base-3 number, its first square most significant.
    static int GetIndexTop(const Board& board);
    static int GetIndexBottom(const Board& board);
    static int GetIndexLeft(const Board& board);
    static int GetIndexRight(const Board& board);
    static GridCornnerStorage EvalCorner(const Board& board);
    static GridLibertyStorage CountLiberty(const Board& board);

private:
    std::vector<std::int32_t> patternValue;
    std::vector<GridEdgeStorage> edgeTable;
};

}  // namespace luminar
