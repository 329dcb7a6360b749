/*
 * Checks what the title screen puts in front of a returning player: gifts, news, moderation
 * results, cleared missions, interrupted games, the survey, the present and outside links. A test
 * mostly sets the scene with admin commands or by playing, restarts the player so that the title
 * meets the new state, and then deals with the notices in the order they must come.
 * ExpectNoMoreNotices and HasLives close most of these paths, the first by looking at the screen
 * and the second by asking the server. Kill and Restart keep the player's progress, which is how a
 * notice is shown to appear just once.
 */
#include <functional>

#include "base/Text.h"
#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

/// The start button takes touches only when every notice has been dealt with.
void ExpectNoMoreNotices(Player& player) {
    // The button exists behind a notice too, so waiting for the object is not enough. The extra
    // second gives a late notice time to cover it.
    player.Do("wait object GameStart\nrun 1");
    EXPECT_TRUE(CanTouch(player, "GameStart"));
}

// Reads the server's list of users and not the hearts on the screen. The tab in front of the
// number keeps 5 from matching "15 lives", and the plural is fixed, so one life is "1 lives".
bool HasLives(Player& player, int count) {
    return Contains(player.Do("admin users")["text"].get<std::string>(), "\t" + std::to_string(count) + " lives");
}

TEST(NoticesTest, GiftsThenNewsAreShownPageByPageAndOnlyOnce) {
    Player player;
    // Starting from no lives, the gift's 2 are the whole count checked at the end.
    player.Do("wait scene Title\nadmin lives 1 0");
    // The doubled page mark encloses an empty page. The taps below go from the first text straight
    // to the lives, so that page must be skipped.
    player.Do(R"(admin gift "ご来店ありがとうございます。$改ページ$$改ページ$ライフを2個どうぞ。" --lives 2)");
    player.Do(R"(admin gift "もうひとつ。")");
    player.Do(R"(admin news "夏の大会" "まもなく開幕です。$改ページ$ふるってご参加ください。")");
    player.Do(R"(admin news "お返事" "お便りを拝見しました。" --user 1)");

    player.Restart();
    player.Do("wait object NewsDialog");
    player.Shot("gift");
    // Each tap turns a page or closes a notice. Both gifts must be through before the first news
    // appears.
    player.Do(
        "tap text ご来店\ntap text ライフを2個どうぞ。\ntap text もうひとつ。\nwait text 夏の大会\nwait object "
        "NewsDialog");
    player.Shot("news");
    player.Do("tap text まもなく開幕です。\ntap text ふるって\ntap text お便り");
    ExpectNoMoreNotices(player);
    EXPECT_TRUE(HasLives(player, 2));

    player.Restart();
    ExpectNoMoreNotices(player);
}

TEST(NoticesTest, WhatAGiftGrantsOutlastsTheReloadThatItAsksFor) {
    Player player;
    player.Do(R"(admin gift "お詫びの品です。" --pieces 1001:4 --mission 2 --reload)");
    // The reload leads back to Boot. The pieces and the mission must have been granted by then, or
    // the collection would not open afterwards.
    player.Do("tap text お詫びの品です。\nwait scene Boot");
    ExpectCollectionToOpen(player);
}

TEST(NoticesTest, ARefusedIconAndNameAreToldInThatOrderOnceInARun) {
    Player player;
    // The name is refused first here and the icon second, the reverse of the order in which they
    // are told. The order on the screen therefore does not follow that of the decisions.
    player.Do("wait scene Title\nadmin moderate 1 name reject\nadmin moderate 1 icon reject");
    player.Restart();
    player.Do("wait object TitleNgUserStateDialog");
    player.Shot("moderation");
    EXPECT_TRUE(player.SeesText("アイコンの公開が停止されました。"));
    player.Do("tap sprite button_text_check_jp\nwait text ユーザ名が変更されました。\ntap sprite button_text_check_jp");

    // Leaving for another scene and coming back to the title within the same run must not bring
    // the notices up again.
    OpenTile(player, "setting");
    player.Do("wait scene Option\ntap sprite corner_button_text_back");
    ReachMenu(player);
}

TEST(NoticesTest, AClearedMissionIsAnnouncedOnTheWayBackAndOnlyOnce) {
    Player player;
    OpenTile(player, "face_to_face");
    StartLocalGame(player);
    PlayToEnd(player, Aim::WIN);
    player.Do("tap sprite circle_button_text_back_jp\ntap sprite button_text_back_jp\nwait object MissionClearDialog");
    player.Shot("mission");
    player.Do("tap text ミッションクリア\nwait object ArrowLeft");

    player.Restart();
    ExpectNoMoreNotices(player);
}

