/*
 * Checks when sound effects and music start, by stepping the clock and reading the list of sounds
 * played. Music has to be installed and awaited before it can play.
 */
#include "KitTest.h"
#include "Music.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SoundTest : public KitTest {
protected:
    SoundManager& sound = SoundManager::instance();
};

TEST_F(SoundTest, ASoundDoesNotStackWithinATenthOfASecond) {
    PlaySe(SeType::STAR);
    runtime->Step(0.05);
    PlaySe(SeType::STAR);
    PlaySe(SeType::COUNT);
    // This makes 0.05 + 0.07 = 0.12 seconds since the first star, so the next one counts again;
    // the different sound between them was not held back.
    runtime->Step(0.07);
    PlaySe(SeType::STAR);
    EXPECT_EQ(Sounds().size(), 3u);
}

TEST_F(SoundTest, TheSameMusicGoesOnAndOtherMusicWaitsForTheFadeOut) {
    sound.PlayBgm(BgmType::ALL);
    EXPECT_FALSE(sound.isBgmPlaying()) << "nothing is downloaded yet";
    Await(InstallMusic());
    sound.PlayBgm(BgmType::ALL);
    sound.PlayBgm(BgmType::ALL, 0.75f);
    sound.PlayBgm(BgmType::RESULT, 1);
    StepSeconds(0.9);
    EXPECT_EQ(Sounds().size(), 1u);
    StepSeconds(0.2);
    EXPECT_THAT(Sounds(), ElementsAre(HasSubstr("BGM_title"), HasSubstr("BGM_result")));
}

TEST_F(SoundTest, OnlyOtherMusicCallsOffAStop) {
    Await(InstallMusic());
    sound.PlayBgm(BgmType::ALL);
    sound.StopBgm(1);
    sound.PlayBgm(BgmType::RESULT);
    StepSeconds(2);
    EXPECT_TRUE(sound.isBgmPlaying());
    sound.StopBgm(1);
    // RESULT is already playing now, so asking for it again leaves the stop in force.
    sound.PlayBgm(BgmType::RESULT);
    StepSeconds(2);
    EXPECT_FALSE(sound.isBgmPlaying());
}

}  // namespace

}  // namespace luminar
