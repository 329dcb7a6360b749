/*
 * Feeds server answers, written as JSON or raw bytes, to the objects that hold them, and checks
 * what the game then allows, shows or reports. The server clock matters to lives, free periods and
 * prompts, so those tests move it with SetServerTime or Step. Several results join two sources: a
 * shown name depends on the friend list, a help text on the switches, and a prompt on both
 * constants and triggers, which must therefore be read first.
 */
#include "base/Digest.h"
#include "core/Constants.h"
#include "core/remote/MaintenanceData.h"
#include "core/remote/NgWordData.h"
#include "core/remote/ServerSwitchData.h"
#include "core/user/UserRecord.h"
#include "engine/Board.h"
#include "friends/data/FriendDataManager.h"
#include "friends/data/FriendSaveData.h"
#include "platform/device/Device.h"
#include "records/data/EventDataMaser.h"
#include "tests/core/RecordTest.h"
#include "title/data/TriggerData.h"
#include "title/data/WorkSheetData.h"

namespace luminar {

namespace {

using testing::ElementsAre;
using ServerDataTest = RecordTest;

TEST_F(ServerDataTest, LivesRecoverUpToTheCapAndAreNeverCountedTwice) {
    GlobalData& global = GlobalData::instance();
    global.serverConstantsData.ReadResponce(MyJsonObject(R"({"recovery_life_max":5})"));
    // From 23:49:10 to midnight 650 seconds pass. A life takes 300, so 600 of them give two lives,
    // 1 + 2 = 3, and the other 50 count towards the next, which leaves 250.
    global.ReadLifeData(MyJsonObject(R"({"life_current":1,"life_time":"2025-01-14 23:49:10"})"));
    EXPECT_EQ(global.GetLifeNow(), 3);
    EXPECT_EQ(global.SecondsToNextLife(), 250);
    // With a life_time of 0 no past time is added; counting the same span again would turn 3 into
    // 5.
    global.ReadLifeData(MyJsonObject(R"({"life_current":3,"life_time":"0"})"));
    EXPECT_EQ(global.GetLifeNow(), 3);
    runtime->Step(86400);
    EXPECT_EQ(global.GetLifeNow(), 5);
}

TEST_F(ServerDataTest, TheBlockListHoldsEachIdOnce) {
    // The second 5 is dropped, while the entry without an id is kept as -1.
    GlobalData::instance().ReadBlockList(MyJsonObject(R"([{"id":5},{"id":7},{"id":5},{}])"));
    EXPECT_THAT(GlobalData::instance().tmpBlockList, ElementsAre("5", "7", "-1"));
}

TEST_F(ServerDataTest, ADoubtfulNameIsShownToFriendsAndInPasswordRooms) {
    // The entry without a user is passed over. With a name_status of 12, a free match shows the
    // device name, its spaces removed and cut to 16 characters.
    GlobalData::instance().ReadTargetData(MyJsonObject(R"([{"freematch":{"win":9}},
        {"user":{"id":7,"name":"Ken","name_status":12,"device":"Lounge Phone 7 Ultra Max"},"freematch":{"win":3}}])"));
    const auto ken = GlobalData::instance().GetUserInfo("7");
    EXPECT_EQ(GlobalData::instance().GetUserInfoList().size(), 1u);
    EXPECT_EQ(UserRecord::instanse().GetData("7", UserRecord::DATA_TYPE::ONLINE_FREE).win, 3);
    EXPECT_EQ(ken->GetUserName(GameMode::ONLINE_FREE), "LoungePhone7Ultr");
    EXPECT_EQ(ken->GetUserName(GameMode::ONLINE_PASSWORD), "Ken");
    // The name is worked out at the call, so ken, fetched before this answer, shows the real name
    // once 7 is a friend.
    FriendDataManager::instance().ReadResponce(MyJsonObject(R"([{"id":7,"status":10}])"));
    EXPECT_EQ(ken->GetUserName(GameMode::ONLINE_FREE), "Ken");
}

TEST_F(ServerDataTest, FriendRequestsNeedAttentionUntilAnsweredOrAnnounced) {
    FriendDataManager::instance().ReadResponce(
        MyJsonObject(R"([{"id":1,"status":6},{"id":2,"status":6},{"id":3,"status":5},{"id":4,"status":6}])"));
    FriendSaveData::instance().TargetUserReserve("1", true);
    Restart();
    // User 4 is missing here and so no longer reserved. A block of 1 puts user 2 on the block
    // list; the 2 of user 3 does not.
    FriendDataManager::instance().ReadResponce(
        MyJsonObject(R"([{"id":1,"status":6},{"id":2,"status":6,"block":1},{"id":3,"status":10,"block":2}])"));
    FriendSaveData& requests = FriendSaveData::instance();
    EXPECT_THAT(FriendDataManager::instance().GetBlockUserIdList(), ElementsAre("2"));
    EXPECT_FALSE(requests.isReserveUser("4"));
    EXPECT_EQ(requests.GetTitleNotificationNum(), 1);
    EXPECT_EQ(requests.DeleteTrueRequest(), 1);
    EXPECT_EQ(requests.GetTitleNotificationNum(), 0);
}

TEST_F(ServerDataTest, TheStampHelpSpeaksOfChatOnlyWhileChatIsSwitchedOn) {
    using Constants::HelpIndex;
    EXPECT_EQ(Constants::GetHelpTitle(HelpIndex::NONE), "");
    EXPECT_EQ(Constants::GetHelpTitle(HelpIndex::OPTION_STAMP), "スタンプ");
    ServerSwitchData::instance().ReadResponce(MyJsonObject(R"({"CHAT":"1"})"));
    EXPECT_EQ(Constants::GetHelpTitle(HelpIndex::OPTION_STAMP), "スタンプ & チャット");
    ServerSwitchData::instance().ReadResponce(MyJsonObject(R"({"CHAT":"0"})"));
    EXPECT_EQ(Constants::GetHelpInfo(HelpIndex::OPTION_STAMP),
              "対戦中に送信されるスタンプを\n表示するかどうか設定出来ます。");
}

TEST_F(ServerDataTest, TheSupportMailNamesTheDeviceWithoutGivingAwayItsKey) {
    const std::string body = Constants::SUPPORT_MAIL_BODY();
    EXPECT_THAT(body, testing::HasSubstr("\nOnlineID:" + Digest(Device::UniqueId()) + "\n"));
    EXPECT_THAT(body, testing::Not(testing::HasSubstr(Device::UniqueId())));
}

TEST_F(ServerDataTest, AMaintenanceNoticeReadsOnlyTheFieldsItsBlockHolds) {
    MaintenanceData& notice = MaintenanceData::instance();
    // A type byte, a four-byte length with 12, and another with 3 make 1 + 6 + 5 = 12 bytes. The
    // last 9 lies outside the block and must not be read.
    const Bytes whole{2, 2, 0, 0, 0, '1', '2', 1, 0, 0, 0, '3', 9};
    int readSize = 0;
    int readIndex = 0;
    notice.ReadResponceData(whole, 12, readSize, readIndex);
    EXPECT_EQ(notice.type, MaintenanceData::Type::EMERGENCY);
    EXPECT_EQ(notice.startDate + "/" + notice.endDate, "12/3");
    EXPECT_EQ(readIndex, 12);
    EXPECT_EQ(readSize, 12);

    readSize = readIndex = 0;
    // A block of one byte holds the type alone, so the dates of the earlier notice remain.
    notice.ReadResponceData(Bytes{1, 9}, 1, readSize, readIndex);
    EXPECT_EQ(notice.type, MaintenanceData::Type::ROUTINE);
    EXPECT_EQ(notice.startDate + "/" + notice.endDate, "12/3");
    EXPECT_EQ(readSize, 1);

    // readSize was not set back and already equals the block's length of 1. Nothing is left to
    // read, and the notice is emptied.
    notice.ReadResponceData(Bytes{1, 9}, 1, readSize, readIndex);
    EXPECT_EQ(notice.type, MaintenanceData::Type::NONE);
    EXPECT_EQ(notice.startDate, "");
}

TEST_F(ServerDataTest, BannedWordsAreFoundInAnyCaseAndWidth) {
    // An empty word would be found in every text, so it has to be ignored. Half-width ﾊﾞ is two
    // characters and must match the single バ, but not ハ without its mark.
    NgWordData::instance().ReadResponce(MyJsonObject(R"({"list":["ab","","ﾊﾞｶ"]})"));
    for (const char* text : {"xAbx", "ｘＡｂｘ", "バカ"}) EXPECT_TRUE(NgWordData::instance().CheckNgWord(text)) << text;
    EXPECT_FALSE(NgWordData::instance().CheckNgWord("a b ハカ"));
}

TEST_F(ServerDataTest, ABannedWordInsideARomanisedWordIsNone) {
    NgWordData::instance().ReadResponce(MyJsonObject(R"({"list":["fuck","shit","bitch"]})"));
    // In these cases a hit is let go when a vowel follows it, as in Yamashita, where the word
    // reads on as a syllable. At the end of the text, before a space or before another consonant
    // it counts.
    const std::pair<const char*, bool> cases[] = {
        {"Yamashita ", false}, {"Matsushita", false}, {"Bitchu da", false}, {"Ken san", false},
        {"fuck", true},        {"shit", true},        {"bullshit", true},   {"Shitty", true},
        {"BITCH", true},       {"ｓｈｉｔ", true},    {"Yamashit", true},   {"Bitch da", true},
    };
    for (const auto& [line, banned] : cases) EXPECT_EQ(NgWordData::instance().CheckNgWord(line), banned) << line;
}

TEST_F(ServerDataTest, PlayIsFreeStrictlyInsideAFreePeriod) {
    // Event 1 has no readable start. Event 2 covers all three days, but its type 2 gives no free
    // play, or the 10th and 12th would be free too. Event 3 starts and ends at midnight, so those
    // two days fall exactly on its limits.
    EventDataMaser::instanse().OnWriteServerData(MyJsonObject(R"([{"event_id":1,"type":1,"start":"soon"},
        {"event_id":2,"type":2,"start":"2025-01-01 00:00:00","end":"2025-02-01 00:00:00"},
        {"event_id":3,"type":1,"start":"2025-01-10 00:00:00","end":"2025-01-12 00:00:00"}])"));
    Restart();
    for (const int day : {10, 11, 12}) {
        SetServerTime(2025, 1, day);
        EXPECT_EQ(EventDataMaser::instanse().CheckLifeFreeEvent(), day == 11) << day;
    }
}

TEST_F(ServerDataTest, TheSurveyIsDueAfterItsCountdownAndOnlyOnce) {
    GlobalData::instance().serverConstantsData.ReadResponce(
        MyJsonObject(R"({"review_off_flg":0,"prereview_interval":1440})"));
    TriggerData::instance().OnWriteServerData(MyJsonObject(R"([{"id":4,"enable":1},{"id":1,"enable":1}])"));
    WorkSheetData& prompts = WorkSheetData::instance();
    // The interval of 1440 fits minutes, that is one day: on the 16th it has just been reached and
    // the survey is not yet due. The review has a start of its own, UpdataReviewTime, which is not
    // called here.
    prompts.SetCountdown();
    SetServerTime(2025, 1, 16);
    EXPECT_FALSE(prompts.CheckWorkSheet());
    SetServerTime(2025, 1, 17);
    EXPECT_TRUE(prompts.CheckWorkSheet());
    EXPECT_FALSE(prompts.CheckReview());
    prompts.DeleteWorkSheet();
    EXPECT_FALSE(prompts.CheckWorkSheet());
}

TEST_F(ServerDataTest, APromptStaysOffUnlessItsTriggerIsOneAndPromptsAreAllowed) {
    // A missing review_off_flg blocks the prompts just as 1 does, and an enable of 2 does not
    // count as on.
    const struct {
        std::string constants, triggers;
        bool due;
    } cases[]{
        {R"({"review_off_flg":0})", R"([{"id":4,"enable":1},{"id":1,"enable":1}])", true},
        {R"({"review_off_flg":1})", R"([{"id":4,"enable":1},{"id":1,"enable":1}])", false},
        {R"({})", R"([{"id":4,"enable":1},{"id":1,"enable":1}])", false},
        {R"({"review_off_flg":0})", R"([{"id":4,"enable":2},{"id":1,"enable":0}])", false},
        {R"({"review_off_flg":0})", R"([])", false},
    };
    for (const auto& [constants, triggers, due] : cases) {
        GlobalData::instance().serverConstantsData.ReadResponce(MyJsonObject(constants));
        TriggerData::instance().OnWriteServerData(MyJsonObject(triggers));
        WorkSheetData& prompts = WorkSheetData::instance();
        // The clock goes back first: the pass before left it at 1 February, and a countdown begun
        // then would not have run out by the checks.
        SetServerTime(2025, 1, 15);
        prompts.SetCountdown();
        prompts.UpdataReviewTime();
        SetServerTime(2025, 2, 1);
        EXPECT_EQ(prompts.CheckWorkSheet(), due) << constants << triggers;
        EXPECT_EQ(prompts.CheckReview(), due) << constants << triggers;
    }
}

TEST_F(ServerDataTest, HistoryIsReportedEscapedAndReadWithoutBadEntries) {
    Board board;
    board.InitBoardData(true);
    board.Movable(Board::F5);
    GameHistoryData& history = GameHistoryData::instance();
    history.AddData(GameMode::DAILY, board, 0, "a\"b", "3", false);
    const std::string report = history.OnReadServerData().value();
    EXPECT_EQ(report, R"({"dVer":"6","gMode":5,"gTime":"2025-01-15T00:00:00","gRecord":"F5","result":1,"stone":1,)"
                      R"("bnum":4,"wnum":1,"piece":0,"aiLv":"3","eName":"a\"b"})");
    // The report goes in as it was made, so its escaped name must parse again. The entry with only
    // a mode and the one with mode 77 are dropped, and the game is listed once although AddData
    // had already brought it.
    history.OnWriteServerData(MyJsonObject(R"([{"gMode":5},{"gMode":77,"gTime":"2025-01-01"},)" + report + "]"));
    EXPECT_THAT(history.GetList(), ElementsAre(testing::Field(&GameHistoryData::Data::gameRecord, "F5")));
}

}  // namespace

}  // namespace luminar
