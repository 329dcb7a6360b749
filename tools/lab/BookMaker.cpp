#include "tools/lab/BookMaker.h"

#include <algorithm>

#include "engine/AI.h"
#include "engine/BookManager.h"
#include "engine/Evaluator.h"
#include "tools/lab/Games.h"

namespace luminar::lab {

namespace {

using Line = std::vector<int>;

/// How many moves are followed from a position, and how far behind the best one they may be.
struct Breadth {
    std::size_t moves;
    int margin;
};
constexpr Breadth OWN{2, Evaluator::PATTERN_DISK_VALUE};
constexpr Breadth OPPONENT{4, 4 * Evaluator::PATTERN_DISK_VALUE};
/// The book stays silent where even the best move leaves its side this far behind.
constexpr int LOSING = -4 * Evaluator::PATTERN_DISK_VALUE;
/// The opponent's moves only need to be plausible, which a shallower search can tell.
constexpr int OPPONENT_DEPTH_SAVING = 4;

struct Candidate {
    int value;
    Line line;

    auto operator<=>(const Candidate&) const = default;
};

/// The line continued by each legal move, best first.
std::vector<Candidate> Rank(const Line& line, int depth) {
    AI ai(AIType::PATTERN, Evaluator::Shared(AIType::PATTERN), nullptr, nullptr, {}, 0);
    ai.depthMid = depth - 1;
    std::vector<Candidate> candidates;
    for (int move : Position(line).GetCanMovableList()) {
        Line longer = line;
        longer.push_back(move);
        ai.Search(Position(longer));
        candidates.push_back({-ai.GetSearchValue(), longer});
    }
    std::ranges::sort(candidates, std::greater());
    return candidates;
}

std::vector<Line> Continuations(const Line& line, bool ownTurn, int depth) {
    const Breadth breadth = ownTurn ? OWN : OPPONENT;
    const std::vector<Candidate> candidates = Rank(line, ownTurn ? depth : std::max(2, depth - OPPONENT_DEPTH_SAVING));
    std::vector<Line> lines;
    for (const auto& [value, longer] : candidates) {
        const bool good = lines.size() < breadth.moves && value >= candidates.front().value - breadth.margin;
        if (ownTurn ? good && value > LOSING : good || BookManager::Named().IsBook(Position(longer)))
            lines.push_back(longer);
    }
    return lines;
}

void Append(Bytes& book, const Line& line) {
    for (int pos : line) book.push_back((Board::Pos2GridX(pos) + 1) << 4 | (Board::Pos2GridY(pos) + 1));
    book.push_back(0);
}

}  // namespace

Bytes BookMaker::Make(GridState side) const {
    const int ownParity = side == GridState::BLACK ? 0 : 1;
    const int lastOwnTurn = BookManager::BOOK_LENGTH - 2 + ownParity;
    Bytes book;
    std::vector<Line> lines{{Board::F5}};
    for (int turn = 1; turn <= lastOwnTurn; ++turn) {
        std::vector<std::vector<Line>> branches(lines.size());
        Random unused(0);
        RunJobs(static_cast<int>(lines.size()), threads, unused, [&](int index, Random&) {
            branches[index] = Continuations(lines[index], turn % 2 == ownParity, depth);
        });

        std::vector<Line> longer;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            if (branches[index].empty()) Append(book, lines[index]);
            longer.insert(longer.end(), branches[index].begin(), branches[index].end());
        }
        lines = std::move(longer);
    }
    for (const Line& line : lines) Append(book, line);
    return book;
}

}  // namespace luminar::lab
