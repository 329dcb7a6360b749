/*
 * Checks the ad manager from the choice of a network through loading and showing to the reports
 * sent afterwards. Most tests feed it a server reply with `Fetch`, let simulated time pass, tap on
 * nodes by name and compare the uploads. An upload reads as request, network and result: 1 for
 * success and 2 for failure, while 3 is a click on a banner or the start of a movie. `Restart`
 * begins a new run that finds what the last one stored on disk.
 */
#include "ads/networks/WeightedChoice.h"
#include "ads/plugins/banner/AdPluginNative.h"
#include "ads/plugins/banner/AdPluginVelmora.h"
#include "ads/providers/AdStage.h"
#include "platform/Journal.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/widgets/Canvas.h"
#include "tests/ads/AdTest.h"

namespace luminar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(WeightedChoice, FollowsThePrioritiesWhateverTheirSize) {
    // Shares are the priorities over their sum: 3, 0 and 7 give 0.3, 0 and 0.7. If all are zero
    // the choice is even, and a negative one counts as zero. The last case has a sum beyond the
    // range of `int`.
    const std::pair<std::vector<int>, std::vector<double>> cases[] = {
        {{3, 0, 7}, {0.3, 0, 0.7}}, {{0, 0}, {0.5, 0.5}}, {{-9, 1}, {0, 1}}, {{INT_MAX, INT_MAX, 2}, {0.5, 0.5, 0}}};
    // The fixed seed repeats the same draws in every run. With 2000 draws a share of 0.5 has a
    // standard deviation of about 0.011, so the tolerance of 0.04 leaves ample room.
    Random random(1);
    for (const auto& [priorities, shares] : cases) {
        std::vector<double> drawn(shares.size());
        for (int i = 0; i < 2000; ++i) drawn.at(ChoiceRandomIndex(priorities, random)) += 1.0 / 2000;
        EXPECT_THAT(drawn, testing::Pointwise(testing::DoubleNear(0.04), shares));
    }
    // With nothing to choose from the index is -1, which a caller must check before using it.
    EXPECT_EQ(ChoiceRandomIndex({}, random), -1);
}

TEST(HouseAds, InstalledAppsFallBelowAllOthers) {
    const auto demote = [](int other, int installed) {
        std::vector<HouseAd> ads{{.urlScheme = "a", .priority = other}, {.urlScheme = "b", .priority = installed}};
        // The check receives the scheme with "://" added, though the ad stores it without.
        AdPluginVelmora::DemoteInstalledApps(ads, [](std::string scheme) { return scheme == "b://"; });
        return std::pair(ads[0].priority, ads[1].priority);
    };
    // The installed app ends at half the other's priority, 5 against 10. Half of 1 is no whole
    // number, so in the second case the other ad rises to 2 and the installed one gets 1.
    EXPECT_EQ(demote(10, 30), std::pair(10, 5));
    EXPECT_EQ(demote(1, 4), std::pair(2, 1));
}

TEST_F(AdScreenTest, ABannerIsAsWideAsTheShorterSideAndAsHighAsTheShapeOfTheScreenWants) {
    using Type = AdPluginNative::AspectType;
    // Apart from the tablet with its 90 for 768, the height is 0.15625 of the width: 750 gives
    // 117.1875. The landscape case takes its width from the 1080 side.
    const struct {
        int width, height;
        Type type;
        Vec2 size;
    } cases[] = {
        {768, 1024, Type::iPad, {768, 90}},           {1000, 1300, Type::iPhone4, {1000, 156.25f}},
        {640, 1136, Type::iPhone5, {640, 100}},       {1920, 1080, Type::iPhone6p, {1080, 168.75f}},
        {750, 1334, Type::iPhone6, {750, 117.1875f}}, {1000, 1800, Type::Unknown, {1000, 156.25f}},
        {1080, 2340, Type::Unknown, {1080, 168.75f}},
    };
    for (const auto& [width, height, type, size] : cases) {
        options.screenWidth = width;
        options.screenHeight = height;
        Restart();
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        EXPECT_EQ(EnumName(AdPluginNative::GetAspectType()), EnumName(type));
        const Vec2 banner = AdManager::GetBannerSize();
        EXPECT_EQ(std::pair(banner.x, banner.y), std::pair(size.x, size.y));
    }
}

