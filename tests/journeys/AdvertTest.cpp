/*
 * Plays the game through adverts while a forwarding HTTP server stands between it and a real
 * backend, and checks when adverts show and which results get through. A request enters the
 * Gateway's listener, is noted under a mutex, is replayed to the backend over a raw connection and
 * gets that reply as its answer. While a test has the ad server switched off, paths under /ads/
 * are refused or held back and the rest still pass. TakeResults removes the noted requests it
 * reads, so a later check sees only what has arrived since.
 */
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <utility>

#include "base/Bytes.h"
#include "server/http/HttpServer.h"
#include "tests/journeys/OnlineServer.h"
#include "tests/journeys/Steps.h"
#include "tests/support/RawConnection.h"

namespace luminar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A little more than the time after which the ad server wants a banner replaced.
constexpr char UNTIL_RELOAD[] = "run 31";

/// Kinds of banner result, as the ad server receives them.
constexpr int LOADED = 1;
constexpr int CLICKED = 3;

/// Stands between the game and its backend: it notes what gets through, and can cut off the ad server alone.
class Gateway final {
public:
    // DOWN refuses an advert request at once; SILENT leaves it without an answer until the gateway
    // is destroyed.
    enum class AdServer { UP, DOWN, SILENT };

    explicit Gateway(std::string_view settings = "{}") : backend(settings) {}
    // Releases the handlers that wait on `closed`. It has to happen in the body, before the
    // members are destroyed, or a held request would still be waiting while the listener is taken
    // down.
    ~Gateway() { closing.set_value(); }

    Player::Options Title() const { return {"--server", listener.baseUrl()}; }

    /// The requests passed on since the last call whose path starts with `prefix`.
    std::vector<server::Request> Take(std::string_view prefix) {
        const std::scoped_lock lock(mutex);
        // The matches move to the front and both groups keep their order of arrival. The algorithm
        // returns the range of the others, so its beginning is the end of the matches: of /a/1,
        // /b/1, /a/2 with prefix "/a", the first two places hold /a/1 and /a/2, and /b/1 stays for
        // a later call.
        const auto others = std::ranges::stable_partition(
            passed, [&](const auto& request) { return request.path.starts_with(prefix); });
        std::vector<server::Request> taken(passed.begin(), others.begin());
        passed.erase(passed.begin(), others.begin());
        return taken;
    }

    // Atomic because the test changes it while the listener's workers read it.
    std::atomic<AdServer> adServer = AdServer::UP;

private:
    server::Router Routes() {
        server::Router router;
        // The handler holds a plain pointer to this gateway, which therefore must not move; the
        // mutex member already rules out copies and moves.
        router.Add("/", std::bind_front(&Gateway::Answer, this));
        return router;
    }

    server::Response Answer(const server::Request& request) {
        if (request.path.starts_with("/ads/") && adServer != AdServer::UP) {
            // Waits before the mutex is taken, so a held advert request ties up a worker but
            // blocks neither the other requests nor Take().
            if (adServer == AdServer::SILENT) closed.wait();
            return server::Response::Refusal(503, "The ad server is down.");
        }
        // Held during the forwarding too: requests reach the backend one at a time, in the order
        // in which they are noted, and Take() waits for the one under way. Refused advert requests
        // return before this point and are never noted.
        const std::scoped_lock lock(mutex);
        passed.push_back(request);
        server::Response response = Forward(request);
        if (request.path.ends_with("/get_adnetwork")) KeepFirstBannerNetwork(response);
        return response;
    }

    /// The game draws lots among them, and only the first one reports its loads and clicks.
    static void KeepFirstBannerNetwork(server::Response& response) {
        // A list of [a, b, c] becomes [a]. The reply must be MessagePack, since from_msgpack
        // throws on a body it cannot parse.
        auto lists = nlohmann::json::from_msgpack(response.body);
        lists["adnetwork"] = nlohmann::json::array({lists["adnetwork"][0]});
        response.body = AsText(nlohmann::json::to_msgpack(lists));
    }

