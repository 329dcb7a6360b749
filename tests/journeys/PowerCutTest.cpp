#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <regex>

#include "base/Random.h"
#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

/// So many that time restores none of them.
constexpr int LIVES = 9999;
constexpr char TOLD[] = "circle_button_icon_check_add";
/// The middle button of the result: after a win it chooses the next level, after a loss it goes back.
constexpr char TO_THE_LADDER_AFTER_A_WIN[] = "circle_button_icon_select_level_add";
constexpr char TO_THE_LADDER_AFTER_A_LOSS[] = "circle_button_icon_back_add";

/// The cuts of a run: a few in CI, as many as LUMINAR_POWER_CUTS says by hand.
int PowerCuts() {
    const char* count = std::getenv("LUMINAR_POWER_CUTS");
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

int LivesOnServer(Player& player) {
    const std::string users = player.Do("admin users")["text"];
    std::smatch match;
    if (!std::regex_search(users, match, std::regex("\t(\\d+) lives")))
        throw std::runtime_error("no lives in " + users);
    return std::stoi(match[1]);
}

int CountSprites(Player& player, std::string_view name) {
    return static_cast<int>(std::ranges::count(player.Sprites(), name));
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
    for (int cut = 0, rounds = PowerCuts(); cut < rounds; ++cut) {
        player.Restart();
        if (!ResumesAGame(player)) {
            const int spent = LIVES - LivesOnServer(player);
            EXPECT_GE(spent, told.losses) << "a loss that was told of is not counted, after " << cut << " cuts";
            EXPECT_LE(spent, told.gamesBegun - told.wins) << "a life is counted twice, after " << cut << " cuts";

            OpenTile(player, "challenge");
            AwaitLadder(player);
            EXPECT_GE(CountSprites(player, "star_on") - 1, told.Stars()) << "a star is lost, after " << cut << " cuts";
            game = chance.Next(3) == 0 ? Game{16, Aim::LOSE} : Game{1 + chance.Next(3), Aim::WIN};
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
                const int stars = CountSprites(player, "result_star_on");
                if (stars > 0) {
                    ++told.wins;
                    told.stars[game.level] = std::max(told.stars[game.level], stars);
                } else {
                    ++told.losses;
                }
                if (chance.Next(2) == 0) {
                    player.Do(fmt::format("tap sprite {}\nrun 1",
                                          stars > 0 ? TO_THE_LADDER_AFTER_A_WIN : TO_THE_LADDER_AFTER_A_LOSS));
                }
            }
        }
        player.Kill();
    }
}

}  // namespace
}  // namespace luminar