TEST_F(AdTest, ABannerKeepsToItsSideOrCornerAtTheWidthOfItsKind) {
    // On a tablet a standard banner is narrower than the screen.
    options.screenWidth = 768;
    options.screenHeight = 1024;
    Restart();
    using enum BannerPosition;
    const struct {
        std::string code;
        BannerPosition position;
        /// From (0, 0) for the bottom-left to (1, 1) for the top-right.
        Vec2 corner;
        // 0.75 is 576 of the 768 pixels across.
        float shareOfWidth;
    } cases[] = {
        {"nend", Top, {0.5f, 1}, 0.75f},
        {"nend", Bottom, {0.5f, 0}, 0.75f},
        {"nend", TopLeft, {0, 1}, 0.75f},
        {"nend", TopRight, {1, 1}, 0.75f},
        {"nend", BottomLeft, {0, 0}, 0.75f},
        {"nend", BottomRight, {1, 0}, 0.75f},
        {"admob_mediation", BottomRight, {1, 0}, 0.75f},
        {"admob", TopLeft, {0, 1}, 1},
    };
    for (const auto& [code, position, corner, shareOfWidth] : cases) {
        SCOPED_TRACE(code + " " + EnumName(position));
        Fetch({{"adnetwork", {Network(code)}}});
        // A banner can outlive a fetch that names its network again, so the one from the last case
        // has to go first.
        manager().DestroyBanner();
        manager().CreateBanner(position);
        StepSeconds(1);
        const Rect screen = Canvas::Bounds();
        const Rect banner = AreaOf("AdBanner");
        EXPECT_NEAR(banner.Size().x / screen.Size().x, shareOfWidth, 0.01);
        // Picks the same relative point on banner and screen. For `Top`, (0.5, 1) is the middle of
        // the upper edge, and the two points must meet within one unit.
        const Vec2 bannerCorner = banner.min + corner * banner.Size();
        const Vec2 screenCorner = screen.min + corner * screen.Size();
        EXPECT_NEAR(bannerCorner.x, screenCorner.x, 1);
        EXPECT_NEAR(bannerCorner.y, screenCorner.y, 1);
    }
}

