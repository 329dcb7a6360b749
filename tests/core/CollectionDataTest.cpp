/*
 * Checks the rules for picture pieces, mission clears and gifts on the data managers alone,
 * without any page. The fixture loads a small set of pictures and missions, and each test then
 * feeds in grants or server JSON and reads the managers back. Restart stands between writing and
 * reading where a test is about what was saved.
 */
#include "collection/data/CollectionDataManager.h"
#include "collection/data/MissionDataManager.h"
#include "core/save/MasterSource.h"
#include "core/user/UserRecord.h"
#include "records/data/RankingDataManager.h"
#include "tests/core/RecordTest.h"
#include "title/data/GiftManager.h"

namespace luminar {

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class CollectionDataTest : public RecordTest {
protected:
    // Mission 1 asks for 3 daily wins and unlocks picture 101; mission 2 asks for last month's
    // rank 10 or better and has no picture. Mission 3 has type 99 and must stay uncleared even
    // with a target of 0.
    CollectionDataTest() {
        CollectionDataMaster::OnWriteMasterData(
            MasterSource::ParseCsv("1,0\n101,2\n"
                                   "1001,200,2024-11-01\n1002,200,2024-12-01\n1003,200,2025-02-01\n",
                                   {"collection_id", "collection_type", "open_date"}));
        MissionDataMaster::OnWriteMasterData(MasterSource::ParseCsv(
            "1,4,3,101\n2,16,10\n3,99,0\n", {"mission_id", "mission_type", "param", "collection_id"}));
    }

    // Asks for the instance at every call, so no reference is carried across a Restart.
    static CollectionDataManager& collection() { return CollectionDataManager::instanse(); }
};

TEST_F(CollectionDataTest, PiecesFillAPictureAndBeginTheNewestOpenOne) {
    collection().GetPiece(1001, 62);
    // Two pieces bring 1001 from 62 to 64 and the third begins 1002. The new list of 1001 then
    // holds this grant's two, not the 62 before them.
    EXPECT_EQ(collection().GetPiece(3), 1002);
    EXPECT_THAT(collection().GetCollectionData(1001)->newPieceIndexs, SizeIs(2));
    EXPECT_THAT(collection().sendDataList(), SizeIs(2));
    // 1002 has room for 63 more and the other 37 are dropped, as 1003 opens later. With nothing
    // left to fill, the next grant returns -1.
    EXPECT_EQ(collection().GetPiece(100), 1002);
    EXPECT_EQ(collection().GetPiece(1), -1);
    EXPECT_EQ(collection().GetAllCollectionPieceNum(), 128);
}

TEST_F(CollectionDataTest, TheServersPiecesAreCheckedAndMergedInPlace) {
    collection().GetPiece(1001, 1);
    const auto held = collection().GetCollectionData(1001);
    // Picture 9 has no master row, and the entry after it is still read. Of the held pieces, 64
    // and -1 lie outside 0 to 63 and the second 5 is a repeat. Piece 7 cannot be placed, nor 8 be
    // new, since neither is held.
    collection().OnWriteServerData(MyJsonObject(R"([{"collection_id":9},{"collection_id":1001,
        "get_index_list":"5,64,9,-1,5,12","set_index_list":"12,7,12","new_index_list":"9,12,8"}])"));
    EXPECT_THAT(held->hasPieseIndexs, ElementsAre(5, 9, 12));
    EXPECT_THAT(held->fixPieceIndexs, ElementsAre(12));
    collection().DeletePiece(1001, 1);
    EXPECT_THAT(held->newPieceIndexs, ElementsAre(9));
    EXPECT_THAT(held->fixPieceIndexs, SizeIs(0));
}

TEST_F(CollectionDataTest, WonPiecesOutlastTheServersCopyUntilItHasAcceptedThem) {
    collection().GetPiece(2);
    collection().Save();
    Restart();
    // Neither a list without the picture nor an entry without pieces may take the two won pieces
    // away. After MarkUploaded the server's list decides, and the picture goes.
    collection().OnWriteServerData(MyJsonObject::arr());
    collection().OnWriteServerData(MyJsonObject(R"([{"collection_id":1002}])"));
    EXPECT_EQ(collection().GetAllCollectionPieceNum(), 2);
    collection().MarkUploaded(1002);
    collection().OnWriteServerData(MyJsonObject::arr());
    EXPECT_EQ(collection().GetCollectionData(1002), nullptr);
}

TEST_F(CollectionDataTest, AMissionClearsOnceAndUnlocksItsPicture) {
    MissionDataManager& missions = MissionDataManager::instance();
    // Rank -1 must not pass as better than 10, and rank 11 just misses. The third count is 2
    // because checking alone commits nothing, so mission 1 is still listed.
    for (const auto& [wins, rank, cleared] : {std::tuple{2, -1, 0}, {3, 11, 1}, {3, 10, 2}}) {
        UserRecord::instanse().ReadOwnRecords(MyJsonObject(fmt::format(R"({{"daily_all":{{"win":{}}}}})", wins)));
        RankingDataManager::instance().OnWriteServerData(MyJsonObject(fmt::format(R"({{"self_rank":{}}})", rank)));
        RankingDataManager::instance().CommitServerData(RankingDataManager::RankingType::LAST_MONTH);
        EXPECT_THAT(missions.CheckClearMission(), SizeIs(cleared));
    }
    EXPECT_EQ(collection().GetCollectionData(101)->GetSortIndex(), 10101);
    missions.CommitCheckClearMission(missions.CheckClearMission());
    EXPECT_THAT(missions.CheckClearMission(), SizeIs(0));
    EXPECT_EQ(missions.GetPostServerData(), "1,2");
    EXPECT_TRUE(collection().CheckUnlock(101));
    EXPECT_EQ(collection().GetNewMissionNum(), 1);
}

TEST_F(CollectionDataTest, AGiftGrantsWhatExistsAndIsSaved) {
    GiftManager& gifts = GiftManager::instance();
    // Picture 1 is not a piece picture and 9 does not exist, so 1003 alone is granted, even before
    // its opening date.
    gifts.OnWriteServerData(MyJsonObject(R"([{"id":1,"param":{"cl":{"1003":4,"1":2,"9":2},"mt":{"1":0},"load":1}}])"));
    EXPECT_THAT(gifts.ExecGrant(gifts.GetList()), ElementsAre(1003));
    EXPECT_TRUE(gifts.serverSaveFlag && gifts.serverLoadFlag);
    // No Save is called here: the grant itself must have stored the pieces and the mission's
    // unlock.
    Restart();
    EXPECT_EQ(collection().GetAllCollectionPieceNum(), 4);
    EXPECT_TRUE(collection().CheckUnlock(101));
}

}  // namespace

}  // namespace luminar