/// A new player's game in that mode, cut off at its third move.
void Interrupt(Player& player, std::string_view tile, const std::function<void()>& start) {
    OpenTile(player, tile);
    start();
    PlayMoves(player, 2);
    player.Kill();
}

TEST(NoticesTest, AnInterruptedGameIsOfferedUntilItIsDiscardedForALife) {
    Player player;
    Interrupt(player, "challenge", [&] { StartArcadeGame(player, 2); });
    player.Restart();
    player.Do(
        "tap object GameStart\nwait text チャレンジの中断データがあります。\nwait object TitleBrakeConfirmDialog");
    player.Shot("interrupted");
    // Closing the offer decides nothing: the next tap on the start button has to bring it up
    // again.
    player.Do("tap object CommonNGUIButtonClose\ntap object GameStart");
    // Cancelling the second question leads back to the offer, still without a cost.
    player.Do("tap sprite button_text_destroy_jp\ntap sprite button_text_cancel_jp\nwait sprite button_text_resume_jp");
    EXPECT_TRUE(HasLives(player, 5));

    // The offer and its second question have a button of the same sprite name. Waiting for the
    // second dialog keeps the next tap from landing on the first one again.
    player.Do("tap sprite button_text_destroy_jp\nwait object TitleBreakDestroyConfirmDialog");
    player.Shot("interrupted-discard");
    player.Do("tap sprite button_text_destroy_jp");
    EXPECT_FALSE(CanTouch(player, "TitleBreakDestroyConfirmDialog")) << "the report cannot be called back";
    ReachMenu(player);
    EXPECT_TRUE(HasLives(player, 4));

    player.Restart();
    ReachMenu(player);
}

TEST(NoticesTest, AGameDiscardedForALifeStaysDiscardedThroughAPowerCutWhileTheHeartGoes) {
    Player player;
    Interrupt(player, "challenge", [&] { StartArcadeGame(player, 2); });
    player.Restart();
    player.Do("tap object GameStart\nwait text チャレンジの中断データがあります。\ntap sprite button_text_destroy_jp");
    // Half a second after the last tap is within the second that the heart takes, so the cut falls
    // between the decision and its end.
    player.Do("wait object TitleBreakDestroyConfirmDialog\nrun 0.5\ntap sprite button_text_destroy_jp\nrun 0.5");
    ASSERT_TRUE(player.SeesText("本当に破棄しますか")) << "the power goes within the second of the heart";
    player.Kill();
    player.Restart();
    ReachMenu(player);
    // Four means that the life was taken once: neither lost with the cut nor charged again after
    // the restart.
    EXPECT_TRUE(HasLives(player, 4));
}

TEST(NoticesTest, AnInterruptedDailyGameLapsesWithItsMonthAtNoCost) {
    Player player;
    Interrupt(player, "daily", [&] { StartDailyGame(player, 15); });
    // The same month and day a year later. Comparing the month's number alone would take the game
    // for a current one.
    player.Restart({"--now", "2027-06-15T12:00"});
    player.Do("tap object GameStart\nwait text 月が変わっているため\nrun 0.5");
    player.Shot("interrupted-lapsed");
    EXPECT_FALSE(player.SeesSprite("button_text_resume_jp"));
    player.Do("tap sprite button_text_check_jp");
    ReachMenu(player);
    EXPECT_TRUE(HasLives(player, 5));
}

TEST(NoticesTest, AGameOnOneDeviceIsDiscardedWithoutAReportOrAWordOfLives) {
    Player player;
    Interrupt(player, "face_to_face", [&] { StartLocalGame(player); });
    player.Restart();
    player.Do("tap object GameStart\nwait text 対面対戦の中断データがあります。\ntap sprite button_text_destroy_jp");
    player.Do("wait object TitleBreakDestroyConfirmDialog\nrun 0.5");
    player.Shot("interrupted-local-discard");
    // A game on one device costs nothing, so the question must not warn of a life, and the count
    // below stays at five.
    EXPECT_FALSE(player.SeesText("ライフが消費されます"));
    player.Do("tap sprite button_text_destroy_jp");
    ReachMenu(player);
    EXPECT_TRUE(HasLives(player, 5));

    player.Restart();
    ReachMenu(player);
}

