/*
 * Runs the lab's commands: counting moves, answering game records, playing duels, and writing
 * evaluator tables and opening books. Describe ties the command line to the fields of one Options
 * object and gives each command a callback. Parsing fills the fields and then calls the function
 * of the one command that was named. Failures are thrown as exceptions, which main prints before
 * it returns 1.
 */
#include <fmt/core.h>

#include <algorithm>
#include <iostream>
#include <thread>

#include "base/CommandLine.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/AI.h"
#include "tools/lab/BookMaker.h"
#include "tools/lab/Duel.h"
#include "tools/lab/EdgeTable.h"
#include "tools/lab/Games.h"
#include "tools/lab/Training.h"

namespace luminar::lab {
namespace {

constexpr int MAX_DEPTH = 60;

/// Everything that the commands can be told.
struct Options {
    // hardware_concurrency may return 0 if the number is not known, and with 0 threads RunJobs
    // would start no worker and do no job.
    int threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::uint64_t seed = 1;
    // Both perft and compare fill this field, and both move and duel fill level. They can share
    // because one run carries out one command. The zeros are not used as defaults, since these
    // options are required.
    int depth = 0;
    int level = 0;
    int rivalLevel = 0;
    Path folder;
    Duel duel;
    Duel comparison{.games = 400, .openingTurns = 8};
    Training training;
    BookMaker bookMaker;
};

void Save(const Path& path, ByteView content) {
    if (const Status written = WriteFileAtomically(path, content); !written) throw std::runtime_error(written.error());
}

void CountLeaves(Options& options) {
    Board board = Position();
    fmt::print("{}\n", Perft(board, options.depth));
}

Board PositionAfter(const std::string& record) {
    Board game;
    // The whole record is checked before its turns are replayed from the start, so a bad line is
    // reported with its full text. The exception also ends the move command, and later lines are
    // not read.
    if (!game.SetRecordData(record)) throw std::runtime_error("not a legal game: " + record);
    std::vector<int> moves;
    for (int turn = 0; turn < game.turns; ++turn) moves.push_back(game.GetHistory(turn));
    return Position(moves);
}

void AnswerRecords(Options& options) {
    const LevelData& level = AI::AI_LABEL_TABLE[options.level];
    // One player answers all the lines, so it is built once, before the loop.
    const auto ai = AI::ForLevel(level, options.seed);
    for (std::string line; std::getline(std::cin, line);) {
        const Board board = PositionAfter(ToUpper(Trim(line)));
        // A side without a move gets the code for a pass and no search is run. The endl flushes
        // each answer, so a program at the other end of a pipe can wait for it before sending the
        // next line.
        std::cout << Board::MoveCode(board.CanPlay() ? ai->ChooseMove(board, false, level.randomType) : Board::PASS)
                  << std::endl;
    }
}

void Report(Duel duel, const Player& first, const Player& second, const Options& options) {
    // duel is a copy, so the thread count set here does not change the options.
    duel.threads = options.threads;
    const Score score = duel.Play(first, second, Random(options.seed));
    fmt::print("{:.1f}% for the first player; wins, losses and draws:\n{} {} {}\n", score.Percent(), score.wins,
               score.losses, score.draws);
}

void DuelLevels(Options& options) {
    Report(options.duel, {AI::AI_LABEL_TABLE[options.level]}, {AI::AI_LABEL_TABLE[options.rivalLevel]}, options);
}

void CompareEvaluators(Options& options) {
    // The pattern evaluator is the first player, so a result above 50% speaks for it.
    Report(options.comparison, {Player::SearchLevel(AIType::PATTERN, options.depth)},
           {Player::SearchLevel(AIType::LIBERTY, options.depth)}, options);
}

void Train(Options& options) {
    options.training.threads = options.threads;
    // Called for each set of tables that Run keeps, so eval is replaced during the run and holds
    // the latest kept tables even if training is stopped early.
    options.training.Run(Random(options.seed), [&](ByteView tables) { Save(options.folder / "eval", tables); });
}

void MakeEdges(Options& options) {
    Save(options.folder / "edgeparam", MakeEdgeTable());
}

void MakeBooks(Options& options) {
    options.bookMaker.threads = options.threads;
    // This book is written before work on the white one begins, so it remains if the second fails.
    Save(options.folder / "bbook", options.bookMaker.Make(GridState::BLACK));
    Save(options.folder / "wbook", options.bookMaker.Make(GridState::WHITE));
}

void Describe(CLI::App& program, Options& options) {
    const CLI::Range levels(0, AI::NUM_LEVELS - 1), depths(1, MAX_DEPTH), counts(1, 10'000'000);
    const auto command = [&](const char* name, const char* purpose, void (*run)(Options&)) {
        // run is captured by value because it is gone once this lambda returns, long before the
        // callback is called. options is captured by reference, so the callback sees the values
        // that parsing has filled in, and the object must outlive the parse.
        return program.add_subcommand(name, purpose)->callback([&options, run] { run(options); });
    };
    const auto tableCommand = [&](const char* name, const char* purpose, void (*run)(Options&)) {
        CLI::App* added = command(name, purpose, run);
        // The folder has to exist already. Checking it while parsing reports a mistyped name
        // before the long work starts, not when the first file is saved.
        added->add_option("FOLDER", options.folder, "Where to write")->required()->check(CLI::ExistingDirectory);
        return added;
    };

    // This must come before the commands are added, because CLI11 subcommands take over these
    // settings from their parent when they are created. With fallthrough, --seed and --threads may
    // also stand after the command's name, and the captured defaults appear in the help, such as
    // 400 for the games of compare.
    program.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
    program.add_option("--seed", options.seed, "Start of the random numbers");
    program.add_option("--threads", options.threads, "Cores to use; results do not depend on it")
        ->check(CLI::Range(1, 1024));

    command("perft", "Count the ways in which the first turns can go", CountLeaves)
        ->add_option("DEPTH", options.depth, "Turns")
        ->required()
        ->check(depths);
    command("move", "Read a game record a line, and print the square that a level's search picks", AnswerRecords)
        ->add_option("LEVEL", options.level, "Level index")
        ->required()
        ->check(levels);

    CLI::App* duel = command("duel", "Let two levels play as they do in the game, colours alternating", DuelLevels);
    duel->add_option("A", options.level, "Level index")->required()->check(levels);
    duel->add_option("B", options.rivalLevel, "Level index")->required()->check(levels);
    duel->add_option("--games", options.duel.games, "Games to play")->check(counts);

    CLI::App* compare =
        command("compare", "Play the pattern against the liberty evaluator from random openings", CompareEvaluators);
    compare->add_option("DEPTH", options.depth, "Plies that both search")->required()->check(depths);
    compare->add_option("--games", options.comparison.games, "Games to play")->check(counts);

    CLI::App* train = tableCommand("train", "Learn the pattern tables (eval) by self-play", Train);
    train->add_option("--rounds", options.training.maxRounds, "Rounds at most")->check(counts);
    train->add_option("--games", options.training.gamesPerRound, "Games a round")->check(counts);
    tableCommand("edges", "Work out the edge table (edgeparam)", MakeEdges);
    tableCommand("books", "Search out the opening books (bbook, wbook)", MakeBooks)
        ->add_option("--depth", options.bookMaker.depth, "Plies to search")
        ->check(CLI::Range(2, MAX_DEPTH));
}

}  // namespace
}  // namespace luminar::lab

int main(int argc, char** argv) {
    CLI::App program("The rules and the computer player of Reversi Luminar, without the game", "luminar-lab");
    luminar::lab::Options options;
    luminar::lab::Describe(program, options);
    try {
        // The commands run inside this call, so it has to stay within the try. Without an exit
        // code from the parser the program returns 0.
        return luminar::ParseCommandLine(program, argc, argv).value_or(0);
    } catch (const std::exception& error) {
        std::cerr << program.get_name() << ": " << error.what() << '\n';
        return 1;
    }
}
