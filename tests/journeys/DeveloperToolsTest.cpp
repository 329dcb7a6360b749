/*
 * Starts the debug build straight in one of its scenes and works the developer tools there: option
 * rows, the picture editor, the harness, the test scenes and the advert page. What a tool has
 * changed is checked by its message, by a file in the data folder, or by restarting the game in
 * the same scene and looking again. Execute is the way to an option row, and OpenEditor goes
 * through it.
 */
#include <fmt/format.h>

#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

using testing::Contains;
using testing::Not;

Player::Options DebugScene(const char* scene) {
    return {"--debug-build", "--scene", scene};
}

/// Scrolls down to the option of that title, and taps its button.
void Execute(Player& player, std::string_view title) {
    // A title at 700 is tapped at 692, while one at 950 is left for the next drag to bring higher
    // up.
    constexpr int LOWEST_TITLE_Y = 940;
    for (int drag = 0; drag < 20; ++drag) {
        // The sight is named in the loop's head because the labels are a reference into it; it has
        // to outlive the loop over them.
        for (const nlohmann::json sight = player.Do("run 1\nsee"); const auto& label : sight["labels"]) {
            const int y = label["rect"][1];
            if (label["text"] == title && y < LOWEST_TITLE_Y) return void(player.Do(fmt::format("tap 470 {}", y - 8)));
        }
        player.Do("drag 200 800 200 600");
    }
    // Ends this helper but not the test that called it, which goes on with its next step.
    FAIL() << "no row is called " << title;
}

void OpenEditor(Player& player) {
    Execute(player, "コレクション編集");
    player.Do("wait text コレクション編集（Dev）\nrun 0.5");
}

void SetFirstPicture(Player& player, int pieces) {
    player.Do(fmt::format("tap sprite window_input_field\ntype {}\nsubmit", pieces));
    player.Shot("developer-editor");
    player.Do("tap sprite button_text_execute_jp\nrun 3");
}

TEST(DeveloperToolsTest, TheReleasedOptionsHaveNoDeveloperRows) {
    Player player({"--scene", "Option"});
    player.Do("wait object OptionListSwitchContainer\nrun 1\ndrag 200 900 200 400\nrun 1");
    // Contains compares whole labels, so this looks for one that reads exactly "Dev".
    EXPECT_THAT(player.Labels(), Not(Contains("Dev")));
}

TEST(DeveloperToolsTest, RowsTellWhatTheyDidAndPlayOn) {
    Player player(DebugScene("Option"));
    for (const char* title : {"星全部 Get", "デイリー データ全削除", "デイリー データ全取得", "ミッション全取得",
                              "ミッション全削除", "ライフ1個消費"}) {
        // Execute scrolls downwards only and each call starts where the last one stopped, so the
        // titles have to follow the order of the rows.
        Execute(player, title);
        player.Do("wait text しました。\nrun 0.5");
        player.Shot("developer-message");
        player.Do("tap text しました。");
    }
    player.Do("run 1");
    player.Shot("developer-rows");
    // Has to come last, since this row ends the game.
    Execute(player, "ユーザーデータ初期化");
    EXPECT_EQ(player.See()["quit"], true);
}

TEST(DeveloperToolsTest, EditedPiecesAreNotUndoneByTheServerAtTheNextStart) {
    Player player(DebugScene("Option"));
    OpenEditor(player);
    // Each count is lower than the one before, so a start that brought back an earlier, higher
    // count would be noticed.
    for (const int pieces : {64, 37, 23}) {
        SetFirstPicture(player, pieces);
        EXPECT_FALSE(player.SeesSprite("loading")) << "the spinner goes with the last upload";
        player.Restart(DebugScene("Option"));
        OpenEditor(player);
        EXPECT_THAT(player.Labels(), Contains(std::to_string(pieces)));
        EXPECT_EQ(player.SeesText("完成済み"), pieces == 64);
    }
}

TEST(DeveloperToolsTest, TheHarnessPlaysAGameAndWritesItsTally) {
    Player player(DebugScene("AIDebug"));
    player.Do("wait text CSV出力\nrun 0.1");
    player.Shot("developer-harness");
    player.Do("tap text CSV出力\nwait text 出力しました");

    std::string tally;
    // Without a file of that name the tally stays empty, which matches none of the three lines
    // below.
    for (const auto& file : std::filesystem::recursive_directory_iterator(player.dataFolder())) {
        if (file.path().filename() == "Log_202606151200.csv") tally = AsText(*ReadFile(file));
    }
    EXPECT_THAT(tally, testing::AnyOf("94,89,1,0,0\n", "94,89,0,1,0\n", "94,89,0,0,1\n"));
}

TEST(DeveloperToolsTest, TheTestScenesWork) {
    Player player(DebugScene("Test"));
    player.Do("tap object InputObject\ntype こんにちは\nsubmit\nwait text こんにちは");
    player.Do("tap text Create Prefub\nwait text Create Prefub time:\nrun 0.5");
    player.Shot("developer-test");
    player.Do("tap text Delete Prefub\nwait text Delete Prefub time:\ntap text クリア\nrun 6");
    EXPECT_FALSE(player.SeesText("こんにちは"));

    player.Restart(DebugScene("Temp"));
    player.Do("wait scene Temp\nrun 5");
    player.Shot("developer-disc");
}

TEST(DeveloperToolsTest, TheAdTestScreenKeepsItsServerAndDrivesEachKindOfAdvert) {
    Player player(DebugScene("VelmoraAdSample"));
    // The circle before the name is hollow until it is chosen and filled afterwards, so the filled
    // one after a restart shows that the choice was stored.
    player.Do("tap text ○Production\nrun 0.5");
    player.Restart(DebugScene("VelmoraAdSample"));
    player.Do("wait text ●Production");

    player.Do("tap text 下部の広告\nwait text バナー作成\ntap text バナー作成\nrun 2\ntap text バナー表示\nrun 2");
    EXPECT_TRUE(CanTouch(player, "HouseAdBanner"));
    player.Do("tap text 戻る\ntap text 動画広告\nwait text 戻る\nrun 2");
    player.Shot("developer-ad-movies");
    player.Do("tap text 優先順位で再生\nwait object AdStage\nrun 40\nwait text 再生");
    // Either outcome will do; the test asks that one of them is reported.
    EXPECT_TRUE(player.SeesText("再生成功") || player.SeesText("再生失敗"));

    // The first "back" leads from the movies to the first page, and the second one leaves the app.
    player.Do("back\nwait text キャッシュクリア\nback\nrun 0.5");
    EXPECT_EQ(player.See()["quit"], true) << "the back key on the first page ends the app";
}

}  // namespace
}  // namespace luminar
