/*
 * Runs each fuzz target as an ordinary parameterised test, without a fuzzer. It takes the seeds,
 * the first half of each seed and the saved findings, and any logged error fails the test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Files.h"
#include "base/Log.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace luminar {
namespace {

using HostileBytes = testing::TestWithParam<FuzzTarget>;

TEST_P(HostileBytes, SeedsTheirHalvesAndPastFindingsDoNoHarm) {
    const FuzzTarget& target = GetParam();
    const Log::Listener noErrors(
        [](Log::Level level, std::string_view message) { EXPECT_LT(level, Log::Level::ERROR) << message; });
    for (const Bytes& seed : target.seeds()) {
        target.take(seed);
        target.take(ByteView(seed).first(seed.size() / 2));
    }
    for (const auto& file : std::filesystem::directory_iterator(LUMINAR_FUZZ_FINDINGS)) {
        SCOPED_TRACE(file.path().string());
        // A finding belongs to the target whose name and a hyphen begin its file name; the others
        // are passed over.
        if (file.path().filename().string().starts_with(std::string(target.name) + '-')) target.take(*ReadFile(file));
    }
}

// GoogleTest does not allow hyphens in test names, so "http-request" becomes "http_request".
INSTANTIATE_TEST_SUITE_P(, HostileBytes, testing::ValuesIn(FuzzTarget::All()), [](const auto& info) {
    std::string name(info.param.name);
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace luminar
