/*
 * Checks how a server list and a game played locally share one history. OnWriteServerData replaces
 * the stored games with the list it gets, and AddData then puts one game at the end, judged from
 * the board handed in. The singleton keeps its games between the steps, so the order of the calls
 * matters.
 */
#include "records/data/GameHistoryData.h"

#include <gmock/gmock.h>

#include "core/MyJsonObject.h"
#include "engine/Board.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {
namespace {

using GameHistoryTest = RuntimeTest;

/// The server's list of that many games, numbered from 1; the last is locked, with its flag as a text.
MyJsonObject ServerList(int count) {
    std::string list = "[";
    for (int id = 1; id <= count; ++id) {
        const std::string_view locked = id == count ? R"(,"favorite":"1")" : "";
        list += fmt::format(R"({}{{"id":"{}","gMode":"5","gTime":"2026-03-05T09:07:00"{}}})", id > 1 ? "," : "", id,
                            locked);
    }
    return MyJsonObject(list + "]");
}

TEST_F(GameHistoryTest, AnAppendDropsOneGameAtMostAndTheServersListIsTakenWhole) {
    Board board;
    board.InitBoardData(true);
    board.Movable(Board::F5);
    GameHistoryData& history = GameHistoryData::instance();

    history.OnWriteServerData(ServerList(35));
    ASSERT_EQ(history.GetList().size(), 35);
    EXPECT_EQ(history.GetList()[0].gameMode, GameMode::DAILY);
    EXPECT_TRUE(history.GetList()[34].favorite);
    EXPECT_FALSE(history.GetList()[33].favorite);

    // One more game would make 36 rows, but the oldest, id 1, leaves the front, so the size stays
    // 35 and id 2 comes first.
    history.AddData(GameMode::ARCADE, board, 0, "", "4", true);
    ASSERT_EQ(history.GetList().size(), 35);
    EXPECT_EQ(history.GetList().front().id, "2");
    const GameHistoryData::Data added = history.GetList().back();
    EXPECT_EQ(added.id, "0");
    EXPECT_EQ(added.win_or_loss, GameHistoryData::Outcome::WIN) << "black leads 4 to 1";
    EXPECT_EQ(added.firstTurn, 0);

    // Thirty rows are already full: the append drops one here too. The board is the same as
    // before, so the last argument alone turns the win into a loss.
    history.OnWriteServerData(ServerList(30));
    history.AddData(GameMode::ARCADE, board, 0, "", "4", false);
    ASSERT_EQ(history.GetList().size(), 30);
    EXPECT_EQ(history.GetList().front().id, "2");
    EXPECT_EQ(history.GetList().back().win_or_loss, GameHistoryData::Outcome::LOSS);
}

}  // namespace
}  // namespace luminar
