/*
 * Runs the game's own ad front end against a backend started inside the test, and once against a
 * socket that never replies. The fixture points the game at the backend, waits for `Init` and
 * creates both banners hidden, so each test starts with ads loaded but nothing on show.
 */
#include "ads/AdManagerReversi.h"

#include <arpa/inet.h>
#include <unistd.h>

#include "core/GlobalData.h"
#include "platform/Journal.h"
#include "platform/widgets/TextureWidget.h"
#include "server/Backend.h"
#include "tests/ads/AdTest.h"

namespace luminar {
namespace {

AdManagerReversi& ads() {
    return AdManagerReversi::instance();
}

class AdFrontEndTest : public AdScreenTest {
protected:
    AdFrontEndTest() {
        options.debugBuild = true;
        UseServer(backend.baseUrl());
        Await(ads().Init());
        ads().CreateBunner(false);
        ads().CreateBunnerVelmora(false);
        StepSeconds(1);
    }

    // The folder must be declared before the backend, which takes its path while being built and
    // is destroyed first.
    TemporaryFolder serverData;
    server::Backend backend{{.dataFolder = serverData.path()}};
};

TEST_F(AdFrontEndTest, BannersShowOnlyWhenAskedAndAllowed) {
    ads().CreateBunner(true);
    EXPECT_FALSE(Sees("AdBanner") || Sees("HouseAdBanner"));

    ads().SetVisibleBunner(true);
    ads().SetVisibleBunnerVelmora(true);
    // The canvas reaches from -568 to 568 and a banner is 100 high, so the upper one begins at 468
    // and the lower one ends at -468.
    EXPECT_EQ(AreaOf("AdBanner").min, Vec2(-320, 468));
    EXPECT_EQ(AreaOf("HouseAdBanner").max, Vec2(320, -468));

    GlobalData::instance().devflgHideAd = true;
    ads().SetVisibleBunner(true);
    EXPECT_FALSE(Sees("AdBanner") || ads().IsVisibleBunner());
}

TEST_F(AdFrontEndTest, HouseAdsTakeTurns) {
    ads().SetVisibleBunnerVelmora(true);
    for (int turn = 0; turn < 3; ++turn) {
        const Ref<TextureWidget> shown = Scenes::FindNode("HouseAdBanner")->GetBelow<TextureWidget>();
        ASSERT_TRUE(shown);
        StepSeconds(31);
        // The `Ref` turns empty once its widget is destroyed, which shows that a new ad has
        // replaced the old one.
        EXPECT_FALSE(shown);
    }
    TapOn("HouseAdBanner");
    StepSeconds(0.2);
    EXPECT_THAT(Journal::instance().openedAddresses, testing::ElementsAre(backend.baseUrl() + "sp/products.html"));
}

TEST_F(AdFrontEndTest, PlaysBothFullScreenKindsAndHandsInTheResultsAtTheNextStart) {
    Await(ads().ReadyInterstitial());
    const RoutineHandle show = ads().Run(ads().ShowInterstitial());
    TapOn("AdClose");
    ASSERT_TRUE(StepUntil([&] { return !show.IsRunning(); }, 1));
    bool earned = false;
    ads().ShowMovie([&](bool watched) { earned = watched; });
    EXPECT_TRUE(StepUntil([&] { return earned; }, 10));
    EXPECT_THAT(Journal::instance().missingAssets, testing::IsEmpty());

    Restart();
    // The movie left two results, one for the start and one for the end. They stay in the log
    // until `Init` of the new run sends them.
    EXPECT_EQ(AdResult::instance().resultsMovie.size(), 2u);
    EXPECT_EQ(AdResult::instance().resultsInterstitial.size(), 1u);
    Await(ads().Init());
    EXPECT_TRUE(StepUntil([] { return AdResult::instance().resultsMovie.empty(); }, 1));
}

TEST_F(AdScreenTest, TheGameGoesOnWhenTheAdServerNeverAnswers) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, which `getsockname` then reads back. Connections
    // are queued but never accepted, so a request gets no reply.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 4);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    UseServer(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)));

    Await(ads().Init());
    close(listener);
    ads().CreateBunner(true);
    Await(ads().ReadyInterstitial());
    Await(ads().ShowInterstitial());
    // Starts empty, so that an answer of false can be told from no answer at all.
    std::optional<bool> earned;
    ads().ShowMovie([&](bool watched) { earned = watched; });
    StepFrames(2);
    EXPECT_EQ(earned, false);
}

}  // namespace
}  // namespace luminar