/// How far the middle of the one window up stands from the middle of the dimmed screen, in pixels.
std::pair<int, int> WindowOffCentre(Player& player) {
    const nlohmann::json sight = player.Do("run 0.5\nsee");
    std::vector<std::vector<int>> screens, windows;
    for (const auto& sprite : sight["sprites"]) {
        if (sprite["name"] == "fade") screens.push_back(sprite["rect"]);
        if (sprite["name"] == "window_base") windows.push_back(sprite["rect"]);
    }
    // A function that returns a value cannot use ASSERT, so the sizes are checked twice: EXPECT
    // records the failure, and the return keeps the code below from indexing an empty vector. The
    // {0, 0} equals what the callers expect and adds no second failure.
    EXPECT_EQ(screens.size(), 1u);
    EXPECT_EQ(windows.size(), 1u);
    if (screens.size() != 1 || windows.size() != 1) return {0, 0};
    // Gives twice the middle, to stay in whole numbers: x 10 and width 5 give 25 for 12.5. The
    // halving at the end drops a remainder, so a window half a pixel off counts as centred.
    const auto middle = [](const std::vector<int>& rect) {
        return std::pair(rect[0] * 2 + rect[2], rect[1] * 2 + rect[3]);
    };
    const auto [screenX, screenY] = middle(screens[0]);
    const auto [windowX, windowY] = middle(windows[0]);
    return {(windowX - screenX) / 2, (windowY - screenY) / 2};
}

/// A player whose wait for the survey began at noon, and who comes back the next day.
class PromptTest : public testing::Test {
protected:
    // The gift provides what the collection needs to open, and the visit there comes before the
    // clock moves on. GoogleTest builds the fixture anew for each test, so each begins with this
    // player on the second day.
    void SetUp() override {
        player.Do(R"(admin gift "はじめまして。" --mission 2 --pieces 1001:1)");
        ExpectCollectionToOpen(player);
        ComeBackAt("2026-06-16T12:00");
    }
    // Restarts the same player with another clock; the progress made so far stays.
    void ComeBackAt(const std::string& time) { player.Restart({"--now", time}); }

    Player player;
};

TEST_F(PromptTest, AYesEarnsLivesAndLeadsToAReviewThatCanBePutOff) {
    player.Do("wait object TitleWorkSheetConfirmDialog");
    EXPECT_EQ(WindowOffCentre(player), std::pair(0, 0)) << "the survey stands in the middle";
    player.Shot("survey");
    player.Do("tap sprite button_text_yes_jp\nwait text ライフを3個\nwait object TitleWorkSheetResultDialog");
    EXPECT_EQ(WindowOffCentre(player), std::pair(0, 0)) << "and so does its thanks";
    player.Shot("survey-thanks");
    player.Do("tap sprite button_text_life_recovery_jp\nwait object TitleReviewConfirmDialog");
    player.Shot("review");
    // The five lives of a new player and the three for the survey.
    EXPECT_TRUE(HasLives(player, 8));
    player.Do("tap sprite button_text_do_later_jp");
    ExpectNoMoreNotices(player);

    // Six hours after being put off the review must stay away; a full day after, it is due again.
    ComeBackAt("2026-06-16T18:00");
    ExpectNoMoreNotices(player);
    ComeBackAt("2026-06-17T12:00");
    player.Do("tap sprite button_text_review_jp");
    ExpectNoMoreNotices(player);
    EXPECT_EQ(player.See()["opened"].size(), 1u);

    // Once the review has been accepted, even two more days do not bring it back.
    ComeBackAt("2026-06-19T12:00");
    ExpectNoMoreNotices(player);
}

TEST_F(PromptTest, ANoDuringFreePlayEndsTheMatterWithoutLives) {
    player.Do("admin free-play on");
    ComeBackAt("2026-06-16T12:30");
    player.Do("tap sprite button_text_no_jp");
    ExpectNoMoreNotices(player);
    // The answer was no, so the count stays at the five of a new player.
    EXPECT_TRUE(HasLives(player, 5));
}

