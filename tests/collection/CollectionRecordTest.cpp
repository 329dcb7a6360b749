/*
 * Checks the player's record of pictures and cleared missions, together with the master tables
 * that both rest on. The tables are written first, then pieces are granted, taken back, uploaded,
 * or overwritten by the server's copy, and the lists inside each picture are compared. A daily
 * picture owns up to 64 pieces, some of them marked new or fixed, and it is completed in a
 * separate step. Restart stands for a new start of the game: what was saved comes back, the rest
 * is gone, and references to the managers must be fetched again.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "base/Numbers.h"
#include "collection/data/CollectionDataManager.h"
#include "collection/data/MissionDataManager.h"
#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "core/save/MasterSource.h"
#include "platform/Application.h"
#include "platform/storage/Preferences.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// One picture of each kind besides the daily ones. The fixture's tables list them with types 0, 1
// and 2.
constexpr int BUILT_IN = 1;
constexpr int ARCADE = 2;
constexpr int MISSION_PICTURE = 3;
/// Daily pictures by the month they open: 2025-11, 2025-12, 2026-01, and one not open yet.
constexpr int NOVEMBER = 1011;
constexpr int DECEMBER = 1012;
constexpr int JANUARY = 1101;
// Opens on 1 February, while the fixture's server time is 15 January.
constexpr int NEXT_MONTH = 1102;

// `to` is not included, so Range(0, 64) is a whole picture and Range(0, 0) is empty.
std::vector<int> Range(int from, int to) {
    std::vector<int> pieces;
    for (int index = from; index < to; ++index) pieces.push_back(index);
    return pieces;
}

class CollectionRecordTest : public RuntimeTest {
protected:
    CollectionRecordTest() {
        CollectionDataMaster::OnWriteMasterData(MyJsonObject(
            fmt::format(R"([{{"collection_id":{},"collection_type":0}},{{"collection_id":{},"collection_type":1}},)"
                        R"({{"collection_id":{},"collection_type":2}},)"
                        R"({{"collection_id":{},"collection_type":200,"open_date":"2025-11-20"}},)"
                        R"({{"collection_id":{},"collection_type":200,"open_date":"2025-12-31"}},)"
                        R"({{"collection_id":{},"collection_type":200,"open_date":"2026-01-01"}},)"
                        R"({{"collection_id":{},"collection_type":200,"open_date":"2026-02-01"}}])",
                        BUILT_IN, ARCADE, MISSION_PICTURE, NOVEMBER, DECEMBER, JANUARY, NEXT_MONTH)));
        // Both missions, 3 and 7, give the same picture, so clearing either is enough to unlock
        // it.
        MissionDataMaster::OnWriteMasterData(
            MyJsonObject(fmt::format(R"([{{"mission_id":3,"mission_type":12,"param":1,"collection_id":{0}}},)"
                                     R"({{"mission_id":7,"mission_type":12,"param":1,"collection_id":{0}}}])",
                                     MISSION_PICTURE)));
        GlobalData::instance().serverTime = DateTime::From(2026, 1, 15);
    }

    // Fetched on each call, so it also gives the right manager after Restart.
    static CollectionDataManager& Record() { return CollectionDataManager::instanse(); }

    /// Owns the first `pieces` pieces of a daily picture.
    static CollectionDataManager::Picture Begin(int id, int pieces) {
        // Granting zero pieces enters the picture in the record without giving it a piece. The
        // pieces are then added by hand, neither marked new nor queued for upload, so a test
        // starts with an empty queue.
        Record().GetPiece(id, 0);
        const auto picture = Record().GetCollectionData(id);
        for (const int index : Range(0, pieces)) picture->AddHasPiece(index, false);
        // The caller gets the picture in the record itself, not a copy, so later grants can be
        // read from it.
        return picture;
    }

    static std::vector<int> Queued() {
        std::vector<int> ids;
        for (const auto& picture : Record().sendDataList()) ids.push_back(picture->collectionId);
        return ids;
    }

    static std::vector<int> Ids() {
        std::vector<int> ids;
        // Past the last picture Index2Id gives COLLECTION_NONE_ID, which ends the loop; the
        // record's order is kept.
        for (int index = 0; Record().Index2Id(index) != Constants::COLLECTION_NONE_ID; ++index)
            ids.push_back(Record().Index2Id(index));
        return ids;
    }
};

TEST_F(CollectionRecordTest, AFreshRecordHoldsTheBuiltInAndMissionPicturesEmpty) {
    // The arcade picture and the daily ones are missing until the player gets them.
    EXPECT_THAT(Ids(), ElementsAre(BUILT_IN, MISSION_PICTURE));
    EXPECT_EQ(Record().boardBgId, 1);
    EXPECT_TRUE(static_cast<bool>(Record().updataFlg));
    EXPECT_EQ(Record().GetAllCollectionPieceNum(), 0);
    EXPECT_EQ(Record().GetNowProgressCollectionId(), Constants::COLLECTION_NONE_ID);
}

TEST_F(CollectionRecordTest, EachKindIsUnlockedAndUsableByItsOwnRule) {
    const auto mission = Record().GetCollectionData(MISSION_PICTURE);
    EXPECT_FALSE(Record().CheckUnlock(*mission));
    EXPECT_FALSE(mission->CanUse());
    // While locked, 10000 is added to the id, so 3 becomes 10003 and sorts behind unlocked
    // pictures. Clearing the mission brings it back to 3.
    EXPECT_EQ(mission->GetSortIndex(), MISSION_PICTURE + 10000);
    MissionDataManager::instance().CommitClearMission(7);
    EXPECT_TRUE(Record().CheckUnlock(*mission));
    EXPECT_TRUE(mission->CanUse());
    EXPECT_EQ(mission->GetSortIndex(), MISSION_PICTURE);

    // The two questions differ: an arcade picture can be used as soon as it exists, but the record
    // has to hold it before it counts as unlocked.
    EXPECT_TRUE(CollectionData(*CollectionDataMaster::instance().GetData(ARCADE)).CanUse());
    EXPECT_FALSE(Record().CheckUnlock(ARCADE)) << "the player has none";

    const auto daily = Begin(NOVEMBER, 1);
    EXPECT_TRUE(Record().CheckUnlock(*daily));
    EXPECT_FALSE(daily->CanUse());
    EXPECT_THAT(Record().GetCanUseCollectionDataTypeList(CollectionType::DAILY), IsEmpty());
    // A single piece unlocks a daily picture, but it becomes usable only once completed.
    // Completing does not ask for the other 63 pieces.
    daily->CompletPiece();
    EXPECT_TRUE(daily->CanUse());
    EXPECT_EQ(Record().GetCanUseCollectionDataTypeList(CollectionType::DAILY).size(), 1u);
}

TEST_F(CollectionRecordTest, PiecesAreChosenAmongTheMissingOnesOnly) {
    const auto picture = Begin(NOVEMBER, 63);
    // Pieces 0 to 62 are owned, so each draw must give 63, whatever the random numbers. Twenty
    // draws make a lucky hit unlikely. With nothing missing the result is -1.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(picture->GetDontHasPieceIndex(Application::random()), 63);
    picture->AddHasPiece(63, true);
    EXPECT_EQ(picture->GetDontHasPieceIndex(Application::random()), -1);

    for (const int index : Range(0, 63)) picture->AddFixPiece(index);
    EXPECT_FALSE(picture->IsAllFix());
    picture->AddFixPiece(63);
    // Fixing the same piece twice must not upset the count that IsAllFix goes by.
    picture->AddFixPiece(63);
    EXPECT_TRUE(picture->IsAllFix());
}

TEST_F(CollectionRecordTest, DatesReadWithoutLeadingZerosAndAreLeftOutOfTheFormUntilCompleted) {
    const auto picture = Begin(NOVEMBER, 0);
    picture->AddHasPiece(5, true);
    picture->AddHasPiece(9, false);
    const auto form = [&] {
        std::vector<std::string> fields;
        for (const FormField& field : picture->MakeUploadForm()) fields.push_back(field.name + "=" + field.value);
        return fields;
    };
    // Piece 9 was added without the mark and is therefore missing from the new list. An empty list
    // is still sent, whereas the date is left out altogether until there is one.
    EXPECT_THAT(form(), ElementsAre("id=1011", "getlist=5,9", "setlist=", "newlist=5"));
    EXPECT_EQ(picture->GetOpenDataString(), "");

    // Completing takes its date from the server time, so that is set first. The player reads
    // 2017/3/5, while the form carries the padded date with its time.
    GlobalData::instance().serverTime = DateTime::From(2017, 3, 5, 7, 8, 9);
    picture->CompletPiece();
    EXPECT_EQ(picture->GetOpenDataString(), "2017/3/5");
    EXPECT_THAT(form(), ElementsAre("id=1011", "opendate=2017-03-05T07:08:09", "getlist=5,9", "setlist=", "newlist=5"));
}

TEST_F(CollectionRecordTest, WonPiecesFillTheCurrentPictureThenBeginTheNewestOpenOne) {
    const auto november = Begin(NOVEMBER, 62);
    // Leftovers of an earlier grant, which the next one must replace rather than add to.
    november->newPieceIndexs = {0, 1};

    // Three pieces are won and November lacks two, 62 and 63. The third begins January, the newest
    // picture already open, and the id returned is the one that took the last piece.
    EXPECT_EQ(Record().GetPiece(3), JANUARY);
    EXPECT_THAT(november->newPieceIndexs, UnorderedElementsAre(62, 63));
    const auto january = Record().GetCollectionData(JANUARY);
    ASSERT_TRUE(january);
    EXPECT_EQ(january->hasPieseIndexs.size(), 1u);
    EXPECT_EQ(january->newPieceIndexs, january->hasPieseIndexs);
    EXPECT_THAT(Queued(), ElementsAre(NOVEMBER, JANUARY));
    EXPECT_FALSE(Record().GetCollectionData(DECEMBER)) << "older than the newest";
    EXPECT_FALSE(Record().GetCollectionData(NEXT_MONTH)) << "not open yet";

    // November has all 64 pieces but is not completed; it must not be taken for the picture in
    // progress. January goes from one piece to three and is not queued a second time.
    EXPECT_EQ(Record().GetPiece(2), JANUARY) << "the whole picture that is not completed is passed over";
    EXPECT_EQ(january->hasPieseIndexs.size(), 3u);
    EXPECT_EQ(january->newPieceIndexs.size(), 2u) << "only the latest grant is new";
    EXPECT_THAT(Queued(), ElementsAre(NOVEMBER, JANUARY));
}

TEST_F(CollectionRecordTest, TheLaterOfTwoPicturesInProgressTakesThePieces) {
    Begin(JANUARY, 4);
    // Begun after January although its date is earlier: the order in the record decides, not the
    // calendar.
    const auto december = Begin(DECEMBER, 4);
    december->newPieceIndexs = {2};
    EXPECT_EQ(Record().GetPiece(1), DECEMBER);
    EXPECT_EQ(december->hasPieseIndexs.size(), 5u);
    EXPECT_EQ(Record().GetCollectionData(JANUARY)->hasPieseIndexs.size(), 4u);

    // A win of nothing names no picture, yet it still clears the marks of the grant before.
    EXPECT_EQ(Record().GetPiece(0), Constants::COLLECTION_NONE_ID);
    EXPECT_THAT(december->newPieceIndexs, IsEmpty());
}

TEST_F(CollectionRecordTest, WithNothingOpenLeftAGrantChangesNothing) {
    // Everything open by 15 January is full and completed, and February is not used as a way out:
    // the five pieces are lost.
    for (const int id : {NOVEMBER, DECEMBER, JANUARY}) Begin(id, 64)->CompletPiece();
    EXPECT_EQ(Record().GetPiece(5), Constants::COLLECTION_NONE_ID);
    EXPECT_EQ(Record().GetAllCollectionPieceNum(), 3 * 64);
    EXPECT_THAT(Queued(), IsEmpty());
    EXPECT_FALSE(Record().GetCollectionData(NEXT_MONTH));
}

TEST_F(CollectionRecordTest, AGiftGrantsNoMoreThanThePictureLacksAndOnlyOfDailyPictures) {
    const auto november = Begin(NOVEMBER, 62);
    // Two of the five pieces fit, for 62 + 2 = 64. Unlike pieces that are won, a gift is neither
    // marked new nor queued for upload.
    EXPECT_TRUE(Record().GetPiece(NOVEMBER, 5));
    EXPECT_EQ(november->hasPieseIndexs.size(), 64u);
    EXPECT_THAT(november->newPieceIndexs, IsEmpty());
    EXPECT_THAT(Queued(), IsEmpty());

    EXPECT_TRUE(Record().GetPiece(NEXT_MONTH, 2)) << "a gift does not wait for the open date";
    // A built-in picture and an unknown id are both refused, so the total is 64 + 2 from the two
    // gifts that went through.
    EXPECT_FALSE(Record().GetPiece(BUILT_IN, 5));
    EXPECT_FALSE(Record().GetPiece(4242, 5));
    EXPECT_EQ(Record().GetAllCollectionPieceNum(), 66);
}

TEST_F(CollectionRecordTest, TakingPiecesBackRemovesTheLastWonFromEveryList) {
    const auto picture = Begin(NOVEMBER, 0);
    // Piece 5 goes in unmarked, 9 and 12 are new. Taking two back starts at the end of the list,
    // with 12 and then 9, and clears 12 from the fixed pieces too.
    for (const int index : {5, 9, 12}) picture->AddHasPiece(index, index != 5);
    picture->AddFixPiece(12);
    Record().DeletePiece(NOVEMBER, 2);
    EXPECT_THAT(picture->hasPieseIndexs, ElementsAre(5));
    EXPECT_THAT(picture->fixPieceIndexs, IsEmpty());
    EXPECT_THAT(picture->newPieceIndexs, IsEmpty());

    // More than the one piece left may be asked for: the picture ends up empty and is removed.
    // Built-in pictures stay, having no pieces to lose.
    Record().DeletePiece(NOVEMBER, 3);
    EXPECT_FALSE(Record().GetCollectionData(NOVEMBER)) << "a picture without pieces goes";
    Record().DeletePiece(BUILT_IN, 1);
    EXPECT_TRUE(Record().GetCollectionData(BUILT_IN));
}

TEST_F(CollectionRecordTest, TheServersCopyReplacesTheDailyPicturesButNotWhatWaitsToBeSent) {
    Begin(NOVEMBER, 10);
    Begin(DECEMBER, 10);
    Record().GetPiece(1);  // DECEMBER, now queued
    // The rows cover an id written as text with empty lists, an id the master does not know, a
    // full row, and a row for the picture still waiting to be sent.
    Record().OnWriteServerData(MyJsonObject(fmt::format(
        R"([{{"collection_id":"{}","get_index_list":"","set_index_list":"","new_index_list":""}},)"
        R"({{"collection_id":4242,"get_index_list":"1"}},)"
        R"({{"collection_id":{},"open_date":"2025-12-24T10:00:00","get_index_list":"3,1,2","set_index_list":"1"}},)"
        R"({{"collection_id":{},"get_index_list":"7"}}])",
        JANUARY, NOVEMBER, DECEMBER)));

    EXPECT_THAT(Ids(), ElementsAre(BUILT_IN, MISSION_PICTURE, JANUARY, NOVEMBER, DECEMBER));
    EXPECT_THAT(Record().GetCollectionData(JANUARY)->hasPieseIndexs, IsEmpty());
    const auto november = Record().GetCollectionData(NOVEMBER);
    // The pieces keep the order in which the server lists them, which matters because taking back
    // starts from the end.
    EXPECT_THAT(november->hasPieseIndexs, ElementsAre(3, 1, 2));
    EXPECT_THAT(november->fixPieceIndexs, ElementsAre(1));
    EXPECT_EQ(november->GetOpenDataServerPostString(), "2025-12-24T10:00:00");
    EXPECT_EQ(Record().GetCollectionData(DECEMBER)->hasPieseIndexs.size(), 11u) << "its upload is still due";

    // With the upload done, December loses its protection, and the empty list from the server
    // removes all the daily pictures.
    Record().MarkUploaded(DECEMBER);
    Record().OnWriteServerData(MyJsonObject("[]"));
    EXPECT_THAT(Ids(), ElementsAre(BUILT_IN, MISSION_PICTURE));
}

TEST_F(CollectionRecordTest, TheSavedRecordComesBackWithoutPicturesTheMasterDropped) {
    Record().SetBoardBgId(MISSION_PICTURE);
    const auto november = Begin(NOVEMBER, 3);
    november->AddFixPiece(1);
    november->newPieceIndexs = {2};
    november->newFlg = true;
    Begin(DECEMBER, 2)->CompletPiece();
    Record().Save();

    // The new table no longer has the mission and arcade pictures and gains a built-in one, 77. It
    // takes effect at the Restart below.
    CollectionDataMaster::OnWriteMasterData(MyJsonObject(
        fmt::format(R"([{{"collection_id":{},"collection_type":0}},{{"collection_id":77,"collection_type":0}},)"
                    R"({{"collection_id":{},"collection_type":200,"open_date":"2025-11-20"}},)"
                    R"({{"collection_id":{},"collection_type":200,"open_date":"2025-12-31"}}])",
                    BUILT_IN, NOVEMBER, DECEMBER)));
    Restart();
    // Saved pictures keep their places and the newcomer goes to the end. The board's choice is
    // kept as a plain id even though its picture has gone.
    EXPECT_THAT(Ids(), ElementsAre(BUILT_IN, NOVEMBER, DECEMBER, 77));
    EXPECT_EQ(Record().boardBgId, MISSION_PICTURE);
    const auto read = Record().GetCollectionData(NOVEMBER);
    EXPECT_THAT(read->hasPieseIndexs, ElementsAre(0, 1, 2));
    EXPECT_THAT(read->fixPieceIndexs, ElementsAre(1));
    EXPECT_THAT(read->newPieceIndexs, ElementsAre(2));
    EXPECT_TRUE(read->newFlg);
    EXPECT_FALSE(read->IsCompleted());
    EXPECT_EQ(Record().GetCollectionData(DECEMBER)->GetOpenDataServerPostString(), "2026-01-15T00:00:00");

    const std::string versionKey = std::string(CollectionDataManager::SAVE_DATA_LABEL) + SaveBaseData::SAVE_KEY_VERSION;
    // A record saved under another version is not read: the daily pictures are gone, the board is
    // back at 1 and the current version is written.
    Preferences::SetString(versionKey, "6");
    Restart();
    EXPECT_THAT(Ids(), ElementsAre(BUILT_IN, 77));
    EXPECT_EQ(Record().boardBgId, 1);
    EXPECT_EQ(Preferences::GetString(versionKey), "7");
}

// Writes no tables of its own, so a test here can also see the ones the game brings along.
class CollectionMasterTest : public RuntimeTest {};

TEST_F(CollectionMasterTest, AStoredCopyIsNumberedByItsPlaceAndWinsEvenWhenEmpty) {
    CollectionDataMaster::OnWriteMasterData(MyJsonObject(
        R"([{"id":40,"collection_id":"12","name":"a"},{"id":41,"collection_id":13,"collection_type":"200",)"
        R"("open_date":"2025-12-31"}])"));
    const CollectionDataMaster& master = CollectionDataMaster::instance();
    ASSERT_TRUE(master.CheckData(12));
    // The "id" sent, 40, is ignored in favour of the row's place. Numbers may come as text, and a
    // row without a type counts as PRE_IN.
    EXPECT_EQ(master.GetData(12)->id, 0);
    EXPECT_EQ(master.GetData(12)->collectionType, CollectionType::PRE_IN);
    EXPECT_EQ(master.GetData(13)->id, 1);
    EXPECT_EQ(master.GetData(13)->collectionType, CollectionType::DAILY);
    EXPECT_FALSE(master.GetData(14));

    // A table written during the run is stored for the next one. After Restart the empty table is
    // used as it is, without falling back on the built-in one.
    CollectionDataMaster::OnWriteMasterData(MyJsonObject("[]"));
    EXPECT_TRUE(master.CheckData(12)) << "the table stands for the run";
    Restart();
    EXPECT_THAT(CollectionDataMaster::instance().GetDataList(), IsEmpty());
}

TEST_F(CollectionMasterTest, TheBuiltInTableEndsAtItsFirstEmptyLine) {
    // Four lines go in and two rows come out: the empty third line ends the table, so the row with
    // id 3 is not read. The third column has no name here and does no harm.
    const MyJsonObject table = MasterSource::ParseCsv("1,10,0\n2,20,2\n\n3,30,0\n", {"id", "collection_id"});
    ASSERT_EQ(table.GetSize(), 2);
    EXPECT_EQ(table[1].GetFieldInt("collection_id"), 20);

    // The game's own tables, for a start before the server has sent any: every kind of picture, and a picture for
    // every mission.
    std::set<CollectionType> kinds;
    for (const auto& [id, row] : CollectionDataMaster::instance().GetDataList()) kinds.insert(row.collectionType);
    EXPECT_THAT(kinds, ElementsAre(CollectionType::PRE_IN, CollectionType::MISSION, CollectionType::DAILY));
    EXPECT_THAT(MissionDataMaster::instance().GetDataList(), SizeIs(18));
    for (const auto& [id, mission] : MissionDataMaster::instance().GetDataList()) {
        const auto* picture = CollectionDataMaster::instance().GetData(mission.collectionId);
        ASSERT_TRUE(picture) << mission.missionId;
        EXPECT_EQ(picture->collectionType, CollectionType::MISSION);
    }
}

TEST_F(CollectionMasterTest, OpenDatesOrderAsTheCalendarDoes) {
    const auto day = [](int year, int month, int date) {
        return CollectionDataMaster::Data{.openDate = DateTime::From(year, month, date)}.GetOpenDataInt();
    };
    EXPECT_LT(day(2025, 12, 31), day(2026, 1, 1));
    EXPECT_LT(day(2026, 1, 31), day(2026, 2, 1));
    // Year, month and day become one number, 2017 * 10000 + 3 * 100 + 5, so comparing the numbers
    // compares the dates, also across the end of a month or year.
    EXPECT_EQ(day(2017, 3, 5), 20170305);
}

// Takes over the tables with missions 3 and 7, both of which lead to MISSION_PICTURE.
class MissionRecordTest : public CollectionRecordTest {};

TEST_F(MissionRecordTest, ClearedIdsAreSentInOrderAndTheServersListIsTheWholeTruth) {
    MissionDataManager& missions = MissionDataManager::instance();
    EXPECT_FALSE(missions.GetPostServerData().has_value());
    EXPECT_EQ(missions.GetClearNum(), 0);

    missions.CommitClearMission(3);
    // Mission 99 is not in the table, so clearing it is ignored. An unknown id from the server,
    // such as 55 below, is kept.
    missions.CommitClearMission(99);
    missions.CommitClearMission(7);
    EXPECT_EQ(missions.GetPostServerData(), "3,7");

    missions.OnWriteServerData(MyJsonObject(R"([{"mission_id":"7"},{"mission_id":55}])"));
    // Mission 3 was cleared here but is missing from the server's list, so it is dropped. The
    // picture stays unlocked through mission 7.
    EXPECT_EQ(missions.GetPostServerData(), "7,55") << "an id only the server knows is sent back";
    EXPECT_TRUE(missions.CheckGetMissionCollection(MISSION_PICTURE));

    missions.OnWriteServerData(MyJsonObject("[]"));
    EXPECT_EQ(missions.GetClearNum(), 0);
    EXPECT_FALSE(missions.CheckGetMissionCollection(MISSION_PICTURE));
}

TEST_F(MissionRecordTest, ACommittedCheckBadgesThePictureAndIsNotReportedAgain) {
    MissionDataManager& missions = MissionDataManager::instance();
    // Meets the condition of both missions at once, so the check finds two.
    GlobalData::instance().friendInvitationFlag = true;
    const auto cleared = missions.CheckClearMission();
    ASSERT_EQ(cleared.size(), 2u);
    // The check alone changes nothing. Committing just the first result badges its picture and
    // leaves mission 7 to be found again.
    missions.CommitCheckClearMission({cleared[0]});
    EXPECT_EQ(Record().GetNewMissionNum(), 1);
    EXPECT_EQ(missions.CheckClearMission().size(), 1u);
    EXPECT_EQ(missions.CheckClearMission()[0].missionId, 7);

    missions.Save();
    // Cleared after the save and so lost with the restart, which leaves mission 3 alone in the
    // list.
    missions.CommitClearMission(7);
    Restart();
    EXPECT_EQ(MissionDataManager::instance().GetPostServerData(), "3");
    EXPECT_EQ(CollectionDataManager::instanse().GetNewMissionNum(), 1) << "the collection was saved with the badge";
}

TEST(MissionTexts, TypesThatCountNothingStandAtNoneOfOneAndAnUnknownTypeHasNoText) {
    using enum MissionDataMaster::MissionType;
    EXPECT_EQ(MissionDataManager::GetMissionClearInfo(TOURNAMENT_WIN_NUMBER, 12), "トーナメントで12勝した");
    // The cast makes a value that none of the named types has; it must give an empty text instead
    // of failing.
    EXPECT_EQ(MissionDataManager::GetMissionClearInfo(MissionDataMaster::MissionType{18}, 1), "");
    for (const auto type : {FRIEND_INVITE, FRIEND_aikotoFACE_TO_FACE, FRIEND_WATCHWORD, RANKING_THIS_MONTH_IN,
                            CHALLENGE_WIN_LEVEL, MissionDataMaster::MissionType{18}}) {
        // The required number, 5, is passed but not used for these types: progress reads 0 of 1,
        // not 0 of 5.
        const auto [num, max] = MissionDataManager::GetMissionClearState(type, 5);
        EXPECT_EQ(num, 0) << ToInt(type);
        EXPECT_EQ(max, 1) << ToInt(type);
    }
}

}  // namespace
}  // namespace luminar
