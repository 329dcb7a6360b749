/*
 * Runs the downloads of resource bundles and collection pictures against a real backend that works
 * in a temporary folder. The fixture registers a player, keeps the boot answer and hands its
 * blocks to the singletons that decide what is due. Each test then downloads, disturbs a file or
 * the table, and asks again what is missing. Await carries an asynchronous download or load to its
 * end before its result is checked.
 */
#include "collection/data/CollectionAssetBundleManager.h"
#include "collection/data/CollectionDataManager.h"
#include "core/save/AssetBundleSaveData.h"
#include "server/Backend.h"
#include "tests/core/RecordTest.h"
#include "tests/support/ApiPlayer.h"

namespace luminar {

namespace {

using testing::SizeIs;

/// A run that has the real backend's answer to a first boot.
class DownloadTest : public RecordTest {
protected:
    DownloadTest() {
        server::ApiPlayer player{server::PortOf(backend.baseUrl()), "0123456789abcdef0123456789abcdef"};
        player.Post("create/top", {{"name", "Ken"}});
        // The backend builds its addresses from the host that the request names.
        boot = MyJsonObject(ReplaceAll(player.PostRaw("boot/top"), "http://lounge.test/", backend.baseUrl()));
        TakeBootAnswer();
    }

    // The answer must hold define, resource, and mst_data with collection_data, since each is
    // dereferenced directly.
    void TakeBootAnswer() {
        GlobalData::instance().serverConstantsData.ReadResponce(*boot["define"]);
        CollectionDataMaster::OnWriteMasterData(*boot["mst_data"]->GetField("collection_data"));
        resources().ReadResponce(*boot["resource"]);
    }

    static AssetBundleSaveData& resources() { return AssetBundleSaveData::instance(); }
    static CollectionAssetBundleManager& pictures() { return CollectionAssetBundleManager::instance(); }

    // Declared before the backend, which takes its path: the folder exists first and is destroyed
    // after it.
    TemporaryFolder serverFolder;
    server::Backend backend{{.dataFolder = serverFolder.path()}};
    MyJsonObject boot;
};

TEST_F(DownloadTest, ResourcesAreFetchedOnceAndAgainWhenDamaged) {
    ASSERT_TRUE(resources().CheckDownlod());
    Await(resources().Download());
    Restart();
    TakeBootAnswer();
    EXPECT_FALSE(resources().CheckDownlod());

    // Junk in one bundle spoils that bundle alone. The other two still load, but a download is due
    // again.
    ASSERT_TRUE(WriteFileAtomically(resources().GetAssetBundleSavePath() / "BGM_coffee.wav.unity3d", AsBytes("junk")));
    Await(resources().LoadAsetBundle());
    EXPECT_NE(resources().GetResource<Sound>("BGM_title.wav"), nullptr);
    EXPECT_NE(resources().GetResource<Atlas>("MissionThumbnail"), nullptr);
    EXPECT_EQ(resources().GetResource<Sound>("BGM_coffee.wav"), nullptr);
    EXPECT_TRUE(resources().CheckDownlod());
}

TEST_F(DownloadTest, AFailedWriteEndsTheRunWithoutRecordingTheVersion) {
    // A folder that is not empty stands where the bundle file belongs, so no file can take its
    // place.
    ASSERT_TRUE(CreatePrivateFolder(resources().GetAssetBundleSavePath() / "BGM_title.wav.unity3d" / "obstacle"));
    Await(resources().Download());
    EXPECT_TRUE(resources().flgEndDL && resources().flgErrorDL);
    // A failed file does not end the count short of the total.
    EXPECT_EQ(resources().indexDL, resources().GetNumDL());
    EXPECT_TRUE(resources().CheckDownlod());
}

TEST_F(DownloadTest, PicturesStayInTheirFolderAndAreFetchedAgainWhenUnreadable) {
    auto files = pictures().GetCollectionDownloadList(CollectionType::PRE_IN);
    const std::string firstName = files.at(0).fileName;
    // One extra name climbs out of the picture folder, the other is one the server does not have.
    // With n real pictures the list holds n + 2 and dlIndex ends at n, so neither counts as
    // fetched.
    files.insert(files.begin(), {{"../android/" + firstName, "1"}, {"no_such_picture", "1"}});
    Await(pictures().DownloadStart(files));
    EXPECT_EQ(pictures().dlIndex + 2u, files.size());
    EXPECT_THAT(pictures().GetCollectionDownloadList(CollectionType::PRE_IN), SizeIs(0));

    std::filesystem::remove(pictures().GetAssetResourceSavePath() / (firstName + ".unity3d"));
    Await(pictures().LoadCollectionTexture(CollectionType::PRE_IN));
    EXPECT_EQ(CollectionDataManager::instanse().GetTex(1), nullptr);
    EXPECT_NE(CollectionDataManager::instanse().GetTex(2), nullptr);
    Restart();
    EXPECT_THAT(pictures().GetCollectionDownloadList(CollectionType::PRE_IN), SizeIs(1));
}

TEST_F(DownloadTest, APictureIsFetchedAgainOnlyWhenTheTableNamesAnotherVersion) {
    const std::size_t pictureCount = pictures().GetCollectionDownloadList(CollectionType::PRE_IN).size();
    Await(pictures().CollectionDownload(CollectionType::PRE_IN));
    ASSERT_THAT(pictures().GetCollectionDownloadList(CollectionType::PRE_IN), SizeIs(0));

    const std::string table = boot["mst_data"]->GetField("collection_data")->print();
    CollectionDataMaster::OnWriteMasterData(
        MyJsonObject(ReplaceAll(table, R"("res_file_ver":"1")", R"("res_file_ver":"2")")));
    Restart();
    // Only the constants are read again: TakeBootAnswer would also write the old table, with
    // version 1, over the changed one.
    GlobalData::instance().serverConstantsData.ReadResponce(*boot["define"]);
    const auto files = pictures().GetCollectionDownloadList(CollectionType::PRE_IN);
    ASSERT_THAT(files, SizeIs(pictureCount));
    EXPECT_EQ(files[0].version, "2");
    Await(pictures().DownloadStart(files));
    EXPECT_EQ(pictures().dlIndex, static_cast<int>(pictureCount));
    EXPECT_THAT(pictures().GetCollectionDownloadList(CollectionType::PRE_IN), SizeIs(0));
}

}  // namespace

}  // namespace luminar
