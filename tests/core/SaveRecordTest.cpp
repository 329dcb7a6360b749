/*
 * Checks what the saved records put into Preferences and what they make of it on the next start. A
 * typical test changes a singleton or forges its stored body, version or CRC, calls Restart, and
 * fetches the singleton again, which then works from the stored record. A damaged record, or one
 * of another version, gives way to defaults or to an empty record. Other tests take server
 * answers, recent opponents and interrupted games through the same cycle.
 */
#include "core/user/UserData.h"
#include "engine/LevelData.h"
#include "match/data/BreakPlayData.h"
#include "modes/data/ArcadeData.h"
#include "online/data/GameBattleSaveData.h"
#include "online/data/RuleSetDataManager.h"
#include "tests/core/RecordTest.h"
#include "title/data/CustomerCodeData.h"
#include "title/data/OptionData.h"

namespace luminar {

namespace {

using testing::ElementsAre;
using Option = OptionData::OptionType;
using SaveRecordTest = RecordTest;

TEST_F(SaveRecordTest, DefaultsAreStoredAtOnceInTheirFormats) {
    OptionData::instance();
    CustomerCodeData::instance();
    ArcadeData::instance();
    RuleSetDataManager::instance();
    // The count 06000000 and the keys are little-endian. After keys 1, 2 and 8 comes a 32-bit
    // value, after 3, 4 and 7 a single byte, so a reader must know the key to know the width: 4 +
    // 3 * 8 + 3 * 5 = 43 bytes.
    EXPECT_EQ(StoredHex("OptionData"),
              "06000000010000000500000002000000050000000300000001040000000107000000000800000000000000");
    EXPECT_EQ(StoredHex("CUSTOMER_CODE_DATA"), "034e4f4e00000000");
    EXPECT_EQ(StoredHex("ArcardData").size(), 2u * 5204);
    // The rule set, named ルールセット1, holds a time limit of 30 seconds.
    EXPECT_EQ(StoredHex("RuleDataManager"),
              "000000000100000013e383abe383bce383abe382bbe38383e3838831010000000000000002000000");
}

TEST_F(SaveRecordTest, AnyDamageGivesDefaultsAndSparesOtherRecords) {
    // Forge stores a matching CRC, so the last two cases get past the checksum and must fail while
    // the body is read: one ends before its second entry is complete, the other announces two
    // billion entries and holds none.
    const std::function<void()> damages[] = {
        [] { Preferences::SetString("OptionData.body", "!!"); },
        [] { Preferences::SetString("OptionData.crc", "many"); },
        [] { Preferences::SetString("OptionData.crc", "1"); },
        [] { Preferences::SetString("OptionData.version", "6"); },
        [] { Forge("OptionData", "7", {2, 1, 3, 2}); },
        [] { Forge("OptionData", "7", {2'000'000'000}); },
    };
    UserData::instance().userInfoData.userId = "42";
    UserData::instance().Save();
    OptionData::instance();
    const std::string defaults = StoredHex("OptionData");
    for (const auto& damage : damages) {
        // The value 1 differs from the default 5, so a record that survived the damage would show.
        OptionData::instance().SetOptionParam(Option::BGM_VOLUME, 1);
        damage();
        Restart();
        EXPECT_EQ(OptionData::instance().GetOptionParam(Option::BGM_VOLUME), 5);
        EXPECT_EQ(StoredHex("OptionData"), defaults);
        EXPECT_EQ(UserData::OwnId(), "42");
    }
}

TEST_F(SaveRecordTest, OptionsSkipUnknownKeysAndRefuseWildIndexes) {
    // Version and CRC are good, so the body is not dropped as a whole: the BGM volume of 2 is
    // taken, while the final -1 does not come out as the cursor type.
    Forge("OptionData", "7", {5, 9, 5, 77, 1, 2, 2, 6, 8, -1});
    EXPECT_EQ(OptionData::instance().GetOptionParam(Option::BGM_VOLUME), 2);
    EXPECT_EQ(OptionData::instance().GetOptionParam(Option::SE_VOLUME), 5);
    EXPECT_EQ(OptionData::instance().GetOptionParam(Option::PUT_CURSOR_TYPE), 0);
}

TEST_F(SaveRecordTest, TheCustomerCodeIsAskedForUntilTheServerHasGivenOne) {
    const auto codes = []() -> CustomerCodeData& { return CustomerCodeData::instance(); };
    EXPECT_TRUE(codes().updataFlg);
    Restart();
    EXPECT_TRUE(codes().updataFlg) << "the stored default still means no code";

    MyJsonObject block = MyJsonObject::obj();
    // The block has no code field, so the code becomes empty instead of the default NON, and that
    // is enough to lower the flag.
    block.AddField("count", 2);
    CustomerCodeData::instance().OnWriteServerData(block);
    Restart();
    EXPECT_EQ(codes().customeCode, "");
    EXPECT_EQ(codes().inheritCount, 2);
    EXPECT_FALSE(codes().updataFlg) << "an empty code is an answer too";

    Preferences::SetString("CUSTOMER_CODE_DATA.version", "0");
    Restart();
    EXPECT_EQ(codes().customeCode, "NON");
    EXPECT_EQ(codes().inheritCount, 0);
    EXPECT_TRUE(codes().updataFlg);
    EXPECT_EQ(Preferences::GetString("CUSTOMER_CODE_DATA.version"), "1");
}

TEST_F(SaveRecordTest, TheStampsAtHandAreAlwaysFiveRealOnes) {
    using enum StampType;
    // 999 and EMPTY do not come back. CAT and GET keep their order, and the list is still five
    // long in the end.
    UserData::instance().SetParam(UserData::SaveType::STAMP_LIST, {CAT, StampType{999}, EMPTY, GET});
    UserData::instance().Save();
    Restart();
    UserData::instance().SetStampList(DOG, false);
    UserData::instance().SetStampList(HI, false);
    EXPECT_THAT(UserData::instance().GetParam(UserData::SaveType::STAMP_LIST), ElementsAre(DOG, CAT, GET, HI, GOOD));
}

TEST_F(SaveRecordTest, ThePlayerIsStoredInItsFormatAndABodyOfAnotherVersionUnregistersHim) {
    // In the expected text 02 is the length of the id, 0a the number 10 for OK, and 11 the number
    // 17. Key 0 is followed by one byte, key 1 by a count of 5 and the stamps 100 to 104.
    UserData::instance().userInfoData.SetUserInfoData("42", UserIconState::OK, 3);
    UserData::instance().Save();
    // The id, the icon's state and version, 17 entries: NG_VIEW_FLG false, then the five default stamps.
    EXPECT_THAT(StoredHex("USER_DATA"), testing::StartsWith("0234320a000000030000001100000000000000000100000005000000"
                                                            "6400000065000000660000006700000068000000"));

    Preferences::SetString("USER_DATA.version", "13");
    Restart();
    EXPECT_EQ(UserData::OwnId(), "-1");
    EXPECT_EQ(Preferences::GetString("USER_DATA.version"), "14");
}

TEST_F(SaveRecordTest, TheNameCanChangeOnceADay) {
    UserData::instance().SetChangeUserName();
    Restart();
    EXPECT_FALSE(UserData::instance().CheckCanChangeUserName());
    EXPECT_TRUE(UserData::instance().CheckCanChangeUserIcon());
    // Half a day, 43,200 seconds, is enough here to open the name again.
    runtime->Step(12 * 3600);
    EXPECT_TRUE(UserData::instance().CheckCanChangeUserName());
}

TEST_F(SaveRecordTest, AResetLadderAsksForTheServersCopyUntilItHasCome) {
    EXPECT_TRUE(ArcadeData::instance().updataFlg);
    Restart();
    EXPECT_TRUE(ArcadeData::instance().updataFlg);
    // Levels count from 1 but GetData from 0, so level 3 is read back with GetData(2). Levels 0
    // and 101 lie outside the ladder, and the 9 stars of level 4 add nothing: the total is the 2
    // of level 3.
    ArcadeData::instance().OnWriteServerData(MyJsonObject(
        R"([{"level":0},{"level":101},{"level":4,"get_star_max":9},{"level":3,"get_star_max":2,"win_white":4}])"));
    ArcadeData::instance().updataFlg.Clear();
    Restart();
    EXPECT_FALSE(ArcadeData::instance().updataFlg);
    EXPECT_EQ(ArcadeData::instance().GetStarNum(), 2);
    EXPECT_EQ(ArcadeData::instance().GetData(2)->winNum(), 4);
}

TEST_F(SaveRecordTest, RecentOpponentsMoveToTheEndAndDropTheOldest) {
    // The second 1 moves to the end, which gives 2 to 10 and then 1. The ids -2 and the empty one
    // are passed over. 11 would be the eleventh entry, so 2 falls out.
    for (const char* id : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "1", "-2", "", "11"}) {
        GameBattleSaveData::instance().AddBattleUserId(id, true);
    }
    Restart();
    EXPECT_THAT(GameBattleSaveData::instance().GetParam(GameBattleSaveData::ParamType::BATTLE_USER_ID_LIST),
                ElementsAre("3", "4", "5", "6", "7", "8", "9", "10", "1", "11"));
}

TEST_F(SaveRecordTest, RulesTakeOnlyWhatIsSoundFromARoom) {
    // Of the six parts only 0:1 has an effect. Rule 5, the values 4 and x, the empty part and the
    // lone 7 leave it as it is. Value 1 means 20 seconds, where the default 2 means 30.
    RuleSetDataManager::instance().GetRuleSetData().SetRoomRuleData("0:1,5:3,0:4,0:x,,7");
    RuleSetDataManager::instance().Save();
    Restart();
    const RuleSetData& rules = RuleSetDataManager::instance().GetRuleSetData(5);
    EXPECT_EQ(rules.GetRoomRuleData(), "0:1");
    EXPECT_EQ(rules.TimeLimitSeconds(), 20);
    EXPECT_EQ(rules.GetMatchingRate(RuleSetData()), 0);
    EXPECT_EQ(RuleSetData("").GetMatchingRate(RuleSetData()), 100);
}

TEST_F(SaveRecordTest, StoredRulesWithoutASetOrOfAnotherVersionGiveTheDefaultSet) {
    // A body begins with viewIndex and the number of sets. In the second case these are 3 and -1,
    // and viewIndex must still come back as 0, so nothing half read may be kept.
    const std::pair<const char*, std::vector<int>> stored[] = {{"2", {0, 0}}, {"2", {3, -1}}, {"1", {0, 1, 0}}};
    for (const auto& [version, body] : stored) {
        Forge("RuleDataManager", version, body);
        Restart();
        RuleSetDataManager& saved = RuleSetDataManager::instance();
        EXPECT_EQ(saved.viewIndex, 0);
        EXPECT_EQ(saved.GetRuleSetData().ruleName, "ルールセット1");
        EXPECT_EQ(saved.GetRuleSetData().GetRoomRuleData(), "0:2") << version;
    }
}

TEST_F(SaveRecordTest, AnInterruptedGameGoesOnOrIsReportedLost) {
    Board board;
    board.SetAi(Levels::AI_LABEL_TABLE[9].aiType);
    board.InitBoardData(true);
    for (const int move : {Board::F5, Board::D6}) board.Movable(move);
    BreakPlayData::instanse().SetDataArcade(GameMode::ARCADE, UserData::OwnId(), 9, board, 9, {}, 1, 12.5f, 7);
    Restart();

    BreakPlayData& game = BreakPlayData::instanse();
    ASSERT_TRUE(game.breakFlg);
    EXPECT_GT(game.board->Movable(Board::C3), 0);
    EXPECT_EQ(game.board->CreateRecordData(), "F5D6C3");
    EXPECT_EQ(game.playTime, 12.5f);
    // The loss is reported as a full board for the other side, 0 to 64, whatever was really
    // played. Index 9 goes out as level 10.
    const auto report = game.MakeLossReport();
    std::string form;
    for (const FormField& field : report->form) form += field.name + '=' + field.value + ' ';
    EXPECT_EQ(form, "level=10 pc=7 status=0 stone=1 bnum=0 wnum=64 turn=0 retry=1 result=2 life=1 ");

    game.Clear();
    EXPECT_EQ(StoredHex("BreakPlayData"), "00");
}

TEST_F(SaveRecordTest, AGameStoredByAnEarlierVersionIsNotResumed) {
    Board board;
    board.SetAi(Levels::AI_LABEL_TABLE[9].aiType);
    board.InitBoardData(true);
    BreakPlayData::instanse().SetDataArcade(GameMode::ARCADE, UserData::OwnId(), 9, board, 9, {}, 0, 1, 0);
    Preferences::SetString("BreakPlayData.version", "10");
    Restart();

    EXPECT_FALSE(BreakPlayData::instanse().breakFlg);
    EXPECT_EQ(StoredHex("BreakPlayData"), "00");
    EXPECT_EQ(Preferences::GetString("BreakPlayData.version"), "11");
}

TEST_F(SaveRecordTest, AnOnlineGameIsReportedLostWithoutTheRetryOfTheLadderGameBeforeIt) {
    Board board;
    board.SetAi(Levels::AI_LABEL_TABLE[Constants::ONLINE_CPU_AI_LEVEL].aiType);
    board.InitBoardData(true);
    BreakPlayData::instanse().SetDataArcade(GameMode::ARCADE, UserData::OwnId(), 9, board, 9, {}, 1, 12.5f, 7);
    // The ladder game is still in this instance, so its retry of 1, count of 7 and time of 12.5
    // must all be replaced: the report has retry=0 and pc=3. The opponent starts, so the player's
    // stone is 2 and the 64 go to bnum.
    BreakPlayData::instanse().SetDataOnline({.gameMode = GameMode::ONLINE_RANKING,
                                             .startPlayerId = "777",
                                             .playerId1 = UserData::OwnId(),
                                             .playerId2 = "777",
                                             .aiLevel = Constants::ONLINE_CPU_AI_LEVEL,
                                             .playCount = 3,
                                             .board = board});
    Restart();

    const BreakPlayData& game = BreakPlayData::instanse();
    EXPECT_EQ(game.playTime, 0);
    const auto report = game.MakeLossReport();
    std::string form;
    for (const FormField& field : report->form) form += field.name + '=' + field.value + ' ';
    EXPECT_EQ(form, "gt=12 pc=3 status=0 stone=2 bnum=64 wnum=0 turn=0 retry=0 result=2 life=1 ");
}

}  // namespace

}  // namespace luminar
