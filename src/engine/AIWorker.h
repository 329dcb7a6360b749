#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <thread>

#include "engine/AIType.h"
#include "engine/Board.h"

namespace luminar {

class AI;

/// Runs the computer's searches on a thread of its own, so that the screen keeps moving. Its owner asks with
/// SetInitExecute, looks at `state` each frame until it is DONE, takes `move` and calls SetStateWait.
///
/// `state` is the only handshake: the other fields belong to the worker from START_SEARCH until DONE, and to the
/// owner the rest of the time.
class AIWorker {
public:
    enum class State { WAIT, START_SEARCH, SEARCHING, DONE };

    /// The longest that the idle thread can overlook a request.
    static constexpr std::chrono::milliseconds AI_SLEEP_TIME{100};

    bool randomFlg = false;  ///< makes the next turn a random one
    RandomType randomType = RandomType::NONE;
    int except = Board::NOMOVE;  ///< a square that the next table move must avoid

    AIWorker() = default;
    AIWorker(const AIWorker&) = delete;
    AIWorker& operator=(const AIWorker&) = delete;
    ~AIWorker() { Interrupt(); }

    /// Gives up any earlier game and takes on this one. The board is read in SetInitExecute and at no other time.
    void Init(const Board& gameBoard, std::shared_ptr<AI> player);
    /// Asks for a move on the board as it stands. Does nothing unless the state is WAIT.
    void SetInitExecute();
    /// Acknowledges DONE.
    void SetStateWait();
    /// Cancels the AI and waits for the thread to end. A search cut short ends in DONE with NOMOVE.
    void Interrupt();
    /// Blocks until a requested move is there, for runs that must repeat frame by frame.
    void WaitUntilDone() const;

    State state() const { return currentState.load(std::memory_order_acquire); }
    int move() const { return chosenMove; }
    /// How long the last search took, in hundredths of a second.
    int calcTime() const { return searchTime; }
    /// Hundredths of a second since the last request.
    int GetCalcTimeMicroSecond() const;
    int GetCalcTimeSecond() const { return GetCalcTimeMicroSecond() * 1000; }

private:
    void ThreadExecute(std::stop_token stop);
    void PlayTurn();
    void SetState(State next);

    const Board* board = nullptr;
    Board position;
    std::shared_ptr<AI> ai;
    std::atomic<State> currentState = State::WAIT;
    int chosenMove = Board::NOMOVE;
    int searchTime = 0;
    std::chrono::steady_clock::time_point calcStartDateTime = std::chrono::steady_clock::now();
    std::condition_variable_any wakeUp;
    std::jthread thread;
};

}  // namespace luminar
