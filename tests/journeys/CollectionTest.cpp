/*
 * Follows picture pieces from being given or won to being placed, completed and used as the board,
 * and checks that the state outlasts a restart. Tests hand out pieces by admin gifts or a won
 * daily game, open the collection, place pieces by dragging or by the automatic button, and
 * compare what LoosePieces still reports. A restart between the change and the last check makes
 * the game load its state anew.
 */
#include <fmt/format.h>

#include "base/Text.h"
#include "tests/journeys/OnlineServer.h"
#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

constexpr char BACK[] = "tap sprite corner_button_text_back";
constexpr char AUTO_SET[] = "tap sprite corner_button_text_automatic";

/// On a screen of 640 by 1136. Gives the piece's name.
std::string DragAPieceHome(Player& player) {
    const auto pieces = LoosePieces(player);
    if (pieces.empty()) throw std::runtime_error("no piece is loose");
    const auto& [name, from] = *pieces.begin();
    // The name holds the piece's column and row as single digits at positions 6 and 8. Cells are
    // 60 apart and the first is at 109, 407, so column 2, row 3 is dropped at 229, 587.
    const int column = name[6] - '0';
    const int row = name[8] - '0';
    player.Do(fmt::format("drag {} {} {} {}\nrun 0.3", from.first, from.second, 109 + 60 * column, 407 + 60 * row));
    return name;
}

/// A gift of a mission and of pieces, and the announcements that follow it.
void ReceivePieces(Player& player, std::string_view pieces) {
    player.Do(fmt::format("admin gift どうぞ。 --mission 2 {}", pieces));
    ExpectCollectionToOpen(player);
}

// The gift is addressed to user 1, so the menu is reached first to have that account; the restart
// then brings the gift and its announcements.
void StartWithPieces(OnlineServer& server, Player& player, int pieces) {
    ReachMenu(player);
    server.Admin(fmt::format("gift どうぞ。 --user 1 --mission 2 --pieces 1001:{}", pieces));
    player.Restart(server.Title());
    ExpectCollectionToOpen(player);
}

TEST(CollectionTest, APictureIsCompletedBecomesTheBoardAndFollowsTheAccount) {
    OnlineServer server;
    Player player(server.Title());
    // All 64 pieces, so the automatic button alone completes the picture.
    StartWithPieces(server, player, 64);
    OpenCollection(player);
    EXPECT_TRUE(player.SeesText("？？？"));
    OpenPuzzle(player);
    player.Shot("puzzle-loose");
    player.Do(fmt::format("{}\nwait text パズルが完成しました\nrun 0.5", AUTO_SET));
    player.Shot("puzzle-complete");
    player.Do("tap text パズルが完成しました\ntap sprite button_text_yes_jp\ntap text 設定しました。");
    // Choosing the board again only reports that it is already set, which confirms the first
    // choice.
    player.Do("tap sprite corner_button_text_use_as_board\ntap text 既に設定されています。");
    player.Do(fmt::format("{}\nwait text 完成日：\nwait sprite in_use_sign\n{}", BACK, BACK));
    OpenTile(player, "face_to_face");
    StartLocalGame(player);
    player.Shot("picture-board");
    EXPECT_LT(ShareOfBoard(player, Hue::GREEN), 0.5) << "the picture has taken the place of the felt";

    player.Restart(server.Title());
    OpenCollection(player);
    EXPECT_TRUE(player.SeesSprite("in_use_sign"));
    player.Shot("daily-complete");
    player.Do(BACK);
    const std::string code = ReadCustomerCode(player, "ルミナ");

    // A second game on the same server takes over the account by name and code; the completion
    // date it shows after its restart can only have come through the server.
    Player newDevice(server.Title());
    OpenTile(newDevice, "customer_code");
    newDevice.Do("tap sprite button_text_code_input_jp");
    EnterAccount(newDevice, "ルミナ", code);
    newDevice.Do("tap sprite button_text_shut_down_jp");
    newDevice.Restart(server.Title());
    OpenCollection(newDevice);
    EXPECT_TRUE(newDevice.SeesText("完成日："));
}

TEST(CollectionTest, PiecesWonInADailyGameAreShownDraggedHomeAndKept) {
    const Player::Options screen{"--screen", "640x1136"};
    Player player(screen);
    OpenTile(player, "daily");
    StartDailyGame(player, 1);
    PlayToEnd(player, Aim::WIN);
    player.Do("tap object CommonNGUIButtonCircle #1\nwait scene Collection\nrun 1.2");
    player.Shot("puzzle-new");
    player.Do("wait object CollectionPieceViewer/Buttons");
    player.Shot("puzzle-new-settled");
    EXPECT_FALSE(player.SeesSprite("common_arrow"));
    const std::string placed = DragAPieceHome(player);
    // A piece that missed its cell would still be reported as loose.
    EXPECT_FALSE(LoosePieces(player).contains(placed));
    player.Do(fmt::format("{}\nwait scene Game", BACK));

    player.Restart(screen);
    OpenCollection(player);
    OpenPuzzle(player);
    // Checked after a restart, so the placing must have been stored and not merely shown.
    EXPECT_FALSE(LoosePieces(player).contains(placed));
}

