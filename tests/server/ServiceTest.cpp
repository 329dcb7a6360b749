#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "realtime_wire/Messages.h"
#include "server/store/Database.h"
#include "tests/server/BackendFixture.h"

namespace luminar::server {
namespace {

class ServiceTest : public BackendFixture {
protected:
    HttpReply PostToAds(const std::string& operation, std::string_view body) {
        return Exchange(options.port, "POST /ads/index.php/" + operation, body, "application/octet-stream");
    }

    Json AskAds(const std::string& operation, const Json& request) {
        const Json reply = Json::from_msgpack(PostToAds(operation, AsText(Json::to_msgpack(request))).body);
        for (const Json& scalar : reply.flatten()) EXPECT_TRUE(scalar.is_string()) << scalar.dump();
        return reply;
    }

    /// Moves the backend into a process of its own.
    pid_t ServeFromChild() {
        backend.reset();
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            const Backend served(options);
            close(ready[1]);
            sleep(60);
            _exit(0);
        }
        close(ready[1]);
        char byte = 0;
        EXPECT_EQ(read(ready[0], &byte, 1), 0);
        close(ready[0]);
        return child;
    }
};

TEST_F(ServiceTest, TheAdServerListsNetworksAndHouseAds) {
    Json lists = AskAds("get_adnetwork", {{"ad_type", ""}, {"os_code", 1}});
    for (const char* kind : {"adnetwork", "interstitial", "movie"}) EXPECT_FALSE(lists[kind].empty()) << kind;

    Json house = AskAds("get_adnetwork", {{"ad_type", "velmora"}})["adnetwork"][0];
    EXPECT_EQ(house["ad_code"], "velmora");
    EXPECT_EQ(Column(house["velmora_ads"], "image_url"),
              R"(["http://lounge.test/assets/ads/first.unity3d","http://lounge.test/assets/ads/second.unity3d"])");

    const Json results = Json::parse(R"({"result":[{"result_type":1,"ad_code":"nend"}]})");
    for (const char* upload : {"exec_ad_result", "exec_ad_result_movie", "exec_ad_result_interstitial"}) {
        EXPECT_EQ(AskAds(upload, results)["result_send_mode"], "1");
    }
    const std::string deep = "\x81\xA1k" + std::string(500'000, '\x91');
    for (const std::string& bad : {std::string(), std::string("\x01"), std::string("\x81\xA1"), deep}) {
        EXPECT_EQ(PostToAds("get_adnetwork", bad).status, 400);
    }
}

TEST_F(ServiceTest, OnlyWhatIsMeantIsServed) {
    const std::pair<const char*, int> cases[] = {
        {"GET /assets/resource/music.unity3d?123", 200},
        {"GET /help/99.html", 200},
        {"GET /sns/kdzv.html", 200},
        {"GET /sp/products.html", 200},
        {"GET /assets/../../data/server.key", 404},
        {"GET /index.php/boot/top", 405},
        {"POST /index.php/boot/other", 404},
    };
    for (const auto& [target, status] : cases) EXPECT_EQ(Exchange(options.port, target).status, status) << target;
    EXPECT_TRUE(Contains(Exchange(options.port, "POST /index.php/boot/top", "%%%").body, R"("response":400)"));
}

TEST_F(ServiceTest, TheRoomsAdmitAPlayerWithHisOwnToken) {
    const ApiPlayer alice = NewPlayer(), bob = NewPlayer("Bob");
    const auto admitsAlice = [&](const std::string& token) {
        RawConnection connection(options.port,
                                 "GET /realtime HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\n"
                                 "Connection: upgrade\r\nSec-WebSocket-Version: 13\r\n"
                                 "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n");
        connection.Send(
            fmt::format("{}: {}\r\n{}: {}\r\n\r\n", wire::USER_ID_HEADER, alice.id, wire::TOKEN_HEADER, token));
        return connection.Read("\r\n").starts_with("HTTP/1.1 101");
    };
    EXPECT_TRUE(admitsAlice(alice.token));
    EXPECT_FALSE(admitsAlice(bob.token));
    Admin("lock 1 online on");
    EXPECT_FALSE(admitsAlice(alice.token));
}

TEST_F(ServiceTest, AWrongCommandSaysSoAndChangesNothing) {
    ApiPlayer player = NewPlayer();
    const Json before = player.Boot();
    for (const char* line : {"dance", "lives 2 0", "lives 1 -1", "lives 1 0 extra", "ban 1 forever", "gift hi --user",
                             "gift hi --live 3", "news title", "withdraw 7", "free-play on --until 2020-01-01"}) {
        const AdminReply reply = backend->Admin(Split(line, ' '));
        EXPECT_NE(reply.status, 0) << line;
        EXPECT_EQ(std::ranges::count(reply.text, '\n'), 1) << reply.text;
    }
    EXPECT_EQ(player.Boot(), before);
}

TEST_F(ServiceTest, ItRefusesToStartOnWhatItDoesNotUnderstand) {
    for (const char* config : {"[]", R"({"lives":3})", R"({"seconds_per_life":0})", R"({"chat":1})",
                               R"({"teams":["\""]})", R"({"contest_title":""})", R"({"contest_title":"a\"b"})",
                               R"({"contest_title":"１２３４５６７８９０１２３４５６{0}"})"}) {
        EXPECT_THROW(Configure(config), FormatError) << config;
    }
    Database(options.dataFolder / "server.db").RunScript("PRAGMA user_version = 999");
    options.configFile.clear();
    EXPECT_THROW(Restart(), std::runtime_error);
}

TEST_F(ServiceTest, RepeatsThatArriveTogetherCountOnce) {
    ApiPlayer player = NewPlayer();
    {
        std::vector<std::jthread> senders;
        for (int sender = 0; sender < 8; ++sender) {
            senders.emplace_back([&] { player.PostRaw("challenge/finish", Report(0, 20, 44, {{"level", 1}})); });
        }
    }
    EXPECT_EQ(LivesIn(player.Boot()), 4);
}

TEST_F(ServiceTest, AKilledServerHasLostNothingItAcknowledged) {
    ApiPlayer player = NewPlayer();
    const pid_t child = ServeFromChild();
    std::atomic<int> acknowledged = 0;
    std::thread reporter([&] {
        try {
            while (player.Code("challenge/finish", Report(acknowledged, 40, 24, {{"level", 1}})) == 200) ++acknowledged;
        } catch (const std::exception&) {
            // The kill has broken the connection.
        }
    });
    for (int waits = 0; acknowledged < 50 && waits < 20'000; ++waits) usleep(1000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    reporter.join();
    ASSERT_GE(acknowledged, 50);

    // The report in flight may or may not have landed; sent again, it is there once either way.
    Restart();
    Json records = player.Post("challenge/finish", Report(acknowledged, 40, 24, {{"level", 1}}))["game_record"];
    EXPECT_EQ(records["challenge_all"]["play"], acknowledged + 1);
    EXPECT_EQ(records["challenge"][0]["win_black"], acknowledged + 1);
}

}  // namespace
}  // namespace luminar::server