    server::Response Forward(const server::Request& request) const {
        // A reply to an HTTP/1.0 request may not be chunked, so whatever follows its blank line
        // can be taken as the body unchanged.
        std::string head = fmt::format("{} {}?{} HTTP/1.0\r\n", request.method, request.path, request.query);
        for (const auto& [name, value] : request.headers) head += fmt::format("{}: {}\r\n", name, value);
        const std::string reply =
            RawConnection(server::PortOf(backend.Title().back()), head + "\r\n" + request.body).Read();
        // In "HTTP/1.0 200 OK" the first space is at 8, the four characters from there are " 200",
        // and stoi skips the space. The reply's headers are dropped. A reply without a space, such
        // as an empty one, makes substr throw.
        return {.status = std::stoi(reply.substr(reply.find(' '), 4)),
                .body = reply.substr(reply.find("\r\n\r\n") + 4)};
    }

    OnlineServer backend;
    std::mutex mutex;
    std::vector<server::Request> passed;
    std::promise<void> closing;
    const std::shared_future<void> closed = closing.get_future();
    // Declared last, so that all its handlers use is built before the first request can come in
    // and outlives the listener.
    server::HttpServer listener{{.workerThreads = 8}, Routes()};
};

/// The kinds of the results that have reached the ad server under that request since the last call.
std::vector<int> TakeResults(Gateway& gateway, const std::string& name) {
    std::vector<int> results;
    // The name is matched as a prefix: "exec_ad_result" also takes requests for
    // "exec_ad_result_interstitial" and "exec_ad_result_movie", while either of those longer names
    // leaves the other's requests alone.
    for (const server::Request& request : gateway.Take("/ads/index.php/" + name)) {
        const auto message = nlohmann::json::from_msgpack(request.body);
        // One request may carry several results, so the list can be longer than the number of
        // requests.
        for (const auto& result : message["result"]) results.push_back(result["result_type"]);
    }
    return results;
}

// Gives the first sprite whose name ends in "_banner", or an empty string if there is none; tests
// compare with "" to tell whether a banner shows.
std::string TopBanner(Player& player) {
    for (const std::string& sprite : player.Sprites()) {
        if (sprite.ends_with("_banner")) return sprite;
    }
    return "";
}

/// How many of the technique ribbons by the opponent's bar reach up under the top banner, and how many there are.
std::pair<int, int> RibbonsUnderBanner(Player& player) {
    const nlohmann::json sprites = player.See()["sprites"];
    // The banner's bottom is found in a pass of its own because a ribbon may be listed before it.
    // A banner at y 0 with height 100 ends at 100: a ribbon at y 90 is under it, one at 100 is
    // not. Without a banner the bottom stays 0.
    int bannerBottom = 0;
    for (const nlohmann::json& sprite : sprites) {
        const std::vector<int> rect = sprite["rect"];
        if (sprite["name"].get<std::string>().ends_with("_banner"))
            bannerBottom = std::max(bannerBottom, rect[1] + rect[3]);
    }
    int under = 0, top = 0;
    for (const nlohmann::json& sprite : sprites) {
        const std::vector<int> rect = sprite["rect"];
        // Boards that begin below y 320 are not the opponent's and are left out of both counts.
        if (sprite["name"] != "technique_board" || rect[1] > 320) continue;
        ++top;
        if (rect[1] < bannerBottom) ++under;
    }
    return {under, top};
}

/// From the ladder to a result screen, by the shortest game that counts.
void PlayAndRetire(Player& player) {
    StartArcadeGame(player);
    PlayMoves(player, 3);
    ChooseInMenu(player, "RETIRE");
    player.Do("tap sprite button_text_retire_jp\nwait sprite circle_button_text_back_jp\nrun 2");
}

