/*
 * Plays through the option screen and checks that settings survive a killed process, that the
 * chosen marker reaches the board, and that open dialogs block what lies behind them. The helpers
 * read positions from what the game reports as visible and turn them into taps at pixel
 * coordinates. A row must therefore be scrolled into view before it is tapped or read.
 */
#include <fmt/format.h>

#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

/// The values of the two volumes, the music's first.
std::vector<std::string> Volumes(Player& player) {
    std::vector<std::string> labels = player.Labels();
    // The size counts bytes: a digit such as "3" stays, while a single Japanese character, three
    // bytes in UTF-8, goes. The order from top to bottom is kept.
    std::erase_if(labels, [](const std::string& text) { return text != "off" && text.size() != 1; });
    return labels;
}

/// How far right the knob of each switch stands.
std::vector<int> KnobPlaces(Player& player) {
    std::vector<int> places;
    // The sight is held in a variable because the loop refers into it; a temporary could be gone
    // before the first pass.
    for (const nlohmann::json sight = player.See(); const auto& sprite : sight["sprites"]) {
        if (sprite["name"] == "common_slide_button") places.push_back(sprite["rect"][0]);
    }
    return places;
}

/// Taps the row of that title, `x` pixels from the left of the screen.
void TapInRow(Player& player, std::string_view title, int x, int times = 1) {
    for (const nlohmann::json sight = player.Do("wait object OptionListSwitchContainer\nsee");
         const auto& label : sight["labels"]) {
        if (label["text"] != title) continue;
        // The tap lands 22 pixels above the label's top edge: a label at y 300 is tapped at 278.
        // The position is read once, so the list must stay still between taps.
        for (int tap = 0; tap < times; ++tap)
            player.Do(fmt::format("tap {} {}\nrun 0.4", x, label["rect"][1].get<int>() - 22));
        return;
    }
    // This leaves only the helper; the test itself goes on.
    FAIL() << "no row is called " << title;
}

/// On a short screen the list holds only the first four rows or the last four.
void ScrollList(Player& player, bool toEnd) {
    player.Do(toEnd ? "drag 320 800 320 400\nrun 1" : "drag 320 400 320 800\nrun 1");
}

constexpr int LEFT_ARROW = 400;
constexpr int CONTROL = 470;
constexpr int RIGHT_ARROW = 540;

TEST(OptionsTest, EveryOptionTakesEffectAndOutlastsAPowerCut) {
    Player player({"--scene", "Option"});
    player.Do("wait object OptionListSwitchContainer\nrun 1");
    player.Shot("options");
    ScrollList(player, true);
    // Taken before any change, as the reference for the last check, where a different x means that
    // a switch has moved.
    const auto bothOn = KnobPlaces(player);
    ScrollList(player, false);

    TapInRow(player, "アシスト", LEFT_ARROW);
    EXPECT_TRUE(player.SeesSprite("setting_marker_sample_none")) << "the markers wrap round";
    // One step left and two right make one step right in all, which gives the blue marker awaited
    // after the restart.
    TapInRow(player, "アシスト", RIGHT_ARROW, 2);
    // Ending on 3 after two taps left means that BGM stood at 5 after the tap right. From 5, SE
    // needs five taps to reach off, and the sixth must change nothing.
    TapInRow(player, "BGM", RIGHT_ARROW);
    TapInRow(player, "BGM", LEFT_ARROW, 2);
    TapInRow(player, "SE", LEFT_ARROW, 6);
    EXPECT_EQ(Volumes(player), (std::vector<std::string>{"3", "off"})) << "the volumes stop at their ends";

    ScrollList(player, true);
    // Three taps on a switch that is on give off, on, off: one vibration, and a knob that ends in
    // the other place.
    TapInRow(player, "振動", CONTROL, 3);
    EXPECT_EQ(player.See()["vibrations"], 1) << "only switching it on vibrates";
    TapInRow(player, "スタンプ & チャット", CONTROL);
    player.Shot("options-changed");

    // The game gets no chance to save on its way out, so whatever is read below was stored while
    // it was still running.
    player.Kill();
    player.Restart({"--scene", "Option"});
    player.Do("wait sprite setting_marker_sample_blue\nrun 1");
    ScrollList(player, true);
    EXPECT_EQ(Volumes(player), (std::vector<std::string>{"3", "off"}));
    for (const int row : {0, 1}) EXPECT_NE(KnobPlaces(player).at(row), bothOn.at(row));
}

TEST(OptionsTest, TheChosenMarkerShowsInTheNextGame) {
    const Player::Options arcade{"--scene", "Game", "--mode", "ARCADE"};
    Player player(arcade);
    StartArcadeGame(player);
    player.Do("run 0.3");
    // This player keeps the default marker and shows no blue, so blue on the other player's board
    // must come from the setting.
    EXPECT_GT(ShareOfBoard(player, Hue::GREEN), 0.7);
    EXPECT_EQ(ShareOfBoard(player, Hue::BLUE), 0);

    Player other({"--scene", "Option"});
    other.Do("wait object OptionListSwitchContainer\nrun 1");
    // One step leads to blue in the test above, so five go once round the four markers and end
    // there again.
    TapInRow(other, "アシスト", RIGHT_ARROW, 5);
    other.Restart(arcade);
    StartArcadeGame(other);
    other.Do("run 0.3");
    EXPECT_GT(ShareOfBoard(other, Hue::BLUE), 0);
}

TEST(OptionsTest, HelpAndRulesLockTheScreenUntilTheyAreClosed) {
    // An explicit size takes precedence over LUMINAR_SCREEN, which Launch adds only when none is
    // given.
    Player player({"--scene", "Option", "--screen", "640x960"});
    player.Do("wait object OptionListSwitchContainer\nrun 1");
    player.Shot("options-960");
    player.Do("tap sprite help_button #2\nwait object HelpInfoDialog");
    player.Shot("options-help");
    EXPECT_FALSE(CanTouch(player, "OptionListViewer/ObjScroll"));
    player.Do("tap object CommonNGUIButtonClose");

    player.Do("tap sprite button_text_setting_jp\nwait object RuleSelectOnlineDialog");
    player.Shot("options-rules");
    player.Do("tap object arrow_制限時間/CommonNGUIButtonBase");
    player.Do("tap object HelpInfoDialog/CommonNGUIButtonClose\nrun 1");
    EXPECT_FALSE(CanTouch(player, "CommonNGUIButtonBottom")) << "help goes back to the rules";
    player.Do("tap sprite button_text_back_jp\ntap sprite corner_button_text_back\nwait scene Title");
}

}  // namespace
}  // namespace luminar
