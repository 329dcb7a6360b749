/*
 * Scores positions with tables that are loaded once for each of the two AI types that have them.
 * The pattern score adds one table entry for each pattern index kept by the board, plus one for
 * parity. The liberty score looks up the four edges, adds corner and liberty terms for both
 * colours, and takes the difference. The tables must be set before an evaluator is shared, since
 * scoring only reads them.
 */
#include "engine/Evaluator.h"

#include <numeric>
#include <stdexcept>

#include "base/Log.h"
#include "engine/Board.h"
#include "engine/DataFile.h"
#include "engine/EvalResParser.h"

namespace luminar {

using enum GridState;

namespace {

struct WeightParam {
    int mobility, liberty, stable, wing, setX, setC;
};
constexpr WeightParam EVAL_WEIGHT{
    .mobility = 67, .liberty = -13, .stable = 101, .wing = -308, .setX = -449, .setC = -552};

// Four counts for black, then the same four for white.
constexpr std::size_t EDGE_RECORD_BYTES = 8;

/// How many of the board's patterns, in the order of their ids, belong to each family.
constexpr std::array FAMILY_MEMBERS{4, 4, 4, 2, 4, 4, 4, 4, 8, 4};

// Maps a pattern id to its family: ids 0 to 3 give 0, and 12 and 13 give 3. PARITY has no ids, so
// it is not in the list.
constexpr auto FAMILY = [] {
    std::array<int, NUM_PATTERN_ID> families{};
    auto next = families.begin();
    for (int family = 0; family < std::ssize(FAMILY_MEMBERS); ++family) {
        next = std::fill_n(next, FAMILY_MEMBERS[family], family);
    }
    return families;
}();

// Each table starts where the one before it ends: 0, 6561, 13122 and so on up to 42606, where the
// two parity values lie.
constexpr auto TABLE_START = [] {
    std::array<int, Evaluator::PATTERN_SIZE.size()> starts{};
    std::exclusive_scan(Evaluator::PATTERN_SIZE.begin(), Evaluator::PATTERN_SIZE.end(), starts.begin(), 0);
    return starts;
}();
static_assert(TABLE_START.back() + Evaluator::PATTERN_SIZE.back() == Evaluator::NUM_EVAL);

int EdgeIndex(const Board& board, int first, int dir) {
    int index = 0;
    // The state's number is the digit. A 1 on the first square and 0 on the rest give 3^7 = 2187.
    for (int i = 0; i < Board::BOARD_SIZE; ++i) index = 3 * index + static_cast<int>(board.GetDisk(first + i * dir));
    return index;
}

std::shared_ptr<const Evaluator> Load(AIType aiType) {
    auto evaluator = std::make_shared<Evaluator>(aiType);
    if (aiType == AIType::PATTERN) evaluator->SetEval(EvalResParser().data);
    if (aiType == AIType::LIBERTY) evaluator->SetEdgeParam(ReadDataFile("Data/edgeparam"));
    return evaluator;
}

}  // namespace

void Evaluator::EdgeParam::Add(const EdgeParam& param) {
    stableNum += param.stableNum;
    wingNum += param.wingNum;
    mountainNum += param.mountainNum;
    setCNum += param.setCNum;
}

// Only the table that the AI type needs gets its size; the other stays empty and has no entry to
// look up.
Evaluator::Evaluator(AIType aiType)
    : patternValue(aiType == AIType::PATTERN ? NUM_EVAL : 0), edgeTable(aiType == AIType::LIBERTY ? TABLE_SIZE : 0) {}

// Both table-driven evaluators live in static locals, whose initialisation is safe between
// threads. Other types get a new evaluator without tables on each call.
std::shared_ptr<const Evaluator> Evaluator::Shared(AIType aiType) {
    if (aiType == AIType::PATTERN) {
        static const auto pattern = Load(aiType);
        return pattern;
    }
    if (aiType == AIType::LIBERTY) {
        static const auto liberty = Load(aiType);
        return liberty;
    }
    return Load(aiType);
}

void Evaluator::SetEval(std::span<const std::int32_t> eval) {
    if (eval.empty()) return Log::Debug("SetEval eval empty");
    // Values beyond NUM_EVAL are ignored, but a shorter list would leave some family without its
    // entries.
    if (eval.size() < NUM_EVAL) throw std::invalid_argument("the pattern tables are cut short");
    patternValue.assign(eval.begin(), eval.begin() + NUM_EVAL);
}

void Evaluator::SetEdgeParam(std::span<const std::uint8_t> edgeParamList) {
    if (edgeParamList.empty()) return;
    if (edgeParamList.size() < TABLE_SIZE * EDGE_RECORD_BYTES)
        throw std::invalid_argument("the edge table is cut short");
    edgeTable.resize(TABLE_SIZE);
    for (std::size_t index = 0; index < edgeTable.size(); ++index) {
        const auto bytes = edgeParamList.subspan(index * EDGE_RECORD_BYTES);
        // The bytes follow the order of EdgeParam's fields: stable, wing, mountain, C-square. The
        // record for EMPTY is not written.
        edgeTable[index].GetParam(BLACK) = {bytes[0], bytes[1], bytes[2], bytes[3]};
        edgeTable[index].GetParam(WHITE) = {bytes[4], bytes[5], bytes[6], bytes[7]};
    }
}

int Evaluator::GetEvalPattern(const Board& board) const {
    if (board.GetDiskNum(BLACK) == 0) return WIPED_OUT;
    int value = 0;
    // An index outside the tables ends the sum early: the error is logged and the part added so
    // far is returned.
    try {
        for (int id = 0; id < NUM_PATTERN_ID; ++id)
            value += patternValue.at(TABLE_START[FAMILY[id]] + board.GetPattern(id));
        // The parity of the empty squares picks entry 42606 when even and 42607 when odd.
        value += patternValue.at(TableStart(Pattern::PARITY) + (board.GetDiskNum(EMPTY) & 1));
    } catch (const std::out_of_range& error) {
        Log::Error("----------GetEval Exception:{}", error.what());
    }
    return value;
}

int Evaluator::GetEvalLiberty(const Board& board) const {
    if (board.GetDiskNum(BLACK) == 0) return WIPED_OUT;
    const std::array edges{GetIndexTop(board), GetIndexBottom(board), GetIndexLeft(board), GetIndexRight(board)};
    const GridCornnerStorage corners = EvalCorner(board);
    const GridLibertyStorage liberties = CountLiberty(board);

    // Penalties are negative weights, so both colours use the same sum. Three stable discs over
    // the edges with one corner among them count as 3 - 1 = 2, worth 202.
    const auto score = [&](GridState color) {
        EdgeParam edge;
        for (int index : edges) edge.Add(edgeTable.at(index).GetParam(color));
        const CornerParam& corner = corners.GetParam(color);
        const int stableNum = edge.stableNum - corner.connerNum;  // a corner was counted on both its edges
        return EVAL_WEIGHT.stable * stableNum + EVAL_WEIGHT.wing * edge.wingNum + EVAL_WEIGHT.setX * corner.setXNum +
               EVAL_WEIGHT.setC * edge.setCNum + EVAL_WEIGHT.liberty * liberties.GetParam(color);
    };
    // Mobility enters for black alone: five possible moves add 5 * 67 = 335.
    return score(BLACK) - score(WHITE) + EVAL_WEIGHT.mobility * board.CountMovables(BLACK);
}

// The cast holds only while Pattern lists its families in the order of FAMILY_MEMBERS.
Evaluator::Pattern Evaluator::FamilyOf(int patternId) {
    return static_cast<Pattern>(FAMILY.at(patternId));
}

int Evaluator::TableStart(Pattern family) {
    return TABLE_START[static_cast<std::size_t>(family)];
}

int Evaluator::GetIndexTop(const Board& board) {
    return EdgeIndex(board, Board::A1, Board::DIR_RIGHT);
}

int Evaluator::GetIndexBottom(const Board& board) {
    return EdgeIndex(board, Board::A8, Board::DIR_RIGHT);
}

int Evaluator::GetIndexLeft(const Board& board) {
    return EdgeIndex(board, Board::A1, Board::DIR_DOWN);
}

int Evaluator::GetIndexRight(const Board& board) {
    return EdgeIndex(board, Board::H1, Board::DIR_DOWN);
}

Evaluator::GridCornnerStorage Evaluator::EvalCorner(const Board& board) {
    GridCornnerStorage storage;
    for (const auto& [corner, xSquare] : Board::CORNERS) {
        ++storage.GetParam(board.GetDisk(corner)).connerNum;
        // An X-square counts only while its corner is open. What is found empty goes to the EMPTY
        // record, which the score does not read, so no test for a disc is needed.
        if (board.GetDisk(corner) == EMPTY) ++storage.GetParam(board.GetDisk(xSquare)).setXNum;
    }
    return storage;
}

Evaluator::GridLibertyStorage Evaluator::CountLiberty(const Board& board) {
    GridLibertyStorage storage;
    for (int pos : ALL_SQUARES) storage.GetParam(board.GetDisk(pos)) += board.GetLiberty(pos);
    return storage;
}

}  // namespace luminar
