/*
 * Moves a board through a game by playing and undoing its moves, with passes left out of
 * `moveTurns`. `position` and `played` have to change together, as `played` tells which moves the
 * discs already include.
 */
#include "matchview/replay/Replay.h"

#include <algorithm>

#include "base/Numbers.h"

namespace luminar {

Replay::Replay(const Board& game) : position(game) {
    for (int turn = 0; turn < game.turns; ++turn) {
        if (Board::IsSquare(game.GetHistory(turn))) moveTurns.push_back(turn);
    }
}

Replay Replay::AtEndOf(const Board& game) {
    Replay replay(game);
    replay.played = Count(replay.moveTurns);
    return replay;
}

std::optional<Replay> Replay::FromRecord(std::string_view kifu) {
    Board game;
    if (!game.SetRecordData(kifu)) return std::nullopt;
    return Replay(game);
}

int Replay::LastMove() const {
    return AtStart() ? Board::NOMOVE : position.GetHistory(moveTurns[played - 1]);
}

int Replay::CountDisks(GridState color) const {
    return static_cast<int>(std::ranges::count(position.GetDisk(), color));
}

int Replay::Forward() {
    // `played` is the index of the next move, and `played - 1` that of the last. `at` throws if
    // there is none.
    const int turn = moveTurns.at(played);
    position.FlipFix(MoverAt(turn), position.GetHistory(turn));
    ++played;
    return turn;
}

int Replay::Back() {
    const int turn = moveTurns.at(played - 1);
    position.UnflipFix();
    --played;
    return turn;
}

}  // namespace luminar
