#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <map>
#include <mutex>
#include <regex>
#include <thread>

#include "base/DateTime.h"
#include "base/Random.h"
#include "base/Text.h"
#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

/// So many that time restores none of them.
constexpr int LIVES = 9999;
constexpr char TOLD[] = "circle_button_icon_check_add";
/// The middle button of the result: after a win it chooses the next level, after a loss it goes back.
constexpr char TO_THE_LADDER_AFTER_A_WIN[] = "circle_button_icon_select_level_add";
constexpr char TO_THE_LADDER_AFTER_A_LOSS[] = "circle_button_icon_back_add";

/// The cuts of a run: a few in CI, as many as the variable says by hand.
int Cuts(const char* variable) {
    const char* count = std::getenv(variable);
    return count ? std::atoi(count) : 6;
}

/// What the game has told the player, against which the server's counts are held.
struct Told {
    /// Each can cost one life at most, and a won one none.
    int gamesBegun = 0;
    int wins = 0;
    int losses = 0;
    /// The most stars told of for each level.
    std::map<int, int> stars;

    int Stars() const {
        int total = 0;
        for (const auto& [level, count] : stars) total += count;
        return total;
    }
};

struct Game {
    int level = 1;
    Aim aim = Aim::WIN;
};

int LivesIn(const std::string& users) {
    std::smatch match;
    if (!std::regex_search(users, match, std::regex("\t(\\d+) lives")))
        throw std::runtime_error("no lives in " + users);
    return std::stoi(match[1]);
}

int LivesOnServer(Player& player) {
    return LivesIn(player.Do("admin users")["text"]);
}

/// What a player may say of the lives that the server has spent on his games.
void ExpectLivesToAgree(int spent, const Told& told, int cuts) {
    EXPECT_GE(spent, told.losses) << "a loss that was told of is not counted, after " << cuts << " cuts";
    EXPECT_LE(spent, told.gamesBegun - told.wins) << "a life is counted twice, after " << cuts << " cuts";
}

int CountSprites(Player& player, std::string_view name) {
    return static_cast<int>(std::ranges::count(player.Sprites(), name));
}

/// A loss now and then, against a level that plays badly enough.
Game NextGame(Random& chance) {
    return chance.Next(3) == 0 ? Game{16, Aim::LOSE} : Game{1 + chance.Next(3), Aim::WIN};
}

/// Takes the result on the screen into what the player has been told, and gives its stars.
int TakeResult(Player& player, Told& told, const Game& game) {
    const int stars = CountSprites(player, "result_star_on");
    if (stars > 0) {
        ++told.wins;
        told.stars[game.level] = std::max(told.stars[game.level], stars);
    } else {
        ++told.losses;
    }
    return stars;
}

/// From the start of the game to the menu, or into the game that the title offers to resume.
bool ResumesAGame(Player& player) {
    player.Do("wait scene Title\ntap object GameStart");
    for (int look = 0; look < 100; ++look) {
        if (CanTouch(player, "TitleBrakeConfirmDialog")) {
            player.Do("tap sprite button_text_resume_jp\nwait scene Game");
            return true;
        }
        if (CanTouch(player, "ArrowLeft")) return false;
        if (CanTouch(player, "TitleInitUserInfoChangeDialog")) RegisterName(player);
        for (const char* message : {"CommonNGUIDialog", "NewsDialog", "MissionClearDialog"}) {
            if (CanTouch(player, message)) player.Do(fmt::format("tap object {}", message));
        }
        player.Do("run 0.3");
    }
    throw std::runtime_error("neither the menu nor a game to resume came");
}

/// At the ladder, after every advert and introduction.
void AwaitLadder(Player& player) {
    player.Do("wait scene Game");
    for (int look = 0; look < 100 && !CanTouch(player, "CommonNGUIButtonBottom"); ++look) {
        for (const char* obstacle : {"AdClose", "CommonNGUIDialog"}) {
            if (CanTouch(player, obstacle)) player.Do(fmt::format("tap object {}", obstacle));
        }
        player.Do("run 0.5");
    }
    player.Do("run 2");
}

