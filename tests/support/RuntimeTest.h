#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "platform/Math.h"
#include "platform/Runtime.h"
#include "platform/scene/Node.h"

namespace luminar {

/// A fresh, seeded run on an empty profile, turned at 30 frames a second. The test fails if an error is left in the
/// log.
class RuntimeTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 30;

    RuntimeTest();
    ~RuntimeTest() override;

    /// Ends the run and starts another on the same profile, with `options` as they are now.
    void Restart();

    /// Each frame first lets requests and searches finish.
    void StepFrames(int frames = 1);
    void StepSeconds(double seconds);
    /// False when the condition still fails after `limit` seconds of game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limit = 60);
    /// Runs a routine to its end, on a host of its own.
    void Await(Routine routine);

    /// These take canvas coordinates.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Tap(Vec2 point);

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();

    TemporaryFolder profile;
    RunOptions options;
    std::optional<Runtime> runtime;

private:
    std::vector<std::string> errors;
    Log::Listener listener;
};

}  // namespace luminar
