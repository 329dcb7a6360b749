/*
 * Carries one move request at a time from the owner's thread to a search thread and back.
 * SetInitExecute copies the board and stores START_SEARCH, ThreadExecute wakes and runs PlayTurn,
 * and PlayTurn leaves its answer behind DONE. SetState stores with release and `state` loads with
 * acquire, so plain fields written before a state change are visible to the thread that sees it.
 */
#include "engine/AIWorker.h"

#include <mutex>
#include <utility>

#include "base/Log.h"
#include "engine/AI.h"

namespace luminar {

void AIWorker::Init(const Board& gameBoard, std::shared_ptr<AI> player) {
    Interrupt();
    board = &gameBoard;
    ai = std::move(player);
    randomFlg = false;
    except = Board::NOMOVE;
    SetState(State::WAIT);
    thread = std::jthread([this](std::stop_token stop) { ThreadExecute(stop); });
}

void AIWorker::SetInitExecute() {
    if (state() != State::WAIT || !thread.joinable()) return;
    board->Copy(position);
    searchTime = 0;
    calcStartDateTime = std::chrono::steady_clock::now();
    SetState(State::START_SEARCH);
    wakeUp.notify_one();
}

void AIWorker::SetStateWait() {
    if (state() == State::DONE) SetState(State::WAIT);
}

void AIWorker::Interrupt() {
    if (!thread.joinable()) return;
    ai->Cancel();
    thread.request_stop();
    thread.join();
}

void AIWorker::WaitUntilDone() const {
    for (State seen = state(); seen == State::START_SEARCH || seen == State::SEARCHING; seen = state()) {
        currentState.wait(seen);
    }
}

int AIWorker::GetCalcTimeMicroSecond() const {
    using Hundredths = std::chrono::duration<int, std::centi>;
    return std::chrono::duration_cast<Hundredths>(std::chrono::steady_clock::now() - calcStartDateTime).count();
}

void AIWorker::ThreadExecute(std::stop_token stop) {
    std::mutex idle;  // only because a timed wait needs one
    std::unique_lock lock(idle);
    const auto requested = [this] { return state() == State::START_SEARCH; };
    // A request made before the stop is still served, so WaitUntilDone is not left waiting for a
    // DONE that never comes.
    while (!stop.stop_requested() || requested()) {
        // The notification is sent without holding this mutex and can slip in just before the wait
        // begins; the timeout then finds the request.
        if (wakeUp.wait_for(lock, stop, AI_SLEEP_TIME, requested)) PlayTurn();
    }
}

void AIWorker::PlayTurn() {
    SetState(State::SEARCHING);
    try {
        // The flag is cleared before the search runs, so even one that throws uses up the random
        // turn.
        chosenMove = ai->ChooseMove(position, std::exchange(randomFlg, false), randomType, except);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        chosenMove = ai->SearchRandom(position, except);  // a weak move is better than a game that never goes on
    }
    except = Board::NOMOVE;
    searchTime = GetCalcTimeMicroSecond();
    SetState(State::DONE);
}

void AIWorker::SetState(State next) {
    currentState.store(next, std::memory_order_release);
    currentState.notify_all();
}

}  // namespace luminar