void LeaveResult(Player& player) {
    // Tests look for the full-screen advert right after this call without waiting for it, so the
    // run has to be long enough for one to appear.
    player.Do("tap sprite circle_button_icon_back_add\nrun 4");
}

TEST(AdvertTest, TheBannerChangesAndItsResultsWaitUntilTheAdServerHasThem) {
    Gateway gateway;
    Player player(gateway.Title());
    player.Do("wait object GameStart\nwait object AdBanner");
    const std::string first = TopBanner(player);
    player.Do(UNTIL_RELOAD);
    // An absent banner would also differ from the first, hence the second condition.
    EXPECT_THAT(TopBanner(player), testing::AllOf(testing::Ne(first), testing::Ne("")));
    player.Do("tap object AdBanner\nrun 1");
    player.Kill();

    const auto resultsOfNextStart = [&](Gateway::AdServer state) {
        // Set before the restart, so that it already holds for the first requests of the new
        // start.
        gateway.adServer = state;
        player.Restart(gateway.Title());
        player.Do("wait scene Title");
        player.Close();
        return TakeResults(gateway, "exec_ad_result");
    };
    // Also shows that nothing was sent before the kill: the ad server was up then, and such
    // results would have been noted and found here.
    EXPECT_THAT(resultsOfNextStart(Gateway::AdServer::DOWN), IsEmpty());
    EXPECT_THAT(resultsOfNextStart(Gateway::AdServer::UP), ElementsAre(LOADED, LOADED, LOADED, CLICKED))
        << "the house ad, the two banners and the click";
    // Each() accepts an empty list and new loads, but a click sent again would fail it.
    EXPECT_THAT(resultsOfNextStart(Gateway::AdServer::UP), testing::Each(LOADED)) << "none is sent twice";
}

/// Screens of that shape, to which the game has been started for the gateway.
Player::Options OnScreen(const Gateway& gateway, std::string_view screen) {
    Player::Options options = gateway.Title();
    options.insert(options.end(), {"--screen", std::string(screen)});
    return options;
}

TEST(AdvertTest, BannersShowInGamesAndResultsOnlyWhereTheScreenHasRoomForThem) {
    for (const auto& [screen, tall] : {std::pair{"640x960", false}, std::pair{"640x1136", true}}) {
        SCOPED_TRACE(screen);
        Gateway gateway;
        Player player(OnScreen(gateway, screen));
        OpenTile(player, "challenge");
        player.Do("wait object AdBanner");
        StartArcadeGame(player);
        PlayMoves(player, 3);
        EXPECT_EQ(TopBanner(player) != "", tall) << "the top banner during the game";
        // Expecting two ribbons as well as none covered keeps a screen without ribbons from
        // passing.
        EXPECT_EQ(RibbonsUnderBanner(player), std::pair(0, 2)) << "the opponent's two technique ribbons";
        player.Do("tap object GameMenuButton\nwait object CommonNGUIButtonClose\nrun 1");
        EXPECT_EQ(CanTouch(player, "HouseAdBanner"), tall) << "the house advert with the menu";
        player.Do("tap object CommonNGUIButtonClose\nwait turn");
        EXPECT_FALSE(CanTouch(player, "HouseAdBanner")) << "once the menu has closed";
        ChooseInMenu(player, "RETIRE");
        player.Do("tap sprite button_text_retire_jp\nwait sprite circle_button_text_back_jp\nrun 2");
        EXPECT_EQ(CanTouch(player, "HouseAdBanner"), tall) << "the house advert on the result";
    }
}

