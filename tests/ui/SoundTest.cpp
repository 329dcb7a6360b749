#include <filesystem>

#include "KitTest.h"
#include "core/save/AssetBundleSaveData.h"
#include "core/util/Util.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Stands for an earlier run that downloaded every bundle.
class Downloaded final : public SaveBaseData {
public:
    Downloaded() : SaveBaseData(AssetBundleSaveData::SAVE_DATA_LABEL, AssetBundleSaveData::SAVE_DATA_VERSION) {}

    std::vector<std::string> files;

private:
    void OnWrite(BinaryWriter& writer) const override { Util::WriteList(writer, files, &BinaryWriter::WriteString); }
};

class SoundTest : public KitTest {
protected:
    void InstallMusic() {
        AssetBundleSaveData& bundles = AssetBundleSaveData::instance();
        std::filesystem::create_directories(bundles.GetAssetBundleSavePath());
        Downloaded record;
        for (const auto& file : std::filesystem::directory_iterator(ShareFolder() / "host/resource")) {
            std::filesystem::copy(file, bundles.GetAssetBundleSavePath());
            record.files.push_back(file.path().filename());
        }
        record.Save();
        bundles.Load();
        Await(bundles.LoadAsetBundle());
    }

    SoundManager& sound = SoundManager::instance();
};

TEST_F(SoundTest, ASoundDoesNotStackWithinATenthOfASecond) {
    PlaySe(SeType::STAR);
    runtime->Step(0.05);
    PlaySe(SeType::STAR);
    PlaySe(SeType::COUNT);
    runtime->Step(0.07);
    PlaySe(SeType::STAR);
    EXPECT_EQ(Sounds().size(), 3u);
}

TEST_F(SoundTest, TheSameMusicGoesOnAndOtherMusicWaitsForTheFadeOut) {
    sound.PlayBgm(BgmType::ALL);
    EXPECT_FALSE(sound.isBgmPlaying()) << "nothing is downloaded yet";
    InstallMusic();
    sound.PlayBgm(BgmType::ALL);
    sound.PlayBgm(BgmType::ALL, 0.75f);
    sound.PlayBgm(BgmType::RESULT, 1);
    StepSeconds(0.9);
    EXPECT_EQ(Sounds().size(), 1u);
    StepSeconds(0.2);
    EXPECT_THAT(Sounds(), ElementsAre(HasSubstr("BGM_title"), HasSubstr("BGM_result")));
}

TEST_F(SoundTest, OnlyOtherMusicCallsOffAStop) {
    InstallMusic();
    sound.PlayBgm(BgmType::ALL);
    sound.StopBgm(1);
    sound.PlayBgm(BgmType::RESULT);
    StepSeconds(2);
    EXPECT_TRUE(sound.isBgmPlaying());
    sound.StopBgm(1);
    sound.PlayBgm(BgmType::RESULT);
    StepSeconds(2);
    EXPECT_FALSE(sound.isBgmPlaying());
}

}  // namespace

}  // namespace luminar
