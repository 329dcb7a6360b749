/*
 * Hands the match's board to a worker and brings its move back to the frame. StartGame creates the
 * worker once and sets it up for each game; StartAi, Poll and move use it unchecked and so must
 * come later.
 */
#include "match/play/ComputerPlayer.h"

#include "engine/AI.h"
#include "match/play/AIObject.h"
#include "platform/Application.h"
#include "platform/scene/Node.h"

namespace luminar {

void ComputerPlayer::StartGame() {
    if (!aiObject) aiObject = AIObject::CreateObject(this);
    const LevelData& level = AI::AI_LABEL_TABLE.at(match.aiLevelIndex);
    aiObject->Init(*match.board, AI::ForLevel(level, Application::random().NextBits()));
    aiObject->randomType = level.randomType;
}

void ComputerPlayer::Interrupt() {
    if (aiObject) aiObject->Interrupt();
}

Routine ComputerPlayer::StartAi() {
    aiObject->randomFlg =
        AI::AI_LABEL_TABLE[match.aiLevelIndex].IsRandomTurn(match.board->turns, Application::random());
    aiObject->SetInitExecute();
    if (match.proxyWaitTime > 0) co_await Seconds(match.proxyWaitTime);
    host.ChangeState(GameState::AI_WAIT);
}

void ComputerPlayer::Poll() {
    if (aiObject->state() != AIObject::State::DONE) return;
    // Put back to waiting first, so that one finished search reports AI_END once.
    aiObject->SetStateWait();
    host.ChangeState(GameState::AI_END);
}

int ComputerPlayer::move() const {
    return aiObject->move();
}

}  // namespace luminar
