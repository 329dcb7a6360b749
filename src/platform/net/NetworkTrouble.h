#pragma once

namespace luminar {

/// A poor connection made on purpose, to see how the game copes with one. Each share is the chance, from 0 to 1, that
/// one exchange meets that trouble; several can meet one exchange.
struct NetworkTrouble {
    /// Answers that arrive late, by up to `longestDelay` seconds of the game's time.
    double delayed = 0;
    double longestDelay = 3;
    /// Answers lost on their way back, after the server has acted on the request.
    double lost = 0;
    /// Requests that reach the server twice. The game sees the answer to the first.
    double repeated = 0;

    bool Any() const { return delayed > 0 || lost > 0 || repeated > 0; }
};

}  // namespace luminar
