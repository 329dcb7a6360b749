/*
 * Drives a whole game run from a test, one fixed frame at a time. Time passes only through
 * `StepFrames`, which the waiting and pointer methods all end in. Errors logged meanwhile gather
 * in one list, which must be empty at teardown unless the test has taken them out.
 */
#include "tests/support/RuntimeTest.h"

#include "base/Numbers.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"

namespace luminar {

// Member order matters: `options` reads `profile`, and `runtime` reads `options`.
RuntimeTest::RuntimeTest()
    : options{.profileFolder = profile.path(), .seed = 1, .startTime = DateTime::From(2026, 6, 15, 12)},
      runtime(std::in_place, options),
      listener([this](Log::Level level, std::string_view message) {
          if (level >= Log::Level::ERROR) errors.emplace_back(message);
      }) {}

RuntimeTest::~RuntimeTest() {
    // Ended before the check, so that errors logged during shutdown count too.
    runtime.reset();
    EXPECT_THAT(errors, testing::IsEmpty());
}

void RuntimeTest::Restart() {
    runtime.reset();
    runtime.emplace(options);
}

void RuntimeTest::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        runtime->AwaitPendingWork();
        runtime->Step(FRAME);
    }
}

void RuntimeTest::StepSeconds(double seconds) {
    // Rounds to whole frames: 0.5 s is 15, 0.01 s is none.
    StepFrames(RoundToInt(seconds / FRAME));
}

bool RuntimeTest::StepUntil(const std::function<bool()>& condition, double limit) {
    // Tested before the first frame, so a condition that already holds costs no game time.
    for (double waited = 0; !condition(); waited += FRAME) {
        if (waited > limit) return false;
        StepFrames();
    }
    return true;
}

void RuntimeTest::Await(Routine routine) {
    Node& host = Node::CreateRoot("TestHost");
    // Lets the routine outlive a change of scene.
    host.KeepAcrossScenes();
    const RoutineHandle handle = host.Add<Component>().Run(std::move(routine));
    EXPECT_TRUE(StepUntil([&] { return !handle.IsRunning(); })) << "the routine never ended";
}

void RuntimeTest::Press(Vec2 point) {
    Input::Post({InputEvent::Kind::POINTER_DOWN, Canvas::ToScreen(point)});
    StepFrames();
}

void RuntimeTest::MoveTo(Vec2 point) {
    Input::Post({InputEvent::Kind::POINTER_MOVE, Canvas::ToScreen(point)});
    StepFrames();
}

void RuntimeTest::Release() {
    // Lifts where the pointer last was, so the press or move must have had its frame.
    Input::Post({InputEvent::Kind::POINTER_UP, Input::PointerPosition()});
    StepFrames();
}

void RuntimeTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

std::vector<std::string> RuntimeTest::TakeErrors() {
    return std::exchange(errors, {});
}

}  // namespace luminar
