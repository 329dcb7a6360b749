#include "tools/drive/Monkey.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/Grid.h"
#include "platform/Application.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/TextField.h"
#include "tools/drive/Hand.h"
#include "tools/drive/MatchProbe.h"
#include "tools/drive/Pace.h"

namespace luminar {
namespace {

constexpr std::string_view WORDS[] = {
    "", "1", "-", "123456789", "abcd", "ルミナー", "あいうえおかきくけこさしすせそ", "\"\\{0}", "😀 😀",
};

/// Moves come in runs, or he would find the way out in the menu before any game reached its result.
constexpr int MOST_MOVES_IN_A_RUN = 30;
constexpr int FRAMES_TO_WAIT_FOR_TURN = 5 * Pace::FRAMES_PER_SECOND;
constexpr std::string_view SCENE_WHERE_BACK_QUITS = "VelmoraAdSample";

/// A marked square, or any when the marks are switched off.
int LikelySquare(Random& random) {
    const auto marked = MatchProbe::MarkedSquares();
    if (marked.empty()) return ALL_SQUARES[random.Next(Count(ALL_SQUARES))];
    return *Squares::ParseMoveCode(marked[random.Next(Count(marked))]);
}

/// Of the quit dialog's buttons only the right-hand one, which says no, is left.
std::vector<Sight::Thing> HarmlessTouchables() {
    auto things = Sight::Touchables();
    std::erase_if(things, [](const Sight::Thing& thing) {
        return Contains(thing.name, "AppEndDialog") && thing.rect.min.x < Screen::Width() / 2.f;
    });
    return things;
}

}  // namespace

bool Monkey::Act() {
    std::vector<Sight::Thing> things;
    if (!pace.Await([&] { return !(things = HarmlessTouchables()).empty(); })) return false;
    const bool mayRoam = Sight::Find(Sight::Kind::OBJECT, "AppEndDialog").empty();
    const Vec2 target = things[random.Next(Count(things))].rect.Centre();

    const int dice = random.Next(100);
    if (TextField::Selected() && dice < 70) {
        if (hand.Type(WORDS[random.Next(Count(WORDS))]) && dice < 50) static_cast<void>(hand.Submit());
    } else if (mayRoam && MatchProbe::TakesMove() && dice < 40) {
        PlayMoves();
    } else if (dice < 70 || !mayRoam) {
        hand.Tap(target);
    } else if (dice < 85) {
        hand.Tap(Anywhere());
    } else if (dice < 97) {
        hand.Drag(target, Anywhere(), dice % 2 == 0);
    } else if (Scenes::ActiveName() != SCENE_WHERE_BACK_QUITS) {
        hand.Back();
    }
    // Mostly in a hurry, since most faults hide in the middle of an animation.
    pace.Run(random.Next(4) == 0 ? random.NextFloat(0.3f, 1.5f) : random.NextFloat(0, 0.3f));
    return true;
}

void Monkey::PlayMoves() {
    for (int left = 1 + random.Next(MOST_MOVES_IN_A_RUN); left > 0; --left) {
        for (int frame = 0; frame < FRAMES_TO_WAIT_FOR_TURN && !MatchProbe::TakesMove(); ++frame) pace.Step();
        if (!MatchProbe::TakesMove()) return;
        hand.Tap(MatchProbe::PlaceOf(LikelySquare(random)));
    }
}

Vec2 Monkey::Anywhere() {
    return {random.Next(Screen::Width()), random.Next(Screen::Height())};
}

}  // namespace luminar
