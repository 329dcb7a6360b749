/*
 * Runs the game as a child process and talks to it over two pipes, one line of command out and one
 * line of JSON back. Most methods go through Do, which feeds Ask line by line and turns a refused
 * command into a screenshot and an exception. Launch opens a run and AwaitExit ends it, while the
 * data folder lasts as long as the player, so a restart finds the same profile.
 */
#include "tests/journeys/Player.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "base/Numbers.h"
#include "base/Text.h"

namespace luminar {
namespace {

std::vector<std::string> Column(const nlohmann::json& rows, const char* key) {
    std::vector<std::string> values;
    for (const auto& row : rows) values.push_back(row[key]);
    return values;
}

}  // namespace

Player::Player(Options options) {
    // Writing to a game that has died would otherwise kill the whole test process. With the signal
    // ignored the write just fails, and Ask then meets the end of the answers and throws.
    std::signal(SIGPIPE, SIG_IGN);
    Launch(std::move(options));
}

Player::~Player() {
    Close();
}

void Player::Launch(Options options) {
    if (!Holds(options, "--now")) options.insert(options.end(), {"--now", "2026-06-15T12:00"});
    const char* screen = std::getenv("LUMINAR_SCREEN");
    if (screen && !Holds(options, "--screen")) options.insert(options.end(), {"--screen", screen});
    const Path program = ShareFolder().parent_path().parent_path() / "bin/luminar-drive";
    options.insert(options.begin(), {program, "--data-dir", data.path()});
    std::vector<char*> arguments;
    // These pointers lead into the strings of options, which must not change until the process has
    // been spawned. The list has to end with a null pointer.
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);

    int input[2], output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // Or the game would hold the sockets of a server in this process open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + program.string());
    // The child has its own copies of these ends. If output[1] stayed open here, reading would
    // never reach an end after the game's death, and Ask would hang.
    close(input[0]);
    close(output[1]);
    commands = fdopen(input[1], "w");
    answers = fdopen(output[0], "r");
}

nlohmann::json Player::Ask(const std::string& command) {
    std::fprintf(commands, "%s\n", command.c_str());
    // Without the flush the command could stay in the buffer while each side waits for the other.
    std::fflush(commands);
    std::string line;
    // The byte is an int so that EOF stays distinct from every character.
    for (int byte; (byte = std::fgetc(answers)) != '\n'; line += static_cast<char>(byte)) {
        if (byte == EOF) throw std::runtime_error("the game died at: " + command);
    }
    return nlohmann::json::parse(line);
}

nlohmann::json Player::Do(std::string_view lines) {
    // Stays null if the lines are all blank.
    nlohmann::json answer;
    for (const std::string& command : Split(lines, '\n')) {
        if (Trim(command).empty()) continue;
        answer = Ask(command);
        if (answer["ok"]) continue;
        Shot(fmt::format("failed-{}", testing::UnitTest::GetInstance()->current_test_info()->name()));
        throw std::runtime_error(fmt::format("{}\non the screen: {}", answer["error"].dump(), Join(Labels(), " | ")));
    }
    return answer;
}

std::vector<std::string> Player::Labels() {
    return Column(See()["labels"], "text");
}

std::vector<std::string> Player::Sprites() {
    return Column(See()["sprites"], "name");
}

bool Player::SeesText(std::string_view part) {
    return std::ranges::any_of(Labels(), [&](const std::string& text) { return Contains(text, part); });
}

bool Player::SeesSprite(std::string_view name) {
    return Holds(Sprites(), name);
}

void Player::Shot(std::string_view name) {
    // Uses Ask because Do takes a shot on failure: a refused shot would otherwise lead to another
    // without end.
    if (const char* folder = std::getenv("LUMINAR_SHOTS")) Ask(fmt::format("shot {}/{}.png", folder, name));
}

void Player::Close() {
    // This is the raw wait status, so death by a signal fails the check as well as a nonzero exit
    // code.
    if (process != 0) EXPECT_EQ(AwaitExit(), 0) << "the game complained, as printed above";
}

void Player::Kill() {
    if (process == 0) return;
    kill(process, SIGKILL);
    // The status is dropped, since a killed process never ends with 0. A later Close finds no
    // process and does nothing.
    AwaitExit();
}

void Player::Restart(Options options) {
    Close();
    Launch(std::move(options));
}

int Player::AwaitExit() {
    // The end of its input is the only sign to quit that the game gets from Close, so this must
    // precede the wait. The answers stay open until it has exited, so that it can still write.
    std::fclose(commands);
    int status = 0;
    waitpid(std::exchange(process, 0), &status, 0);
    std::fclose(answers);
    return status;
}

}  // namespace luminar