TEST(AdvertTest, HouseAdsTakeTurnsAndAreFetchedOnce) {
    Gateway gateway;
    Player player(OnScreen(gateway, "640x1136"));
    OpenTile(player, "challenge");
    PlayAndRetire(player);
    for (int turn = 0; turn < 5; ++turn) player.Do(fmt::format("{}\nwait object HouseAdBanner", UNTIL_RELOAD));
    player.Shot("advert-house");

    // A multiset keeps repeated paths, so a second fetch of the same advert shows as a count of 2.
    std::multiset<std::string> fetched;
    for (const server::Request& request : gateway.Take("/assets/ads/")) fetched.insert(request.path);
    EXPECT_GT(fetched.size(), 1u);
    for (const std::string& path : fetched) EXPECT_EQ(fetched.count(path), 1u) << path;

    player.Do("tap object HouseAdBanner\nrun 1");
    EXPECT_THAT(player.See()["opened"].get<std::vector<std::string>>(),
                ElementsAre(testing::EndsWith("/sp/products.html")));
    LeaveResult(player);
    EXPECT_FALSE(CanTouch(player, "HouseAdBanner"));
}

TEST(AdvertTest, FullScreenAdvertsComeAtTheServersPaceAndAreReported) {
    // The first game brings no advert, the second an interstitial and the third a movie.
    Gateway gateway(R"({"games_per_interstitial": 2, "games_per_movie_ad": 3})");
    Player player(gateway.Title());
    OpenTile(player, "challenge");
    PlayAndRetire(player);
    LeaveResult(player);
    EXPECT_FALSE(CanTouch(player, "AdStage"));

    PlayAndRetire(player);
    LeaveResult(player);
    player.Do("back\nrun 2");
    player.Shot("advert-interstitial");
    player.Do("tap object AdClose\nrun 2");
    EXPECT_EQ(player.See()["match"]["state"], "READY") << "the advert took the back key";

    PlayAndRetire(player);
    LeaveResult(player);
    EXPECT_TRUE(CanTouch(player, "AdStage"));
    EXPECT_FALSE(CanTouch(player, "AdClose")) << "a movie, and no second interstitial";
    player.Shot("advert-movie");
    player.Do("wait object CommonNGUIButtonBottom\nrun 2");

    // Results that were kept back go out at the next start, so they are counted after one.
    player.Restart(gateway.Title());
    player.Do("wait scene Title");
    EXPECT_THAT(TakeResults(gateway, "exec_ad_result_interstitial"), SizeIs(1));
    EXPECT_THAT(TakeResults(gateway, "exec_ad_result_movie"), SizeIs(2)) << "its start and its end";
}

/// Five lives, a new player's, are fewer than the present's limit here: only the missing movie can refuse it.
TEST(AdvertTest, WithoutTheAdServerThePresentSaysItsMovieIsNotReady) {
    for (const char* screen : {"640x960", "640x1136"}) {
        SCOPED_TRACE(screen);
        Gateway gateway(R"({"movie_life_limit": 6})");
        // Set before the player exists, so that no movie can have been loaded.
        gateway.adServer = Gateway::AdServer::DOWN;
        Player player(OnScreen(gateway, screen));
        OpenTile(player, "present");
        player.Do("wait text 動画広告は準備中です。\nwait object TitlePresentAdConfirmDialog\nrun 0.5");
        player.Shot(fmt::format("present-not-ready-{}", screen));
        EXPECT_FALSE(player.SeesSprite("button_text_view_jp"));
        player.Do("tap object CommonNGUIButtonClose\nwait object ArrowLeft");
    }
}

TEST(AdvertTest, TheGameGoesOnWithoutTheAdServer) {
    for (const auto state : {Gateway::AdServer::DOWN, Gateway::AdServer::SILENT}) {
        // With both paces at 1 an advert falls due after each game, and the second game must start
        // all the same.
        Gateway gateway(R"({"games_per_interstitial": 1, "games_per_movie_ad": 1})");
        gateway.adServer = state;
        // Declared after the gateway, so it is destroyed first, while silent requests are still
        // being held.
        Player player(gateway.Title());
        OpenTile(player, "challenge");
        PlayAndRetire(player);
        EXPECT_EQ(TopBanner(player), "");
        LeaveResult(player);
        StartArcadeGame(player);
    }
}

}  // namespace
}  // namespace luminar