/// Each round ends with the power cut, of the game and of the backend inside it, at a moment of chance: before the
/// first move, in the middle, while the end is reported, or once the result has been told. After each the game must
/// start again, and the server must have counted every loss that the game told of once, and kept every star.
TEST(PowerCuts, LoseNothingThatWasToldAndCountNothingTwice) {
    Random chance(1);
    Player player;
    ReachMenu(player);
    player.Do(fmt::format("admin lives 1 {}", LIVES));
    Told told;
    Game game;
    for (int cut = 0, rounds = Cuts("LUMINAR_POWER_CUTS"); cut < rounds; ++cut) {
        player.Restart();
        if (!ResumesAGame(player)) {
            ExpectLivesToAgree(LIVES - LivesOnServer(player), told, cut);

            OpenTile(player, "challenge");
            AwaitLadder(player);
            EXPECT_GE(CountSprites(player, "star_on") - 1, told.Stars()) << "a star is lost, after " << cut << " cuts";
            game = NextGame(chance);
            StartArcadeGame(player, game.level);
            ++told.gamesBegun;
        }

        const int movesBeforeTheCut = chance.Next(-10, 35);
        int moves = 0;
        while (moves != movesBeforeTheCut && AwaitMove(player)) {
            PlayMove(player, game.aim);
            ++moves;
        }
        if (moves != movesBeforeTheCut) {
            if (chance.Next(2) == 0) {
                player.Do(fmt::format("run {}", chance.NextFloat(0, 2)));
            } else {
                player.Do(fmt::format("wait sprite {}\nrun 1", TOLD));
                const int stars = TakeResult(player, told, game);
                if (chance.Next(2) == 0) {
                    player.Do(fmt::format("tap sprite {}\nrun 1",
                                          stars > 0 ? TO_THE_LADDER_AFTER_A_WIN : TO_THE_LADDER_AFTER_A_LOSS));
                }
            }
        }
        player.Kill();
    }
}

/// The backend alone, as its own program on loopback, so that it can be killed while the game goes on.
class ServerProcess final {
public:
    ServerProcess() : port(FreePort()) { Start(); }
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() { Kill(); }

    std::string url() const { return fmt::format("http://127.0.0.1:{}/", port); }
    /// Starts it on the same port and data as before, and waits until it takes connections.
    void Start();
    /// As a power cut would: nothing is flushed or closed.
    void Kill();
    /// An operator's command, on the database itself, whether the server runs or not.
    std::string Admin(std::string_view command) const;

private:
    static Path Program() { return ShareFolder().parent_path().parent_path() / "bin/luminar-server"; }
    static std::uint16_t FreePort();
    bool TakesConnections() const;

    TemporaryFolder data;
    std::uint16_t port;
    pid_t process = 0;
};

sockaddr_in Loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
}

std::uint16_t ServerProcess::FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(probe);
    if (!bound) throw std::runtime_error("no port is free on loopback");
    return ntohs(address.sin_port);
}

bool ServerProcess::TakesConnections() const {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(port);
    const bool taken = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return taken;
}

