/*
 * Runs a whole backend and checks it from outside, through plain HTTP, raw WebSocket upgrades,
 * full realtime peers and operator commands. Tests change `options` first and then call Configure
 * or Restart, which start from those options. Where a limit on open files or a sudden death is
 * wanted, the backend moves into a forked child, and the test has to kill and reap it. Two tests
 * open a second Store on the same data folder, which stands for an operator working from another
 * process. The first player made has id 1, and commands such as "lock 1" rely on that.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include <csignal>
#include <list>
#include <thread>

#include "base/Log.h"
#include "realtime_wire/Messages.h"
#include "server/Config.h"
#include "server/Content.h"
#include "server/admin/Admin.h"
#include "server/http/HttpOptions.h"
#include "server/store/Database.h"
#include "server/store/Store.h"
#include "tests/server/BackendFixture.h"
#include "tests/support/RawConnection.h"
#include "tests/support/RawRealtime.h"
#include "tests/support/RealtimePeer.h"

namespace luminar::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class ServiceTest : public BackendFixture {
protected:
    // Hands back the whole reply, so that a test can look at the status of a refusal as well as at
    // a body.
    HttpReply PostToAds(const std::string& operation, std::string_view body) {
        return Exchange(options.port, "POST /ads/index.php/" + operation, body, "application/octet-stream");
    }

    // Packs the request as MessagePack and unpacks the reply the same way, so a reply that is not
    // MessagePack throws here.
    Json AskAds(const std::string& operation, const Json& request) {
        const Json reply = Json::from_msgpack(PostToAds(operation, AsText(Json::to_msgpack(request))).body);
        // Flattening leaves one entry for each leaf, and each must be text, even where it holds a
        // number. An empty list or object flattens to null and fails here too.
        for (const Json& scalar : reply.flatten()) EXPECT_TRUE(scalar.is_string()) << scalar.dump();
        return reply;
    }

    /// What a raw client sends to open a realtime connection.
    static std::string Upgrade(int userId, const std::string& token) {
        return fmt::format(
            "GET /realtime HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
            "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n{}: {}\r\n{}: {}\r\n\r\n",
            wire::USER_ID_HEADER, userId, wire::TOKEN_HEADER, token);
    }

    // Reads no further than the status line: 101 means that the service agreed to switch to
    // WebSocket. The connection is a temporary, which ends with the expression.
    bool IsAdmitted(const std::string& upgrade) const {
        return RawConnection(options.port, upgrade).Read("\r\n").starts_with("HTTP/1.1 101");
    }

    // The peer comes on the heap, so that a test can hold it, replace it or drop it at a chosen
    // moment; a dropped one no longer stands for a player in the rooms.
    std::unique_ptr<RealtimePeer> Connect(const ApiPlayer& player) const {
        return std::make_unique<RealtimePeer>(RealtimeSettings{
            .serverUrl = backend->baseUrl(), .userId = std::to_string(player.id), .token = player.token});
    }

    /// Moves the backend into a process of its own, which may open no more than `openFiles` files unless 0.
    pid_t ServeFromChild(rlim_t openFiles = 0) {
        // The old backend has to go first: it holds the data folder, and a fork copies only the
        // calling thread, so its worker threads would be missing in the child.
        backend.reset();
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            rlimit files{};
            getrlimit(RLIMIT_NOFILE, &files);
            // Only the soft limit changes, and it does so before the Backend is built, so that the
            // service starts under it.
            if (openFiles) files.rlim_cur = openFiles;
            setrlimit(RLIMIT_NOFILE, &files);
            const Backend served(options);
            // Closing the write end is the signal that the constructor has finished; no byte is
            // ever written.
            close(ready[1]);
            // Bounds the child's life if the parent never kills it. _exit then skips the exit
            // handlers that the child copied from the test process.
            sleep(60);
            _exit(0);
        }
        // The parent's own copy of the write end must be closed before the read, or the pipe would
        // never come to its end and the read would wait for good.
        close(ready[1]);
        char byte = 0;
        // Blocks until the child closes its end, and then returns 0 for end of file.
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
    // In MessagePack this is a map whose key "k" holds an array in an array, 500,000 levels deep
    // and never completed. A reader that calls itself once a level could run out of stack on it
    // instead of answering 400.
    const std::string deep = "\x81\xA1k" + std::string(500'000, '\x91');
    // The short ones are no data at all, the plain number 1 where a map is due, and a map that
    // breaks off inside its first key.
    for (const std::string& bad : {std::string(), std::string("\x01"), std::string("\x81\xA1"), deep}) {
        EXPECT_EQ(PostToAds("get_adnetwork", bad).status, 400);
    }
}

TEST_F(ServiceTest, OnlyWhatIsMeantIsServed) {
    // A query after the file name does not hinder the lookup, and a path that climbs out of the
    // assets finds nothing. Under index.php a wrong method gives 405, while an unknown operation
    // gives 404.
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
    // A form that cannot be decoded is refused inside the JSON body, where the game looks for its
    // code, so the test reads the body and not the HTTP status.
    EXPECT_TRUE(Contains(Exchange(options.port, "POST /index.php/boot/top", "%%%").body, R"("response":400)"));
}

TEST_F(ServiceTest, TheRoomsAdmitAPlayerWithHisOwnToken) {
    const ApiPlayer alice = NewPlayer(), bob = NewPlayer("Bob");
    // Pairs Alice's id with whichever token is given. Bob's token is valid for Bob, so its refusal
    // shows that the token is matched to the id and not merely known.
    const auto admitsAlice = [&](const std::string& token) { return IsAdmitted(Upgrade(alice.id, token)); };
    EXPECT_TRUE(admitsAlice(alice.token));
    EXPECT_FALSE(admitsAlice(bob.token));
    // Alice was made first and so is user 1. The same token that was good before the lock is
    // refused after it.
    Admin("lock 1 online on");
    EXPECT_FALSE(admitsAlice(alice.token));
}

TEST_F(ServiceTest, TheOperatorSetsHowManyPlacesTheRoomsHaveAndHowManyOneAddressHolds) {
    const ApiPlayer alice = NewPlayer("Alice"), bob = NewPlayer("Bob"), cat = NewPlayer("Cat"), dan = NewPlayer("Dan");
    // Two places are taken on loopback: the third is refused there, and a player from elsewhere tells the two apart.
    const std::pair<const char*, bool> cases[] = {{R"({"realtime_places_per_address": 2})", true},
                                                  {R"({"realtime_places": 2})", false}};
    // The peers of a round are destroyed at the end of its body, so their places are not held when
    // the next setting is applied.
    for (const auto& [config, elsewhereGetsIn] : cases) {
        Configure(config);
        const auto alicePeer = Connect(alice), bobPeer = Connect(bob);
        EXPECT_TRUE(bobPeer->client.IsInLobby()) << config;
        EXPECT_EQ(Connect(cat)->AwaitDisconnect(), DisconnectCause::SERVICE_FULL) << config;
        RawConnection elsewhere(options.port, Upgrade(dan.id, dan.token), INADDR_LOOPBACK + 1);
        const auto greeting = ReadGreeting(elsewhere);
        // A greeting must arrive in both cases, since a full service still answers in its own
        // protocol; only the kind of greeting differs.
        ASSERT_TRUE(greeting) << config;
        EXPECT_EQ(std::holds_alternative<wire::Welcome>(*greeting), elsewhereGetsIn) << config;
    }
}

TEST_F(ServiceTest, TheConnectionsOfAnAddressFollowItsShareOfThePlaces) {
    // Each phone that takes a place may hold a connection for its requests beside it; the operator may say otherwise.
    constexpr in_addr_t PHONES = INADDR_LOOPBACK + 1;
    // With 150 places the cap is 150 + 150 = 300, one more connection beside each place. With 3
    // places it is 3 + 128 = 131, so a small share still leaves room for requests. A number set by
    // the operator stands as it is, here 4.
    const std::pair<const char*, int> cases[] = {
        {R"({"realtime_places_per_address": 150})", 300},
        {R"({"realtime_places_per_address": 3})", 131},
        {R"({"realtime_places_per_address": 3, "connections_per_address": 4})", 4}};
    for (const auto& [config, cap] : cases) {
        Configure(config);
        // A list keeps its elements where they are as it grows, so the connections already held
        // stay open and untouched.
        std::list<RawConnection> held;
        for (int place = 0; place < std::min(cap, 3); ++place) {
            const ApiPlayer player = NewPlayer(fmt::format("P{}", place));
            held.emplace_back(options.port, Upgrade(player.id, player.token), PHONES);
            ASSERT_TRUE(held.back().Read("\r\n").starts_with("HTTP/1.1 101")) << config;
        }
        const std::string ask = "GET /help HTTP/1.1\r\nHost: x\r\n\r\n";
        // The realtime connections count towards the same cap: with a cap of 4, three of them
        // leave room for one plain request.
        while (static_cast<int>(held.size()) < cap) {
            held.emplace_back(options.port, ask, PHONES);
            // Waiting for the whole page makes sure that this connection has been accepted and
            // counted before the next one opens. Without "Connection: close" it stays open
            // afterwards.
            ASSERT_THAT(held.back().Read("</html>"), StartsWith("HTTP/1.1 200")) << config << " " << held.size();
        }
        // One connection over the cap is closed without a byte, not even an error page. The next
        // address is served at the same moment, so the cap is one for each address.
        EXPECT_EQ(RawConnection(options.port, ask, PHONES).Read(), "") << config;
        EXPECT_THAT(RawConnection(options.port, ask, PHONES + 1).Read("</html>"), StartsWith("HTTP/1.1 200")) << config;
    }
}

TEST_F(ServiceTest, ItHoldsTheConnectionsThatItsOpenFilesAllowAndTurnsAwayTheRestAtOnce) {
    // Twenty addresses that stay connected and silent, within what each may hold, fill what the service may hold.
    constexpr rlim_t OPEN_FILES = 256;
    // What the service keeps for its own files comes off the limit, and the rest is what clients
    // may take.
    const int most = static_cast<int>(OPEN_FILES - HttpOptions::OWN_FILES);
    const pid_t child = ServeFromChild(OPEN_FILES);
    const std::string ask = "GET /help HTTP/1.1\r\nHost: x\r\n\r\n";
    std::list<RawConnection> held;
    while (static_cast<int>(held.size()) < most) {
        held.emplace_back(options.port, ask, INADDR_LOOPBACK + 1 + held.size() % 20);
        ASSERT_THAT(held.back().Read("</html>"), StartsWith("HTTP/1.1 200")) << held.size();
    }
    for (in_addr_t newcomer = INADDR_LOOPBACK + 21; newcomer < INADDR_LOOPBACK + 24; ++newcomer) {
        EXPECT_EQ(RawConnection(options.port, ask, newcomer).Read(), "");
    }
    // Those in are served on, and the database still has its files.
    held.back().Send("POST /index.php/create/top HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
    EXPECT_THAT(held.back().Read("}"), AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("response")));
    // The child would otherwise sleep out its minute; waiting for it leaves no zombie behind.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST_F(ServiceTest, ABanOrALockEndsAnOpenSessionAndKeepsHimOut) {
    const std::string farewell = wire::Encode(wire::Farewell{DisconnectCause::NOT_AUTHORISED});
    const std::pair<const char*, const char*> cases[] = {{"ban {} conduct", "ban {} off"},
                                                         {"lock {} online on", "lock {} online off"}};
    for (const auto& [closing, opening] : cases) {
        // Each round has a player of its own, so that a ban from the first cannot be what closes
        // the session in the second.
        const ApiPlayer alice = NewPlayer();
        // fmt checks a format string when compiling, and these come from a table, so they need
        // fmt::runtime.
        const std::string until = fmt::format(fmt::runtime(closing), alice.id);
        const std::string upgrade = Upgrade(alice.id, alice.token);
        RawConnection open(options.port, upgrade);
        // Reads to the end of the response head, so that what follows on this connection is frames
        // alone.
        ASSERT_TRUE(open.Read("\r\n\r\n").starts_with("HTTP/1.1 101")) << until;
        std::this_thread::sleep_for(std::chrono::seconds(1));  // past the check of a newcomer

        // As an operator's command in another process would, through a connection of its own to the database.
        Store elsewhere(options.dataFolder);
        const AdminReply reply = RunAdminCommand(Split(until, ' '), elsewhere, Config{},
                                                 Content::LoadMasters(options.shareFolder), now.load());
        // Checked before the read below, which would wait for a farewell that a failed command
        // never causes.
        ASSERT_EQ(reply.status, 0) << reply.text;
        // The bytes are a WebSocket close frame with a payload of two bytes, 0x03E8, which is code
        // 1000. The farewell has to come before it, so that the player learns why he was put out.
        EXPECT_TRUE(Contains(open.Read("\x88\x02\x03\xe8"), farewell)) << until;  // up to the closing handshake

        EXPECT_FALSE(IsAdmitted(upgrade)) << until;
        Admin(fmt::format(fmt::runtime(opening), alice.id));
        // The very same upgrade works again, so neither a ban nor a lock uses up the token.
        EXPECT_TRUE(IsAdmitted(upgrade)) << until;
    }
}

TEST_F(ServiceTest, ARoomShowsItsGoneOwnerAsTheStoreHasHimNow) {
    const ApiPlayer ann = NewPlayer("Ann"), ben = NewPlayer("Ben"), cat = NewPlayer("Cat");
    const auto owner = [](const RealtimePeer& peer) {
        const PropertyTable& properties = peer.client.roomOptions().properties;
        return std::pair(PropertyOr<std::string>(properties, OWNER_NAME_PROPERTY),
                         PropertyOr<std::string>(properties, OWNER_DEVICE_PROPERTY));
    };
    // A rejected name hides the device as well: both properties then show the same text in place
    // of "Ann" and her phone.
    const std::pair<std::string, std::string> named{"Ann", "Lounge Phone 7"}, replaced{"LoungePhone7", "LoungePhone7"};

    auto annPeer = Connect(ann);
    // The room is made with the owner's id alone. Ben nevertheless reads a name and a device, so
    // these are filled in on the service's side.
    const RoomOptions room{.maxPlayers = 7, .properties = {{OWNER_ID_PROPERTY, std::to_string(ann.id)}}};
    ASSERT_FALSE(annPeer->Create("ann's", room));
    const auto benPeer = Connect(ben);
    ASSERT_FALSE(benPeer->Join("ann's"));
    ASSERT_EQ(owner(*benPeer), named);
    // Ben stays in the room, which keeps it open after its owner has gone. He catches up on her
    // leaving before anything else changes.
    annPeer->client.Disconnect();
    annPeer->AwaitDisconnect();
    benPeer->CatchUp();

    // She is not there to be checked again: the service asks the store about her.
    Admin(fmt::format("moderate {} name reject", ann.id));
    // Leaves the service time to look at the store again of its own accord, as nothing tells it
    // about the command.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const auto catPeer = Connect(cat);
    ASSERT_FALSE(catPeer->Join("ann's"));
    EXPECT_EQ(owner(*catPeer), replaced) << "to whoever comes in";
    EXPECT_EQ(owner(benPeer->CatchUp()), replaced) << "to who was there";

    // Back before the service has looked again, she is shown as she logged in.
    Admin(fmt::format("moderate {} name approve", ann.id));
    // She logs in but does not join the room again, and there is no wait before the next check:
    // her login by itself corrects what Ben sees.
    annPeer = Connect(ann);
    EXPECT_EQ(owner(benPeer->CatchUp()), named);
}

TEST_F(ServiceTest, AWrongCommandSaysSoAndChangesNothing) {
    ApiPlayer player = NewPlayer();
    // A whole boot answer is kept, so that a change to anything it shows, such as lives, gifts or
    // news, would be noticed at the end.
    const Json before = player.Boot();
    // Each with what its line names.
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "dance"},
        {"lives 2 0", "user 2"},
        {"lives 1 -1", "-1"},
        {"lives 1 0 extra", "extra"},
        {"ban 1 forever", "forever"},
        {"gift hi --user", "--user"},
        {"gift hi --live 3", "--live"},
        {"news title", "a text"},
        {"withdraw 7", "7"},
        {"free-play on --until 2020-01-01", "ends before it starts"},
        // The game would show an empty gift for pieces or a mission that the master tables do not have.
        {"gift hi --pieces 999:1", "daily picture 999"},
        {"gift hi --pieces 1:1", "daily picture 1"},
        {"gift hi --mission 99999", "mission 99999"},
        {"gift hi --mission 2 --mission 4", "mission 4"},
        {"gift hi --pieces 1001:1 --pieces 1001:2", "picture 1001 twice"},
    };
    for (const auto& [line, named] : cases) {
        const AdminReply reply = backend->Admin(Split(line, ' '));
        EXPECT_NE(reply.status, 0) << line;
        // The operator gets one line, ended by its newline, and no page of usage.
        EXPECT_EQ(std::ranges::count(reply.text, '\n'), 1) << reply.text;
        EXPECT_THAT(reply.text, HasSubstr(named)) << line;
    }
    EXPECT_EQ(player.Boot(), before);
}

TEST_F(ServiceTest, ItRefusesToStartOnWhatItDoesNotUnderstand) {
    // Among these are a value that is no object, a key that is not known, limits of 0, names with
    // a quote in them, and proxies given as a bare text or as a host name instead of a list of
    // addresses.
    for (const char* config :
         {"[]", R"({"lives":3})", R"({"seconds_per_life":0})", R"({"chat":1})", R"({"teams":["\""]})",
          R"({"contest_title":""})", R"({"realtime_places_per_address":0})", R"({"realtime_places":0})",
          R"({"contest_title":"a\"b"})", R"({"contest_title":"１２３４５６７８９０１２３４５６{0}"})",
          R"({"connections_per_address":0})", R"({"trusted_proxies":"127.0.0.1"})",
          R"({"trusted_proxies":["127.0.0.1","lounge.example.org"]})"}) {
        EXPECT_THROW(Configure(config), FormatError) << config;
    }
    // SQLite keeps user_version in the database file for the application's own use.
    Database(options.dataFolder / "server.db").RunScript("PRAGMA user_version = 999");
    // With the last bad configuration out of the way, the database alone is left as the reason to
    // refuse.
    options.configFile.clear();
    EXPECT_THROW(Restart(), std::runtime_error);
}

TEST_F(ServiceTest, ADataFolderServesOneServerAtATime) {
    ApiPlayer alice = NewPlayer();
    std::filesystem::create_directory_symlink(options.dataFolder, folder.path() / "link");
    const std::string held = std::filesystem::canonical(options.dataFolder).string();
    // Three spellings of one folder: its own path, a detour through a sibling, and a symbolic
    // link. The message names the canonical path each time, so the hold must follow the folder and
    // not its spelling.
    for (const Path& named : {options.dataFolder, folder.path() / "share/../data", folder.path() / "link"}) {
        BackendOptions second = options;
        second.dataFolder = named;
        // Port 0 lets the system choose a free one, so a port in use cannot be what stops the
        // second server.
        second.port = 0;
        EXPECT_THAT([&] { Backend{second}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr("another server is serving from " + held)))
            << named;
    }
    // The first serves on, and the operator's commands work beside it, as from another process.
    Store elsewhere(options.dataFolder);
    EXPECT_EQ(RunAdminCommand({"lives", std::to_string(alice.id), "2"}, elsewhere, Config{},
                              Content::LoadMasters(options.shareFolder), now.load())
                  .status,
              0);
    EXPECT_EQ(LivesIn(alice.Boot()), 2);
    // The hold ends with the server.
    Restart();
    // Restart would have failed if the old hold had outlived its server; the 2 lives show that the
    // command's change was stored.
    EXPECT_EQ(LivesIn(alice.Boot()), 2);
}

TEST_F(ServiceTest, WhatCannotStartMakesNothingAndSaysWhy) {
    Write("junk.pem", "no certificate");
    BackendOptions tls = options;
    tls.dataFolder = folder.path() / "new";
    tls.port = 0;
    tls.tlsCertificateFile = tls.tlsKeyFile = folder.path() / "junk.pem";
    EXPECT_THAT([&] { Backend{tls}; }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot use the certificate")));
    // The certificate is tried before the folder is made, so a failed start leaves nothing to
    // clean up.
    EXPECT_FALSE(std::filesystem::exists(tls.dataFolder));

    // A folder that exists but cannot be written is not one that could not be made.
    BackendOptions unwritable = options;
    // This folder exists, yet no file can be made in it, even by root.
    unwritable.dataFolder = "/proc/self";
    unwritable.port = 0;
    EXPECT_THAT([&] { Backend{unwritable}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write to /proc/self")));

    // A database without its key still serves, but not without a word.
    std::vector<std::string> warnings;
    const Log::Listener listener([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::WARNING) warnings.emplace_back(text);
    });
    // Stopped before the key is removed, so that the next start is the one that finds it missing.
    backend.reset();
    std::filesystem::remove(options.dataFolder / "server.key");
    Restart();
    // ElementsAre takes exactly one warning, so a second one of any kind would fail the test.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("no server.key")));
}

TEST_F(ServiceTest, RepeatsThatArriveTogetherCountOnce) {
    ApiPlayer player = NewPlayer();
    {
        // The threads join at the end of this block, so all eight reports are answered before the
        // lives are read.
        std::vector<std::jthread> senders;
        for (int sender = 0; sender < 8; ++sender) {
            // PostRaw is const and leaves the player as he is, so the threads can share him; Post
            // would write his token from all of them at once.
            senders.emplace_back([&] { player.PostRaw("challenge/finish", Report(0, 20, 44, {{"level", 1}})); });
        }
    }
    // A player starts with 5 lives, and the lost game costs one, however often it is reported.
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
    // Gives up after about 20 seconds, so that a child that does not answer cannot hang the test.
    for (int waits = 0; acknowledged < 50 && waits < 20'000; ++waits) usleep(1000);
    // SIGKILL cannot be caught, so the server has no chance to write anything out on its way down.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    reporter.join();
    ASSERT_GE(acknowledged, 50);

    // The report in flight may or may not have landed; sent again, it is there once either way.
    Restart();
    // With 50 confirmed, reports 0 to 49 are stored and number 50 was under way. Sending number 50
    // again makes 51 in all, whether it had landed or not.
    Json records = player.Post("challenge/finish", Report(acknowledged, 40, 24, {{"level", 1}}))["game_record"];
    EXPECT_EQ(records["challenge_all"]["play"], acknowledged + 1);
    EXPECT_EQ(records["challenge"][0]["win_black"], acknowledged + 1);
}

}  // namespace
}  // namespace luminar::server
