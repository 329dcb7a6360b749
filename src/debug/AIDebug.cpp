/*
 * Plays computer levels against each other as a routine that starts when the component is created.
 * For each pairing the routine plays its games to the end, adds a tally to the results and lets a
 * frame pass. The tallies stay in memory until `output` is called, which turns them into CSV and
 * writes the file; the routine itself does not save them.
 */
#include "debug/AIDebug.h"

#include "base/Log.h"
#include "debug/Stopwatch.h"
#include "engine/AI.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/scene/Node.h"

namespace luminar {
namespace {

// Both lists hold indices into `AI::AI_LABEL_TABLE`. Each entry here meets each entry of the
// second list, so one value in each makes a single pairing.
constexpr int FIRST_LEVELS[] = {94};
constexpr int SECOND_LEVELS[] = {89};
constexpr int GAMES_PER_PAIRING = 1;
// Ends the loop should a game not report its end; the result is then taken from the discs on the
// board.
constexpr int MAX_PLIES = 100;

class Contestant final {
public:
    explicit Contestant(int levelIndex)
        : level(AI::AI_LABEL_TABLE.at(levelIndex)), ai(AI::ForLevel(level, Application::random().NextBits())) {}

    int ChooseMove(const Board& board) {
        // A random turn skips the search and yields `NOMOVE`, so it takes the same fallback as a
        // search without a result. This relies on `NOMOVE` being negative.
        const int move = level.IsRandomTurn(board.turns, Application::random()) ? Board::NOMOVE : ai->Search(board);
        return move < 0 ? ai->SearchRandom(board) : move;
    }

private:
    // Must be declared before `ai`: members are initialised in this order, and `ai` is built from
    // `level`.
    const LevelData& level;
    std::unique_ptr<AI> ai;
};

}  // namespace

AIDebug& AIDebug::CreateObject(NodeOf parent) {
    auto& harness = parent->CreateChildWith<AIDebug>("AIDebug");
    harness.Init();
    return harness;
}

void AIDebug::Init() {
    battle = Run(testBattle(GAMES_PER_PAIRING));
}

Routine AIDebug::testBattle(int number) {
    const Stopwatch stopwatch;
    resultList.clear();
    for (const int level_1 : FIRST_LEVELS) {
        for (const int level_2 : SECOND_LEVELS) {
            Log::Info("--- Lv{} vs Lv{} : {}", level_1, level_2, getTimeString());
            Tally tally{level_1, level_2};
            for (int game = 0; game < number; ++game) {
                const int result = startBattle(level_1, level_2);
                ++(result == 1 ? tally.wins_1 : result == 2 ? tally.wins_2 : tally.draws);
            }
            resultList.push_back(tally);
            co_await NextFrame();
        }
    }
    testBattleTime = stopwatch.ElapsedSeconds();
    Log::Info("TestBattleTime = {} s", testBattleTime);
    co_await NextFrame();
}

int AIDebug::startBattle(int level_1, int level_2) {
    Contestant black(level_1);
    Contestant white(level_2);
    Board board;
    board.InitBoardData(true);

    int plies = 0;
    for (; plies < MAX_PLIES; ++plies) {
        board.Movable((board.currentColor == GridState::BLACK ? black : white).ChooseMove(board));
        // The end is checked before the pass, so a pass is made just in a game that goes on.
        // Leaving here skips the increment: a game of 60 moves is logged with 59.
        if (board.IsGameEnd()) break;
        if (!board.CanPlay()) board.Pass();
    }

    const int lead = board.GetLead(GridState::BLACK);
    const int result = lead > 0 ? 1 : lead < 0 ? 2 : 0;
    Log::Info("result[{}][{}][{}]={}", plies, board.GetDiskNum(GridState::BLACK), board.GetDiskNum(GridState::WHITE),
              result);
    return result;
}

std::string AIDebug::ToCsv() const {
    std::string text;
    for (const Tally& tally : resultList)
        text += fmt::format("{},{},{},{},{}\n", tally.level_1, tally.level_2, tally.wins_1, tally.wins_2, tally.draws);
    return text;
}

Status AIDebug::output() const {
    return saveTextFile(Application::DataFolder(), "Log_" + getTimeString() + ".csv", ToCsv());
}

std::string AIDebug::getTimeString() {
    // The time stops at minutes, so two outputs within the same minute share one file name.
    return Clock::Now().ToString("yyyyMMddHHmm");
}

Status AIDebug::saveTextFile(const Path& path, std::string_view fileName, std::string_view data) {
    return WriteFileAtomically(path / fileName, AsBytes(data));
}

}  // namespace luminar