void ServerProcess::Start() {
    std::vector<std::string> words{Program(),    "serve",    "--listen", fmt::format("127.0.0.1:{}", port),
                                   "--data-dir", data.path()};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::string log = data.path() / "server.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + words[0]);
    for (int look = 0; !TakesConnections(); ++look) {
        if (look == 200 || waitpid(process, nullptr, WNOHANG) != 0) {
            const auto told = ReadFile(log);
            throw std::runtime_error("the server did not come back; its log: " +
                                     (told ? std::string(told->begin(), told->end()) : told.error()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void ServerProcess::Kill() {
    if (process == 0) return;
    kill(process, SIGKILL);
    waitpid(std::exchange(process, 0), nullptr, 0);
}

std::string ServerProcess::Admin(std::string_view command) const {
    const std::string line =
        fmt::format("'{}' admin --data-dir '{}' {}", Program().string(), data.path().string(), command);
    std::FILE* output = popen(line.c_str(), "r");
    std::string text;
    for (int byte; output && (byte = std::fgetc(output)) != EOF;) text += static_cast<char>(byte);
    EXPECT_TRUE(output && pclose(output) == 0) << line << ": " << text;
    return text;
}

/// Kills the server at moments of chance while the game goes on, and starts it again after a while.
class Cutter final {
public:
    Cutter(ServerProcess& server, Random chance)
        : server(server), chance(chance), thread([this](const std::stop_token& stop) { Cut(stop); }) {}
    Cutter(const Cutter&) = delete;
    ~Cutter() { Stop(); }

    int cuts() const { return made; }
    /// Ends the cutting; the server runs afterwards.
    void Stop() {
        thread.request_stop();
        if (thread.joinable()) thread.join();
    }

private:
    void Cut(const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any bell;
        std::unique_lock lock(mutex);
        const auto nap = [&](float low, float high) {
            bell.wait_for(lock, stop, std::chrono::duration<float>(chance.NextFloat(low, high)), [] { return false; });
        };
        for (nap(0.2f, 2.5f); !stop.stop_requested(); nap(0.2f, 2.5f)) {
            server.Kill();
            ++made;
            nap(0, 1.5f);
            server.Start();
        }
    }

    ServerProcess& server;
    Random chance;
    std::atomic<int> made = 0;
    std::jthread thread;
};

std::string ClockNow() {
    const DateTime now = DateTime::SystemNow();
    return now.ToString("yyyy-MM-dd") + "T" + now.ToString("HH:mm");
}

/// The things of that name in a sight, from the top.
std::vector<nlohmann::json> Named(const nlohmann::json& things, std::string_view name) {
    std::vector<nlohmann::json> found;
    for (const auto& thing : things) {
        if (Contains(fmt::format("/{}/", thing["name"].get<std::string>()), fmt::format("/{}/", name)))
            found.push_back(thing);
    }
    std::ranges::stable_sort(found, {}, [](const nlohmann::json& thing) { return thing["rect"][1].get<int>(); });
    return found;
}

/// Taps the middle of the `nth` thing of that name seen, without waiting: the server may be gone by then, and a
/// question about it be in the way.
bool TapSeen(Player& player, const nlohmann::json& things, std::string_view name, std::size_t nth = 1) {
    const std::vector<nlohmann::json> found = Named(things, name);
    if (found.size() < nth) return false;
    const auto& rect = found[nth - 1]["rect"];
    player.Do(fmt::format("tap {} {}", rect[0].get<int>() + rect[2].get<int>() / 2,
                          rect[1].get<int>() + rect[3].get<int>() / 2));
    return true;
}

/// Looks at the screen, a third of a second of game time apart, in which the game must make some progress although
/// the server is away.
constexpr int STALLED = 1000;

/// The server alone is killed at moments of chance, and comes back after a while, as the player goes on playing
/// ladder games in the same run of the game; he answers every question whether to try again with yes. The lives and
/// stars that the server has counted must agree with what he was told, and a new start must show every star.
TEST(PowerCuts, TheServerAloneLosesNothingThatWasToldAndCountsNothingTwice) {
    ServerProcess server;
    const Player::Options onTheServer{"--server", server.url(), "--now", ClockNow()};
    Player player(onTheServer);
    ReachMenu(player);
    server.Admin(fmt::format("lives 1 {}", LIVES));
    OpenTile(player, "challenge");
    AwaitLadder(player);

    Random chance(2);
    Told told;
    Game game;
    bool playing = false;
    {
        Cutter cutter(server, chance.Fork());
        const int cuts = Cuts("LUMINAR_SERVER_CUTS");
        // A look at the screen; more than a few hundred without a move or a result, and the game no longer goes on.
        for (int look = 0;; ++look) {
            if (look == STALLED) player.Shot("stalled");
            ASSERT_LT(look, STALLED) << "the game no longer goes on, after " << cutter.cuts()
                                     << " cuts; on the screen: " << Join(player.Labels(), " | ");
            const nlohmann::json sight = player.See();
            if (TapSeen(player, sight["touchable"], "ConnectErrorDialog/CommonNGUIDialog/CommonNGUIButton")) {
                player.Do("run 0.5");
            } else if (sight.value("turn", false)) {
                if (!std::exchange(playing, true)) ++told.gamesBegun;
                PlayMove(player, game.aim);
                look = 0;
            } else if (playing && Named(sight["sprites"], TOLD).size() > 0) {
                player.Do("run 1");
                playing = false;
                const int stars = TakeResult(player, told, game);
                look = 0;
                TapSeen(player, player.See()["sprites"],
                        stars > 0 ? TO_THE_LADDER_AFTER_A_WIN : TO_THE_LADDER_AFTER_A_LOSS);
            } else if (!playing && Named(sight["touchable"], "CommonNGUIButtonBottom").size() > 0 &&
                       Named(sight["touchable"], "CommonNGUIDialog").empty()) {
                ExpectLivesToAgree(LIVES - LivesIn(server.Admin("users")), told, cutter.cuts());
                if (cutter.cuts() >= cuts) break;
                game = NextGame(chance);
                TapSeen(player, sight["touchable"], "GameReadyArcadeListContainer", game.level);
            } else if (!playing && Named(sight["sprites"], "button_text_start_jp").size() > 0) {
                if (!TapSeen(player, sight["sprites"], "move_second_button"))
                    TapSeen(player, sight["sprites"], "button_text_start_jp");
            } else {
                for (const char* obstacle : {"AdClose", "CommonNGUIDialog"})
                    TapSeen(player, sight["touchable"], obstacle);
            }
            player.Do("run 0.3");
        }
    }

    player.Restart(onTheServer);
    ReachMenu(player);
    OpenTile(player, "challenge");
    AwaitLadder(player);
    EXPECT_GE(CountSprites(player, "star_on") - 1, told.Stars()) << "a star is lost";
}

}  // namespace
}  // namespace luminar