TEST(CollectionTest, ChangesToEveryPictureThatWasPagedToReachTheServer) {
    Player player({"--screen", "640x960"});
    std::string pieces;
    // Thirteen pictures run over to a second page, which holds just one. With 30 of 64 pieces each
    // stays unfinished, so the automatic button places pieces without completing anything.
    for (int id = 1001; id <= 1013; ++id) pieces += fmt::format(" --pieces {}:30", id);
    ReceivePieces(player, pieces);
    OpenCollection(player);
    player.Shot("daily-list");
    player.Do("tap object CommonNGUIArrowObject #1");
    EXPECT_EQ(std::ranges::count(player.Labels(), "？？？"), 1) << "the second page";
    OpenPuzzle(player);
    // Places the pieces of one picture and pages on without leaving the puzzle, so two pictures
    // are changed in a single visit.
    player.Do(fmt::format("{}\ntap object CommonNGUIArrowObject #1\nrun 0.3", AUTO_SET));
    player.Shot("doors");
    player.Do("wait object CollectionPieceViewer/Buttons");
    player.Shot("puzzle-begun");
    // The next picture still has loose pieces: the button acted only on the one that was open.
    EXPECT_FALSE(LoosePieces(player).empty());
    player.Do(fmt::format("{}\n{}\nwait object CollectionListViewer", AUTO_SET, BACK));

    player.Restart({"--screen", "640x960"});
    OpenCollection(player);
    player.Do("tap object CommonNGUIArrowObject #1");
    OpenPuzzle(player);
    EXPECT_THAT(LoosePieces(player), testing::IsEmpty());
    // Pages to the second changed picture, since a game that stored only the last or the first
    // would pass one check and fail the other.
    player.Do("tap object CommonNGUIArrowObject #1\nwait object CollectionPieceViewer/Buttons");
    player.Shot("puzzle-placed");
    EXPECT_THAT(LoosePieces(player), testing::IsEmpty());
}

TEST(CollectionTest, AClearedMissionsBadgeStaysUntilTheMissionsHaveBeenSeen) {
    Player player;
    ReceivePieces(player, "--pieces 1001:1");
    OpenTile(player, "face_to_face");
    StartLocalGame(player);
    PlayToEnd(player, Aim::WIN);
    player.Do("tap sprite circle_button_text_back_jp\ntap sprite button_text_back_jp\nwait object MissionClearDialog");
    player.Do("tap text ミッションクリア\nwait object ArrowLeft");

    // On the shorter screen the cleared mission's row lies below the fold.
    const auto openMissions = [&player] {
        OpenTile(player, "collection_mission");
        player.Do("wait object CollectionListMissionContainer\nrun 1\ndrag 320 800 320 500\nrun 1");
    };
    OpenCollection(player);
    // Seeing the pictures must not count as seeing the missions, so the mark is still expected on
    // the next screen.
    player.Do(BACK);
    openMissions();
    player.Shot("missions-new");
    EXPECT_TRUE(player.SeesSprite("new_mark")) << "the daily pictures alone were seen";
    player.Do(BACK);
    // The first visit showed the mark and only the second must lack it. The row's name is checked
    // as well, as a row out of sight would have no mark either.
    openMissions();
    EXPECT_TRUE(player.SeesText("ふたりの珈琲")) << "the cleared mission's row is in sight";
    EXPECT_FALSE(player.SeesSprite("new_mark"));
}

TEST(CollectionTest, APictureThatCannotBeDownloadedIsReportedAndOpensLater) {
    OnlineServer server;
    Player player(server.Title());
    StartWithPieces(server, player, 5);
    // Stopped once the pieces have arrived but before the picture is opened, so the list still
    // works and only the picture's download fails.
    server.Stop();
    OpenCollection(player);
    player.Do("tap object CollectionListCollectionContainer\nwait text 画像を読み込めませんでした。\nrun 0.5");
    player.Shot("no-picture");
    player.Do("tap text 画像を読み込めませんでした。");
    server.Start();
    // The same running game must open the picture now; the earlier failure may not stick.
    OpenPuzzle(player);
    EXPECT_FALSE(LoosePieces(player).empty());
}

TEST(CollectionTest, OnlyAnUnlockedMissionPictureCanBecomeTheBoard) {
    Player player({"--screen", "640x960"});
    ReceivePieces(player, "--pieces 1001:1");
    OpenTile(player, "collection_mission");
    player.Do("wait object CollectionListMissionContainer\nrun 1");
    player.Shot("missions");
    player.Do("drag 320 800 320 400\nrun 2");
    player.Shot("missions-locked");
    // There is no event to wait for when nothing should happen, so a fixed run gives a question
    // time to appear.
    player.Do("tap sprite unacquired_mark #1\nrun 1");
    EXPECT_FALSE(player.SeesText("この画像を盤面に設定しますか？"));
    player.Do("tap sprite corner_button_text_collection\ntap sprite corner_button_text_mission");

    // Answering no must leave the board unset: the next tap asks again instead of reporting that
    // it is already set.
    player.Do("tap text くるみの寄木\ntap sprite button_text_no_jp\ntap text くるみの寄木\nrun 1");
    player.Shot("board-question");
    player.Do(
        "tap sprite button_text_yes_jp\ntap text 設定しました。\ntap text くるみの寄木\ntap text "
        "既に設定されています。");
}

}  // namespace
}  // namespace luminar
