#include <atomic>

#include "platform/Journal.h"
#include "platform/audio/Sound.h"
#include "platform/device/Device.h"
#include "platform/net/HttpRequest.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Profile.h"
#include "server/Backend.h"
#include "server/http/HttpServer.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {
namespace {

using Storage = RuntimeTest;

TEST_F(Storage, PreferencesAndTheDeviceIdSurviveARestart) {
    const std::string id = Device::UniqueId();
    Preferences::SetString("old", "gone");
    Preferences::DeleteAll();
    Preferences::SetString("名前", std::string("a\0b", 3));
    Restart();
    EXPECT_EQ(Preferences::GetString("名前").size(), 3u);
    EXPECT_FALSE(Preferences::Has("old"));
    EXPECT_EQ(Device::UniqueId(), id);
}

TEST_F(Storage, AProfileServesOneGameAtATimeAndOneServer) {
    auto first = *Profile::Open(profile.path(), "");
    EXPECT_THAT(Profile::Open(profile.path(), "").error(), testing::HasSubstr("another game"));
    EXPECT_TRUE(Profile::Open(profile.path(), "https://example.test/.."));
    EXPECT_EQ(std::filesystem::status(first->folder()).permissions(), std::filesystem::perms::owner_all);
    first.reset();
    EXPECT_TRUE(Profile::Open(profile.path(), ""));
}

TEST_F(Storage, DownloadsAreBoundedAndDamagedBundlesRefused) {
    const server::Backend backend({.dataFolder = profile.path() / "server"});
    const std::string url = backend.baseUrl() + "assets/resource/BGM_title.wav.unity3d";
    const auto whole = HttpRequest::Get(url);
    const auto tooLarge = HttpRequest::Get(url, {.sizeLimit = 1000});
    const auto absent = HttpRequest::Get(url + "x");
    const auto plain = HttpRequest::Get("http://example.test/");
    EXPECT_FALSE(whole.IsDone());
    ASSERT_TRUE(StepUntil([&] { return whole.IsDone() && tooLarge.IsDone() && absent.IsDone() && plain.IsDone(); }));
    EXPECT_EQ(tooLarge.error(), "The answer is too large");
    EXPECT_EQ(absent.error(), "HTTP status 404");
    EXPECT_EQ(plain.error(), "Unsupported protocol");

    EXPECT_GT((*Bundle::Open(whole.body()))->LoadSound("BGM_title.wav")->length(), 45);
    Bytes damaged = whole.body();
    damaged[damaged.size() / 2] ^= 1;
    EXPECT_FALSE(Bundle::Open(damaged));
    EXPECT_FALSE(Bundle::Open(ByteView(whole.body()).first(1000)));
    EXPECT_FALSE(Bundle::Open({}));
}

TEST_F(Storage, APoorNetworkDelaysLosesAndRepeatsAnswers) {
    std::atomic<int> served = 0;
    server::Router router;
    router.Add("/", [&](const server::Request&) {
        ++served;
        return server::Response::Ok("text/plain", "answer");
    });
    const server::HttpServer backend({}, std::move(router));
    const auto ask = [&](const NetworkTrouble& trouble) {
        Application::SetNetworkTrouble(trouble);
        auto request = HttpRequest::Get(backend.baseUrl());
        Application::SetNetworkTrouble({});
        return request;
    };

    const auto lost = ask({.lost = 1});
    const auto repeated = ask({.repeated = 1});
    ASSERT_TRUE(StepUntil([&] { return lost.IsDone() && repeated.IsDone() && served == 3; }));
    EXPECT_EQ(lost.status(), 0);
    EXPECT_FALSE(lost.error().empty());
    EXPECT_TRUE(lost.body().empty());
    EXPECT_EQ(AsText(repeated.body()), "answer");

    const auto late = ask({.delayed = 1, .longestDelay = 10});
    ASSERT_TRUE(StepUntil([&] { return served == 4; }));
    StepFrames(2);
    EXPECT_FALSE(late.IsDone()) << "a delay of up to ten seconds, chosen by a seeded chance, was almost none";
    ASSERT_TRUE(StepUntil([&] { return late.IsDone(); }, 11));
    EXPECT_EQ(AsText(late.body()), "answer");
}

TEST_F(Storage, OnlyWebMailAndStoreAddressesAreOpened) {
    for (const char* address : {"file:///etc/passwd", "--help", "mailto:a@example.test"}) Device::OpenAddress(address);
    EXPECT_THAT(Journal::instance().openedAddresses, testing::ElementsAre("mailto:a@example.test"));
}

}  // namespace
}  // namespace luminar