TEST(NoticesTest, ThePresentGivesALifeOnlyForAMovieWatchedToItsEnd) {
    Player player;
    // The present is withheld from five lives on, so the player has to hold fewer to be offered
    // the movie.
    player.Do("wait scene Title\nadmin lives 1 1");
    player.Restart();
    OpenTile(player, "present");
    player.Do("wait sprite button_text_view_jp\nrun 0.5");
    player.Shot("present-offer");
    // Skipping must give the reason and no life. It does not use up the present either, since the
    // movie is offered again straight away below.
    player.Do(
        "tap sprite button_text_view_jp\ntap sprite skip_button\nwait text 動画の視聴が完了しなかったため\nrun 0.5");
    player.Shot("message");
    player.Do("tap text 動画の視聴が完了しなかったため");
    EXPECT_TRUE(HasLives(player, 1));

    OpenTile(player, "present");
    player.Do("tap sprite button_text_view_jp\nwait text ライフを1個獲得しました。\nrun 1");
    player.Shot("present");
    player.Do("tap text ライフを1個獲得しました。");
    EXPECT_TRUE(HasLives(player, 2));

    // After the movie watched to its end, the dialog still opens but has no button to view
    // another.
    OpenTile(player, "present");
    player.Do("wait object TitlePresentAdConfirmDialog\nrun 0.5");
    player.Shot("present-wait");
    EXPECT_FALSE(player.SeesSprite("button_text_view_jp")) << "not twice in a row";
    player.Do("tap object CommonNGUIButtonClose\nwait object ArrowLeft");
}

/// A new player holds the most lives that the present allows; free play says so before the lives do.
TEST(NoticesTest, ThePresentSaysWhyThereIsNoMovieToWatch) {
    const struct {
        bool freePlay;
        std::string reason, shot;
    } cases[]{{false, "5個以上のライフをお持ちの方は", "present-full"}, {true, "無料期間中は", "present-free"}};
    for (const auto& [freePlay, reason, shot] : cases) {
        Player player;
        if (freePlay) player.Do("wait scene Title\nadmin free-play on");
        // The title takes up the free play set above on starting again.
        player.Restart();
        OpenTile(player, "present");
        player.Do("wait text " + reason + "\nwait object TitlePresentAdConfirmDialog\nrun 0.5");
        player.Shot(shot);
        EXPECT_FALSE(player.SeesSprite("button_text_view_jp")) << reason;
        player.Do("tap object CommonNGUIButtonClose\nwait object ArrowLeft");
    }
}

TEST(NoticesTest, EveryLinkOpensItsAddressOnlyAfterAYes) {
    const struct {
        std::string tile, no, yes, address;
    } links[]{{"help", "no", "yes", "/help"},
              {"inquiry", "no", "yes", "mailto:"},
              {"velmora_app", "no", "yes", "products.html"},
              {"tol_mek", "not_play", "play", "tolmek"}};
    Player player;
    // Counts the yes answers so far. An address opened by a no would make the list longer than
    // this, and the check for that link would fail.
    std::size_t opened = 0;
    for (const auto& link : links) {
        OpenTile(player, link.tile);
        player.Do("run 0.5");
        player.Shot("link-" + link.tile);
        player.Do("tap sprite button_text_" + link.no + "_jp");
        OpenTile(player, link.tile);
        const nlohmann::json addresses = player.Do("tap sprite button_text_" + link.yes + "_jp\nsee")["opened"];
        // Also guards the call to back() below, which needs a list that is not empty.
        ASSERT_EQ(addresses.size(), ++opened) << link.tile;
        EXPECT_TRUE(Contains(addresses.back().get<std::string>(), link.address)) << addresses.back();
    }
}

TEST(NoticesTest, AnUpdateNoticeThatIsUpIsNotShownAgainWhenTheGameComesBack) {
    Player player;
    OpenTile(player, "normal_ranking");
    player.Do("wait scene Ranking\nrun 1.5\nadmin require-version 14");
    // The tab sends the request that meets the new version, and coming back from the pause gives
    // the notice a second occasion to appear.
    player.Do("tap sprite tab_text_friend_jp\nwait text 新しいバージョン\nrun 1");
    player.Do("pause\nrun 1\nresume\nrun 2");
    player.Shot("ranking-update");
    EXPECT_EQ(std::ranges::count_if(player.Labels(),
                                    [](const std::string& label) { return Contains(label, "新しいバージョン"); }),
              1);
    // A second notice hidden behind the first could also answer this tap, which would show as two
    // opened addresses.
    player.Do("tap 320 568\nrun 1");
    EXPECT_EQ(player.See()["opened"].size(), 1) << "one tap, one store";
}

}  // namespace
}  // namespace luminar
