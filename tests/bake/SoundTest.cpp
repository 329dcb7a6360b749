#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bake/sound/Performance.h"

namespace luminar::bake {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Score Only(const char* text) {
    return ParseScores(text).at(0);
}

double Decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

TEST(Score, LengthAndVelocityHoldUntilChanged) {
    const Score score = Only("chord open C3+G3\nsound a\nplay 0 gain=-3 C4:.5@90 F#4\n  r:1 open+Bb4:2@40 |");
    EXPECT_THAT(score.lines.at(0).notes,
                ElementsAre(FieldsAre(0, 0.5, 60, 90), FieldsAre(0.5, 0.5, 66, 90), FieldsAre(2, 2, 48, 40),
                            FieldsAre(2, 2, 55, 40), FieldsAre(2, 2, 70, 40)));
}

TEST(Score, MusicRepeatsShortLinesAndSwingsOnlyOffBeats) {
    const Score score = Only("sound a loop=3 tempo=60 swing=.75\ndrums 40 r:1 D2:3 |");
    ASSERT_EQ(score.lines.at(0).notes.size(), 3u);
    EXPECT_EQ(score.lines[0].notes[2].beat, 9);
    EXPECT_DOUBLE_EQ(score.SecondsAt(2.5), 2.75);
    EXPECT_DOUBLE_EQ(score.SecondsAt(2.25), 2.25);
}

TEST(Score, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"sound a\nplay 0\nC4:3 |", "line 3: a bar is off"},      {"sound a\nplay 0 H4", "'H4' is no note"},
        {"sound a\ntone loud=1", "'loud=1' is no setting"},       {"sound a\nC4", "need a 'play'"},
        {"sound a loop=3\nplay 0 C4:8", "does not fit the loop"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { ParseScores(mistake.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
}

TEST(Performance, ReachesItsLevelUnlessThatWouldClip) {
    EXPECT_NEAR(Decibels(Perform(Only("sound a level=-20\ntone for=1")).Loudness()), -20, 0.01);
    EXPECT_LT(Decibels(Perform(Only("sound a level=-6\nnoise for=.01")).Peak()), -3);
}

TEST(Performance, MusicIsLevelledOverItsWholeLoopAndEffectsByTheirLoudestMoment) {
    const std::string phrase = " tempo=120 level=-30\nplay 11 C5:1 r:7";
    const Recording music = Perform(Only(("sound a loop=2" + phrase).c_str()));
    const Recording effect = Perform(Only(("sound a" + phrase).c_str()));
    EXPECT_NEAR(Decibels(music.Rms()), -30, 0.01);
    EXPECT_NEAR(Decibels(effect.Loudness()), -30, 0.01);
    EXPECT_GT(Decibels(music.Loudness()), -25) << "a quiet bar makes the rest of the loop louder";
}

TEST(Performance, MusicIsExactlyItsBarsLongAndRingsOverTheSeam) {
    const Recording loop = Perform(Only("sound a loop=1 tempo=120\nplay 11 r:3.75 C5:.25"));
    ASSERT_EQ(loop.frames(), Recording::FramesIn(2));
    Recording opening = loop;
    opening.samples.resize(Recording::FramesIn(0.01) * Recording::CHANNELS);
    EXPECT_GT(opening.Peak(), loop.Peak() / 10);
}

}  // namespace
}  // namespace luminar::bake
