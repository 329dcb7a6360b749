#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <set>
#include <thread>

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "tests/support/Certificate.h"
#include "tests/support/RawBrowser.h"
#include "tests/support/RawHost.h"
#include "tests/support/RawRealtime.h"
#include "tests/support/RealtimePeer.h"

namespace luminar {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr char CLOSE_FRAME[] = "\x88\x02";

/// What user 9 sends to get into "room" without the client's help.
void EnterByHand(RawConnection& connection) {
    connection.Send(RealtimeUpgrade("9"));
    connection.Read("\r\n\r\n");
    connection.Send(Frame(wire::Encode(wire::JoinLobby{"lobby"})) + Frame(wire::Encode(wire::JoinRoom{"room"})));
}

/// Waits until the peer has heard two things, and returns them.
std::vector<std::string> AwaitTwo(RealtimePeer& peer) {
    std::vector<std::string> heard;
    peer.Await([&] {
        for (std::string& event : peer.TakeHeard()) heard.push_back(event);
        return heard.size() >= 2;
    });
    return heard;
}

TEST(RealtimeConnection, AFailedConnectionGivesItsCause) {
    const LoopbackService service({.maxPlayers = 1});
    const RealtimePeer first(service.SettingsOf("1"));
    const std::string url = service.SettingsOf("1").serverUrl;
    const std::pair<RealtimeSettings, DisconnectCause> cases[] = {
        {{url, "", "1", "token-2"}, DisconnectCause::NOT_AUTHORISED},
        {{url, "", "01", "token-01"}, DisconnectCause::NOT_AUTHORISED},
        {{url, "", "2", "token-2"}, DisconnectCause::SERVICE_FULL},
        {{url + "elsewhere/", "", "2", "token-2"}, DisconnectCause::CANNOT_CONNECT},
        {{"http://127.0.0.1:1/"}, DisconnectCause::CANNOT_CONNECT},
        {{"nonsense"}, DisconnectCause::CANNOT_CONNECT},
    };
    for (const auto& [settings, cause] : cases) {
        RealtimePeer peer(settings);
        EXPECT_EQ(peer.AwaitDisconnect(), cause) << settings.serverUrl << " " << settings.userId;
        EXPECT_THAT(peer.TakeHeard(), ElementsAre("disconnected"));
    }
}

/// How a raw client on the address fares as the user: nothing when he is welcomed, else why he is sent away.
std::optional<DisconnectCause> Refusal(RawConnection& connection, const std::string& userId) {
    const auto greeting = Greeting(connection, userId);
    if (greeting && std::holds_alternative<wire::Welcome>(*greeting)) return std::nullopt;
    const auto* farewell = greeting ? std::get_if<wire::Farewell>(&*greeting) : nullptr;
    return farewell ? farewell->cause : DisconnectCause::CANNOT_CONNECT;
}

TEST(RealtimeConnection, OneAddressHoldsNoMoreThanItsShareOfThePlaces) {
    // Accounts are free: without a share, one address held idle could fill every place of the service.
    const LoopbackService service({}, {.maxConnectionsPerAddress = 1000});  // more than its share of places
    constexpr in_addr_t CROWDED = INADDR_LOOPBACK + 1;
    constexpr int SHARE = 500;
    std::vector<std::unique_ptr<RawConnection>> crowd;
    for (int i = 0; i < SHARE; ++i) {
        crowd.push_back(std::make_unique<RawConnection>(service.port(), "", CROWDED));
        ASSERT_EQ(Refusal(*crowd.back(), std::to_string(1000 + i)), std::nullopt) << i;
    }

    const std::tuple<in_addr_t, const char*, std::optional<DisconnectCause>> cases[] = {
        {CROWDED, "2000", DisconnectCause::SERVICE_FULL},
        {CROWDED, "1000", std::nullopt},  // he takes the place of his own older connection
        {INADDR_LOOPBACK + 2, "3000", std::nullopt},
    };
    for (const auto& [from, userId, refusal] : cases) {
        RawConnection connection(service.port(), "", from);
        EXPECT_EQ(Refusal(connection, userId), refusal) << userId;
    }
    RealtimePeer player(service.SettingsOf("1"));
    EXPECT_TRUE(player.client.IsInLobby());

    // A place that is given up can be taken again.
    crowd.back().reset();
    RepeatUntil([&] { return !Refusal(*std::make_unique<RawConnection>(service.port(), "", CROWDED), "2000"); });
}

TEST(RealtimeConnection, TlsNeedsATrustedCertificateForTheRightHost) {
    const TemporaryFolder folder;
    const std::string own = WriteCertificate(folder.path() / "own.pem");
    const LoopbackService service({}, {.tlsCertificateFile = own, .tlsKeyFile = own});
    const auto connect = [&](const char* host, const std::string& caFile) {
        return RealtimePeer({fmt::format("https://{}:{}", host, service.port()), caFile, "1", "token-1"});
    };

    RealtimePeer trusting = connect("localhost", own);
    EXPECT_FALSE(trusting.Create("room"));
    trusting.client.Disconnect();
    EXPECT_EQ(trusting.AwaitDisconnect(), DisconnectCause::BY_CLIENT);

    const std::string other = WriteCertificate(folder.path() / "other.pem");
    EXPECT_EQ(connect("localhost", other).AwaitDisconnect(), DisconnectCause::CANNOT_CONNECT);
    EXPECT_EQ(connect("localhost", "").AwaitDisconnect(), DisconnectCause::CANNOT_CONNECT);
    EXPECT_EQ(connect("127.0.0.1", own).AwaitDisconnect(), DisconnectCause::CANNOT_CONNECT);
}

TEST(RealtimeConnection, AStoppedServiceEndsTheRoomAndThenTheConnection) {
    std::optional<LoopbackService> service(std::in_place);
    RealtimePeer peer(service->SettingsOf("1"));
    peer.Create("room");
    peer.TakeHeard();
    service.reset();
    EXPECT_EQ(peer.AwaitDisconnect(), DisconnectCause::CONNECTION_LOST);
    EXPECT_THAT(peer.TakeHeard(), ElementsAre("room left", "disconnected"));

    service.emplace();
    peer.client.Connect(service->SettingsOf("1"));
    peer.client.Disconnect();
    EXPECT_THAT(peer.Settle().TakeHeard(), ElementsAre("disconnected"));
    peer.client.Connect(service->SettingsOf("1"));
    EXPECT_TRUE(peer.Settle().client.IsInLobby());
}

TEST(RealtimeConnection, ASilentPeerIsDroppedButOneThatMerelyDoesNotPollIsNot) {
    const LoopbackService service({}, {.requestTimeout = 1s, .socketSilenceTimeout = 2s});
    RealtimePeer host(service.SettingsOf("1"));
    RealtimePeer busy(service.SettingsOf("2"));
    host.Create("room");
    busy.Join("room");
    host.CatchUp().TakeHeard();

    RawConnection silent(service.port());
    EnterByHand(silent);
    EXPECT_THAT(AwaitTwo(host), ElementsAre("9 entered", "9 left"));
    EXPECT_TRUE(busy.CatchUp().client.IsInRoom());
}

TEST(RealtimeConnection, AMemberWhoBreaksTheProtocolHarmsOnlyHimself) {
    const LoopbackService service({.messageBurst = 50, .messagesPerSecond = 0}, {.socketSilenceTimeout = 1h});
    RealtimePeer host(service.SettingsOf("1"));
    host.Create("room");
    host.TakeHeard();

    std::string flood;
    for (int i = 0; i < 50; ++i) flood += Frame(wire::Encode(wire::Call{NOBODY}));
    const std::string offences[] = {
        Frame("\xff garbage"),
        Frame(wire::Encode(wire::CloseMember{1})),
        Frame(wire::Encode(wire::ChangeRoom{{.maxPlayers = 2}})),
        Frame(wire::Encode(wire::CreateRoom{"second", {.maxPlayers = 2}})),
        Frame(wire::Encode(wire::PublishMember{{{std::string(50, 'k'), 1}}})),
        Frame(wire::Encode(wire::Call{CallTarget::ALL, "chat", {"\xc3"}})),
        std::string("\x82\xff\0\0\0\0\x10\0\0\0\0\0\0\0", 14),  // announces 256 MiB
        flood,
    };
    for (const std::string& offence : offences) {
        std::optional<RawConnection> hostile(service.port());
        EnterByHand(*hostile);
        hostile->Send(offence);
        EXPECT_THAT(hostile->Read(CLOSE_FRAME), testing::HasSubstr(CLOSE_FRAME)) << offence;
        hostile.reset();
        EXPECT_THAT(AwaitTwo(host), ElementsAre("9 entered", "9 left")) << offence;
    }
    EXPECT_EQ(host.CatchUp().client.roomOptions().maxPlayers, 7);
}

TEST(RealtimeConnection, AMasterWhoStopsReadingIsSentAwayAndNobodyElse) {
    // What waits for a connection is bounded near the most that a game is ever sent, so one that stops reading costs
    // the service little; the flood then falls on the next master, who reads it.
    const LoopbackService service;
    RawConnection stalled(service.port(), "", INADDR_LOOPBACK, 64 << 10);  // as little room as a phone has
    ASSERT_TRUE(Greeting(stalled, "1"));
    stalled.Send(Frame(wire::JoinLobby{"lobby"}) + Frame(wire::CreateRoom{"room", {.maxPlayers = 16}}));
    AwaitHandled(stalled, 2);
    RealtimePeer reader(service.SettingsOf("2"));
    ASSERT_FALSE(reader.Join("room"));

    const auto largest =
        std::make_shared<const std::string>(Frame(wire::Call{CallTarget::MASTER, "move", {std::string(60'000, 'x')}}));
    std::vector<RawCaller> senders;
    for (int user = 3; user <= 16; ++user) {
        auto sender = std::make_unique<RawConnection>(service.port());
        ASSERT_TRUE(Greeting(*sender, std::to_string(user)));
        sender->Send(Frame(wire::JoinLobby{"lobby"}) + Frame(wire::JoinRoom{"room"}));
        AwaitHandled(*sender, 2);
        senders.emplace_back(std::move(sender), largest);
    }
    reader.CatchUp().TakeHeard();

    // The stalled master, like a game that hangs, neither reads nor says anything, and what waits for him sends him
    // away long before his silence would. The kernel keeps little for him besides, and nothing once he is sent away.
    std::size_t mostInTheKernel = 0;
    const auto flood = [&](std::chrono::seconds time, const std::function<bool()>& until, bool calling = true) {
        for (const auto end = std::chrono::steady_clock::now() + time;
             std::chrono::steady_clock::now() < end && !until();) {
            for (RawCaller& sender : senders) ASSERT_TRUE(calling ? sender.Step() : sender.raw().Skim());
            reader.client.Poll();
            for (const std::size_t queued : KernelSendQueues(service.port())) {
                mostInTheKernel = std::max(mostInTheKernel, queued);
            }
        }
    };
    bool stalledLeft = false;
    flood(8s, [&] { return stalledLeft = stalledLeft || Holds(reader.TakeHeard(), std::string("1 left")); });
    ASSERT_TRUE(stalledLeft);
    EXPECT_LT(mostInTheKernel, 1u << 20);
    reader.calls.clear();
    flood(3s, [] { return false; });
    EXPECT_GT(reader.calls.size(), 14u) << "as the master now";
    // Once the calls stop and everyone else has read them, the kernel holds nothing more for the one sent away.
    flood(1s, [] { return false; }, false);
    EXPECT_LT(std::ranges::max(KernelSendQueues(service.port())), 64u << 10);
    EXPECT_TRUE(reader.CatchUp().client.IsInRoom());
    for (RawCaller& sender : senders) EXPECT_TRUE(sender.raw().Skim());
}

TEST(RealtimeConnection, AReaderIsNotSentAwayForTheMostThatAGameIsSentAtOnce) {
    // A newcomer is sent the listings of his lobby, and a browsing player its news: a few addresses' worth of rooms
    // that list all that a room may list weigh half as much again as what may wait for one connection. Both read at
    // 1 MB/s with as little room in their kernels as a phone has, so what is sent to them at once waits in the service.
    const LoopbackService service({.lobbyNewsInterval = 3s}, {.maxConnectionsPerAddress = 512});
    RoomOptions heavy{.maxPlayers = 2};
    for (char key = 'A'; key < 'A' + 28; ++key) {  // and the owner's own
        heavy.properties.Set(std::string(32, key), std::string(146, key));
        heavy.listedKeys.push_back(std::string(32, key));
    }
    constexpr double RATE = 1'000'000;
    constexpr in_addr_t BROWSING = INADDR_LOOPBACK + 3;
    // One watches the lobby fill, and takes its news with the others of his turn.
    RawBrowser watcher(service.port(), "1", RATE, BROWSING);
    std::deque<RawHost> hosts;
    auto nextSkim = std::chrono::steady_clock::now();
    const auto skimAll = [&] { ASSERT_TRUE(std::ranges::all_of(hosts, &RawHost::Skim)); };
    for (int user = 2; user < 632; ++user) {
        const in_addr_t from = INADDR_LOOPBACK + 1 + user % 2;  // each within its share of places
        hosts.emplace_back(service.port(), std::to_string(user), heavy, from);
        ASSERT_TRUE(KeepHosts(hosts, nextSkim));
        ASSERT_TRUE(watcher.Step());
    }
    // The other comes in now: he is shown the oldest rooms that fit, and owed the others. Then every room changes at
    // once, within one turn of the watcher's, and the newcomer is owed them all.
    RawBrowser newcomer(service.port(), "632", RATE, BROWSING);
    RepeatUntil([&] { return newcomer.Step() && newcomer.IsInLobby(); });
    for (RawHost& host : hosts) host.Change(std::string(32, 'A'), std::string(146, 'z'));

    const auto end = std::chrono::steady_clock::now() + 30s;
    while (!watcher.ShowsTheRoomsOf(hosts) || !newcomer.ShowsTheRoomsOf(hosts)) {
        ASSERT_LT(std::chrono::steady_clock::now(), end);
        ASSERT_TRUE(watcher.Step()) << "the watcher was sent away";
        ASSERT_TRUE(newcomer.Step()) << "the newcomer was sent away";
        skimAll();
        std::this_thread::sleep_for(1ms);
    }
}

/// A hundred raw clients that say anything in any order, some never reading, until told to stop. Those that the
/// service hangs up on come back as someone new.
void Heckle(std::uint16_t port, std::uint64_t seed, const std::atomic<bool>& stop) try {
    const auto enter = [port](int user) {
        return std::make_unique<RawConnection>(port, RealtimeUpgrade(std::to_string(user)));
    };
    const std::string call = Frame(wire::Encode(wire::Call{CallTarget::ALL, "move", {1, std::string(80, 'x')}}));
    const std::string sayings[] = {
        Frame(wire::Encode(wire::JoinLobby{"lobby"})),  // a second time, it is out of turn
        Frame(wire::Encode(wire::CreateRoom{"", {.maxPlayers = 2}})),
        call,
        call,
        std::string("\x89\x80\0\0\0\0", 6),  // ping
        call.substr(0, 40),                  // what follows it reads as a broken frame
        std::string("\x88\x82\0\0\0\0\x03\xe8", 8),
    };
    Random random(seed);
    std::vector<std::unique_ptr<RawConnection>> crowd;
    for (int i = 0; i < 100; ++i) crowd.push_back(enter(random.Next(1, 100'000)));
    const bool reading = seed % 2;
    while (!stop) {
        for (auto& member : crowd) {
            if (!member->SendWithoutWaiting(sayings[random.Next(std::size(sayings))])) {
                member = enter(random.Next(1, 100'000));
            }
            if (reading) member->Skim();
        }
        std::this_thread::sleep_for(1ms);
    }
} catch (const std::runtime_error&) {  // the service has stopped
}

TEST(RealtimeConnection, EverySessionEndsWhateverItsClientSays) {
    // A broken frame that came while the service was saying goodbye once left a session waiting for ever, and the
    // service could not stop.
    for (int round = 0; round < 3; ++round) {
        auto service = std::make_unique<LoopbackService>();
        std::atomic<bool> stop = false;
        std::vector<std::jthread> hecklers;
        for (int i = 0; i < 4; ++i) hecklers.emplace_back(Heckle, service->port(), round * 4 + i, std::cref(stop));
        std::this_thread::sleep_for(1500ms);

        auto stopping = std::async(std::launch::async, [&] { service.reset(); });
        if (stopping.wait_for(30s) == std::future_status::timeout) {
            std::fputs("A session never ended, and the service cannot stop.\n", stderr);
            std::abort();
        }
        stop = true;
    }
}

TEST(RealtimeMessages, DamagedBytesAreRefusedOrReadButNeverFatal) {
    const PropertyTable table{{"a", 1}, {"b", true}, {"c", "石"}};
    const std::string whole = wire::Encode(wire::RoomEntered{"room", {7, table, {"a"}}, {{1, table}, {2, {}}}});
    EXPECT_EQ(wire::Encode(wire::DecodeServiceMessage(whole).value()), whole);
    EXPECT_FALSE(wire::DecodeServiceMessage(whole + '\0'));
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(wire::DecodeServiceMessage(whole.substr(0, size))) << size;
    }

    Random random(1);
    for (int i = 0; i < 5000; ++i) {
        std::string damaged = whole;
        for (int hits = 0; hits < 2; ++hits) damaged[random.NextBits() % whole.size()] = random.Next(-128, 128);
        wire::DecodeServiceMessage(damaged);
        wire::DecodeClientMessage(damaged);
    }
}

}  // namespace
}  // namespace luminar
