#pragma once

#include "match/MatchPart.h"

namespace luminar {

class AIObject;

/// The computer's side of a game. It thinks on another thread; the frame only ever asks whether it has finished.
class ComputerPlayer final : public MatchPart {
public:
    using MatchPart::MatchPart;

    /// Takes on the match's board at the match's level.
    void StartGame();
    /// Gives up the search, and plays no more in this game.
    void Interrupt();

    /// Starts to think about the position, and enters AI_WAIT.
    Routine StartAi();
    /// The frame step of AI_WAIT: enters AI_END when the move is there.
    void Poll();
    int move() const;

private:
    Ref<AIObject> aiObject;
};

}  // namespace luminar
