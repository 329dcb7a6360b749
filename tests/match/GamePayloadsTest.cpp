/*
 * Encodes the start and progress records of a match to text, decodes them again, and checks that
 * damaged or contradictory input yields no value. The progress tests share one valid running game:
 * one compares it with its own round trip, then cuts its bytes short, and the other spoils a fresh
 * copy for each fault.
 */
#include "match/online/GamePayloads.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/Bytes.h"

namespace luminar {
namespace {

// Player "5" has the leave state and player "7" starts, with one move already on the board. The
// faults below depend on these ids.
ProgressData RunningGame() {
    ProgressData game{.start = {"abcdefghij", "7"},
                      .players = {ProgressData::Player{"5", 1, "あかね"}, ProgressData::Player{"7", 2, "Bob"}},
                      .leaveStates = {{"5", PlayerLeaveState::PROXY}},
                      .techniqueObject = TechniqueObject()};
    game.board.InitBoardData(true);
    game.board.Movable(Board::F5);
    return game;
}

TEST(GamePayloads, StartDataHasItsWireFormat) {
    // An octal escape takes at most three digits, so \0017 is the byte 1 followed by the character
    // 7. Each string therefore follows its own length: 2, ab, 1, 7.
    EXPECT_EQ((StartData{"ab", "7"}.Encode()), EncodeBase64(AsBytes("\2ab\0017")));
    for (const std::string& text : {std::string("!"), StartData{"", "7"}.Encode(), StartData{"ab", ""}.Encode()}) {
        EXPECT_FALSE(StartData::Decode(text)) << text;
    }
}

TEST(GamePayloads, ProgressDataIsTakenWholeOrNotAtAll) {
    const std::string text = RunningGame().Encode();
    EXPECT_EQ(ProgressData::Decode(text).value().Encode(), text);

    const Bytes bytes = DecodeBase64(text).value();
    // The step of 37 samples the cut lengths, starting with no bytes at all. The full length is
    // left out because it would decode.
    for (std::size_t size = 0; size < bytes.size(); size += 37) {
        EXPECT_FALSE(ProgressData::Decode(EncodeBase64(ByteView(bytes).first(size)))) << size;
    }
}

TEST(GamePayloads, ProgressDataOfAnImpossibleGameIsRefused) {
    // Where a player's id is changed, the leave states are cleared too. Otherwise the state kept
    // for "5" would name nobody, and that second fault could cause the refusal instead.
    const std::function<void(ProgressData&)> faults[]{
        [](auto& game) { game.start.startPlayUserId = "9"; },
        [](auto& game) { game.players[0].userId = "7", game.leaveStates.Clear(); },
        [](auto& game) { game.players[0].userId = "-1", game.leaveStates.Clear(); },
        [](auto& game) { game.leaveStates.Set("9", PlayerLeaveState::WAIT); },
        [](auto& game) { game.leaveStates.Set("5", PlayerLeaveState{3}); },
        [](auto& game) { game.onlineWaitNpcPlayState = WaitNpcPlay{3}; },
        [](auto& game) { game.board.turns = 1000; },
        [](auto& game) { game.board.currentColor = GridState::EMPTY; },
    };
    for (const auto& spoil : faults) {
        ProgressData game = RunningGame();
        spoil(game);
        EXPECT_FALSE(ProgressData::Decode(game.Encode())) << "fault " << &spoil - faults;
    }
}

}  // namespace
}  // namespace luminar