TEST_F(AdTest, AnUnusableReplyLeavesTheListsAsTheyWere) {
    // The unknown code is passed over without spoiling the reply, so one network is left as the
    // state to be kept.
    Fetch({{"adnetwork", {Network("admob"), Network("unknown")}}});
    const auto packed = [](const Json& reply) { return std::string(AsText(Json::to_msgpack(reply))); };
    // The replies fail at different depths: no bytes, plain text, a list at the top level, a
    // string in place of the network list, a priority that is not text, and a spot id that is no
    // number.
    const std::string replies[] = {
        "",
        "<html>",
        packed(Json::array()),
        packed({{"adnetwork", "nend"}}),
        packed({{"adnetwork", {Network("nend", 1, {{"priority", 1}})}}}),
        packed({{"adnetwork", {Network("nend", 1, {{"spot_id", "seven"}})}}}),
        packed({{"adnetwork", {Network("velmora")}}}),
        packed({{"result_send_mode", "never"}}),
        "\x81\xa1x" + std::string(200'000, '\x91'),
        "\x81\xa1x\xdd\xff\xff\xff\xff",
    };
    for (const std::string& reply : replies) {
        FetchBytes(reply);
        // The message is cut to 40 characters because one of the replies is over 200,000 bytes
        // long.
        ASSERT_EQ(manager().adNetworks.size(), 1u) << reply.substr(0, 40);
        EXPECT_EQ(manager().GetAdNetworkIdCurrent(), AdNetwork::Id::AdMob);
    }
}

TEST_F(AdTest, EveryReplySetsTheLogSwitchesEvenWhenTheRestFails) {
    using Mode = AdConfig::ResultSendMode;
    // Only "1" turns analytics on, but a reply without the key turns it on too. A missing or
    // unknown send mode means `EveryTime`. The case with the bad spot id shows that both switches
    // are set although its network cannot be read.
    const struct {
        Json reply;
        Mode mode;
        bool analytics;
    } cases[] = {
        {{{"enable_unity_analytics", "1"}}, Mode::EveryTime, true},
        {Json::object(), Mode::EveryTime, true},
        {{{"enable_unity_analytics", "true"}}, Mode::EveryTime, false},
        {{{"result_send_mode", "1"},
          {"enable_unity_analytics", "1"},
          {"adnetwork", {Network("nend", 1, {{"spot_id", "seven"}})}}},
         Mode::InBoot,
         true},
        {{{"result_send_mode", "7"}}, Mode::EveryTime, true},
        {{{"result_send_mode", "0"}, {"enable_unity_analytics", ""}}, Mode::EveryTime, false},
    };
    // The cases share one run, so a value left over from the case before would show: mode "7"
    // follows `InBoot` and must still give `EveryTime`.
    for (const auto& [reply, mode, analytics] : cases) {
        Fetch(reply);
        EXPECT_EQ(AdResult::instance().resultSendMode, mode) << reply.dump();
        EXPECT_EQ(AdResult::instance().enableEngineAnalytics, analytics) << reply.dump();
    }
}

TEST_F(AdTest, KeysStayOutOfTheDebugLog) {
    std::string written;
    const Log::Listener listener([&](Log::Level, std::string_view message) { written += message; });
    Log::SetDebugEnabled(true);
    Fetch({{"adnetwork", {Network("nend")}}});
    manager().CreateBanner(BannerPosition::Top);
    Log::SetDebugEnabled(false);
    // The masked key proves that the request was logged at all. Without that half, an empty log
    // would pass as well.
    EXPECT_THAT(written, testing::AllOf(testing::HasSubstr("api_key=***"), testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(AdTest, AFailedBannerGivesItsPlaceToAnotherNetwork) {
    Fetch({{"reload_time", "5"}, {"adnetwork", {Network("admob", 9, {{"banner_ad_unit_id", ""}}), Network("nend")}}});
    // Set by hand, so that the test does not hang on a draw by priority.
    manager().SetAdNetworkCurrent(manager().adNetworks[0]);
    manager().CreateBanner(BannerPosition::Bottom);
    // One second more than the reload time of 5, enough for the failed banner to be replaced.
    StepSeconds(6);
    EXPECT_THAT(TakeUploads(), ElementsAre("exec_ad_result admob 2"));
    EXPECT_EQ(manager().GetAdNetworkIdCurrent(), AdNetwork::Id::Nend);
    manager().SetVisible(true);
    EXPECT_EQ(AreaOf("AdBanner").min, Vec2(-320, -568));
}

TEST_F(AdTest, ABannerOutlivesItsTwinAndGoesWithItsOwnNetwork) {
    Fetch({{"adnetwork", {Network("admob"), Network("admob")}}});
    // The second entry gets its banner first, then its twin with the same network id.
    for (const int index : {1, 0}) {
        manager().SetAdNetworkCurrent(manager().adNetworks[index]);
        manager().CreateBanner(BannerPosition::Top);
        StepSeconds(1);
    }
    Fetch({{"adnetwork", {Network("admob")}}});
    // Drops the reports of the loads, so that only the click is compared below.
    TakeUploads();
    TapOn("AdBanner");
    EXPECT_THAT(TakeUploads(), ElementsAre("exec_ad_result admob 3"));
    Fetch(Json::object());
    EXPECT_FALSE(Sees("AdBanner"));
}

TEST_F(AdTest, TheLastMediationIdStandsInForASilentServer) {
    Fetch({{"adnetwork", {Network("admob_mediation")}}});
    Restart();
    // The empty reply names no network, so the id has to come from what the run before the restart
    // kept.
    FetchBytes("");
    EXPECT_EQ(manager().GetAdNetworkIdCurrent(), AdNetwork::Id::AdMobMediation);
}

TEST_F(AdTest, EveryInterstitialNetworkShowsTwiceAndReports) {
    for (const std::string code : {"admob", "applovin", "nend", "nend_full", "nend_video"}) {
        SCOPED_TRACE(code);
        Fetch({{"interstitial", {Network(code)}}});
        // A shown ad is used up, as the check of `IsReadyInterstitial` below confirms, so each
        // round loads again.
        for (int round = 0; round < 2; ++round) {
            bool loaded = false;
            manager().ReadyInterstitial([&](bool ready) { loaded = ready; });
            ASSERT_TRUE(StepUntil([&] { return loaded; }, 1));
            const RoutineHandle show = manager().ShowInterstitial();
            EXPECT_TRUE(Input::IsCaptured());
            TapOn("AdLink");
            TapOn(code == "nend_video" ? "AdSkip" : "AdClose");
            const auto uploads = TakeAllResults();
            EXPECT_FALSE(show.IsRunning() || Input::IsCaptured() || manager().IsReadyInterstitial());
            // The tap on the link adds a second report for three of the networks; "admob" and
            // "nend" send just the one for the show.
            EXPECT_EQ(uploads.size(), code == "admob" || code == "nend" ? 1u : 2u);
            EXPECT_THAT(uploads, Contains("exec_ad_result_interstitial " + code + " 1"));
        }
    }
}

TEST_F(AdTest, OnlyAMovieWatchedToItsEndEarnsTheReward) {
    for (const std::string code : {"unity_ads", "nend", "applovin"}) {
        SCOPED_TRACE(code);
        Fetch({{"movie", {Network(code)}}});
        manager().ReadyMovie();
        for (const bool watches : {true, false, true}) {
            // `ReadyMovie` was called once, before the loop, so each later movie must have been
            // loaded by the manager itself.
            ASSERT_TRUE(StepUntil([] { return manager().IsReadyMovie(); }, 1));
            std::vector<bool> answers;
            manager().ShowMovie([&](bool earned) { answers.push_back(earned); });
            StepSeconds(2);
            // A network without a skip button plays to the end even in the round that wants to
            // skip, and so still earns the reward.
            const bool skips = !watches && Sees("AdSkip");
            EXPECT_EQ(Sees("AdSkip"), code != "applovin");
            if (skips) TapOn("AdSkip");
            StepSeconds(AdStage::MOVIE_LENGTH);
            EXPECT_THAT(answers, ElementsAre(!skips));
            const std::string upload = "exec_ad_result_movie " + code;
            EXPECT_THAT(TakeUploads(), ElementsAre(upload + " 3", upload + (skips ? " 2" : " 1")));
        }
    }
}

TEST_F(AdTest, AShowSurvivesAFetchAndASecondShowAndRestoresBannerAndSound) {
    Fetch({{"adnetwork", {Network("admob")}}, {"movie", {Network("nend")}}});
    manager().CreateBanner(BannerPosition::Top);
    manager().ReadyMovie();
    // Half volume tells a restored level from one that is merely reset to full.
    SoundPlayer::SetMasterVolume(0.5f);
    StepSeconds(1);

    std::vector<bool> answers;
    for (int i = 0; i < 2; ++i) manager().ShowMovie([&](bool earned) { answers.push_back(earned); });
    // This reply has no movies, yet the movie already playing must run on and give its answer.
    Fetch({{"adnetwork", {Network("admob")}}});
    EXPECT_FALSE(Sees("AdBanner"));
    EXPECT_EQ(SoundPlayer::masterVolume(), 0);

    StepSeconds(AdStage::MOVIE_LENGTH + 1);
    // Both calls are answered, but only one of them with a reward.
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_TRUE(Sees("AdBanner"));
    EXPECT_EQ(SoundPlayer::masterVolume(), 0.5f);
}

TEST_F(AdTest, ALaterFetchLoadsMoviesPastABadNetwork) {
    FetchBytes("");
    Fetch({{"movie", {Network("applovin", 1), Network("nend", 9, {{"spot_id", "seven"}})}}});
    // With priority 9 the second entry goes ahead of the first, so the network that cannot load is
    // at the front.
    EXPECT_EQ(manager().movies[0]->id, AdNetworkMovie::Id::Nend);
    // One loaded network is enough for the manager to be ready; the next check shows that it is
    // not the first.
    ASSERT_TRUE(StepUntil([] { return manager().IsReadyMovie(); }, 1));
    EXPECT_FALSE(manager().movies[0]->IsReady());
}

TEST_F(AdTest, ComingBackFetchesAgainOnlyAfterThreeHours) {
    Fetch(Json::object());
    Answer("get_adnetwork",
           server::Response::Ok("", std::string(AsText(Json::to_msgpack({{"adnetwork", {Network("nend")}}})))));
    // The first return comes 179 minutes after the fetch and changes nothing. Two more minutes
    // make 181, past the 180 of three hours, so the waiting time adds up over both pauses.
    for (const auto& [minutes, networks] : {std::pair(179, 0u), {2, 1u}}) {
        runtime->SetPaused(true);
        runtime->Step(60 * minutes);
        runtime->SetPaused(false);
        StepFrames(5);
        EXPECT_EQ(manager().adNetworks.size(), networks);
    }
}

TEST_F(AdTest, AHouseAdThatIsNoBundleFailsItsLoad) {
    // The download itself succeeds; it is the content that makes the load fail, and that is
    // reported like any failed banner.
    Answer("banner", server::Response::Ok("", "not a bundle"));
    const Json ad{{"image_url", options.serverUrl + "/ads/index.php/banner"},
                  {"click_url", ""},
                  {"url_scheme", ""},
                  {"priority", "1"}};
    Fetch({{"adnetwork", {Network("velmora", 1, {{"velmora_ads", {ad}}})}}});
    manager().CreateBanner(BannerPosition::Bottom);
    EXPECT_THAT(TakeUploads(), ElementsAre("exec_ad_result velmora 2"));
    EXPECT_TRUE(AreaOf("HouseAdBanner").IsEmpty());
}

TEST_F(AdTest, AHouseAdOpensOnlyTheWebAndTheStore) {
    Answer("banner",
           server::Response::Ok("", std::string(AsText(*ReadFile(ShareFolder() / "host/ads/number_garden.unity3d")))));
    // Each tap is reported as a click, whether or not its link is opened. Of these three only the
    // store link reaches the journal.
    for (const char* link : {"file:///etc/passwd", "mailto:a@example.com", "market://details?id=a"}) {
        const Json ad{{"image_url", options.serverUrl + "/ads/index.php/banner"},
                      {"click_url", link},
                      {"url_scheme", ""},
                      {"priority", "1"}};
        Fetch({{"adnetwork", {Network("velmora", 1, {{"velmora_ads", {ad}}})}}});
        manager().CreateBanner(BannerPosition::Bottom);
        manager().Reload();
        TapOn("HouseAdBanner");
        EXPECT_THAT(TakeAllResults(), Contains("exec_ad_result velmora 3"));
    }
    EXPECT_THAT(Journal::instance().openedAddresses, ElementsAre("market://details?id=a"));
}

TEST_F(AdTest, ResultsWaitOnDiskForTheNextStart) {
    AdResult::instance().resultSendMode = AdConfig::ResultSendMode::InBoot;
    AdResult::instance().OnClickBanner(AdNetwork::Id::Velmora);
    AdResult::instance().OnShowMovie(AdNetworkMovie::Id::Nend);
    EXPECT_THAT(*ReadFile(AdResult::path()), ElementsAre(1, 0, 0, 0, 3, 3, 1, 0, 0, 0, 3, 5, 1, 0, 0, 0, 0, 0));
    Restart();
    // The first use of the log in a new run reads the file and sends what it holds.
    AdResult::instance();
    EXPECT_THAT(TakeUploads(), ElementsAre("exec_ad_result velmora 3", "exec_ad_result_movie nend 3"));

    // In this mode results also go out once 100 have gathered: 99 clicks send nothing, and the
    // next one sends them all.
    for (int i = 0; i < 99; ++i) AdResult::instance().OnClickBanner(AdNetwork::Id::Nend);
    EXPECT_THAT(TakeUploads(), IsEmpty());
    AdResult::instance().OnClickBanner(AdNetwork::Id::Nend);
    EXPECT_EQ(TakeUploads().size(), 100u);
}

TEST_F(AdTest, OnlyResultsOfACompleteUploadAreForgotten) {
    AdResult& log = AdResult::instance();
    log.OnClickBanner(AdNetwork::Id::Nend);
    log.OnClickBanner(AdNetwork::Id::AdMob);
    // The second click is not part of the upload that the first one started, and waits for the
    // next.
    EXPECT_THAT(TakeUploads(), ElementsAre("exec_ad_result nend 3"));

    Answer("exec_ad_result_movie", server::Response::Refusal(500, "busy"));
    log.OnShowMovie(AdNetworkMovie::Id::Nend);
    EXPECT_THAT(TakeUploads(), ElementsAre("exec_ad_result admob 3"));
    // The click was accepted but the movie result was refused, so the upload is incomplete and
    // both stay: one in each list.
    EXPECT_EQ(log.results.size() + log.resultsMovie.size(), 2u);
}

TEST_F(AdTest, TheServerCanMirrorEveryRecordToAnalyticsOrStopRecording) {
    AdResult& log = AdResult::instance();
    log.OnClickBanner(AdNetwork::Id::Nend);
    EXPECT_THAT(Journal::instance().analyticsEvents, IsEmpty());

    log.enableEngineAnalytics = true;
    log.OnFinishReloadBanner(AdNetwork::Id::Velmora, false);
    log.OnShowMovie(AdNetworkMovie::Id::EngineAds);
    log.OnFinishShowInterstitial(AdNetworkInterstitial::Id::NendFullBoard, true);
    EXPECT_THAT(Journal::instance().analyticsEvents,
                ElementsAre("banner_failed{ad_network=velmora,}", "movie_show{movie_network=engineads,}",
                            "interstitial_success{ad_network=nendfullboard,}"));

    TakeUploads();
    log.resultSendMode = AdConfig::ResultSendMode::Stop;
    // Taken after the mode changes and before the click, so any write by the click would show.
    // Analytics is still switched on here, yet `Stop` holds back that event too.
    const Bytes stored = *ReadFile(AdResult::path());
    log.OnClickInterstitial(AdNetworkInterstitial::Id::AdMob);
    EXPECT_EQ(*ReadFile(AdResult::path()), stored);
    EXPECT_EQ(Journal::instance().analyticsEvents.size(), 3u);
    EXPECT_THAT(TakeUploads(), IsEmpty());
}

TEST_F(AdTest, ADamagedLogIsDropped) {
    for (const Bytes& stored : {Bytes{1, 0, 0, 0, 1, 1}, Bytes{255, 255, 255, 127}, Bytes(14, 9)}) {
        Restart();
        // The file is written before this run first calls `instance()`, which is when the log is
        // read.
        ASSERT_TRUE(WriteFileAtomically(AdResult::path(), stored));
        EXPECT_THAT(AdResult::instance().results, IsEmpty());
        // The file goes as well, so the next run does not meet the same damage.
        EXPECT_FALSE(std::filesystem::exists(AdResult::path()));
    }
}

}  // namespace
}  // namespace luminar
