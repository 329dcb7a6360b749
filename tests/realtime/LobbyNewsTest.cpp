#include <gmock/gmock.h>

#include <deque>
#include <map>

#include "tests/support/RawBrowser.h"
#include "tests/support/RawHost.h"
#include "tests/support/RealtimePeer.h"

namespace luminar {
namespace {

using namespace std::chrono;

/// The rooms of a lobby as the game keeps them, each as its members, its maximum and its rule: every listing
/// replaces the one of its name, and one that is removed goes.
std::map<std::string, std::string> PictureOf(const std::vector<RoomInfo>& listed) {
    std::map<std::string, std::string> rooms;
    for (const RoomInfo& room : listed) {
        if (room.removedFromList) {
            rooms.erase(room.name);
        } else {
            rooms[room.name] = fmt::format("{}/{} rule {}", room.playerCount, room.maxPlayers,
                                           PropertyOr<int>(room.properties, "rule"));
        }
    }
    return rooms;
}

int Counting(const std::vector<std::string>& heard, std::string_view end) {
    return static_cast<int>(std::ranges::count_if(heard, [&](const std::string& event) { return event.ends_with(end); }));
}

TEST(LobbyNews, ACrowdComingAndGoingEndsInTheLobbysPictureAndLeavesTheCallsInOrder) {
    const LoopbackService service;
    RealtimePeer watcher(service.SettingsOf("1"));
    RealtimePeer ann(service.SettingsOf("2")), ben(service.SettingsOf("3"));
    ASSERT_FALSE(ann.Create("pair", {.maxPlayers = 2}));
    ASSERT_FALSE(ben.Join("pair"));
    watcher.CatchUp().TakeHeard();

    // Each of the crowd opens a room; then a third of them change it, a third leave it and a third go altogether.
    const auto start = steady_clock::now();
    constexpr int CROWD = 12;
    std::deque<RealtimePeer> crowd;
    std::map<std::string, std::string> expected{{"pair", "2/2 rule 0"}};
    int calls = 0;
    for (int i = 0; i < CROWD; ++i) {
        RealtimePeer& peer = crowd.emplace_back(service.SettingsOf(std::to_string(10 + i)));
        const std::string name = fmt::format("room {}", i);
        ASSERT_FALSE(peer.Create(name, {4, {{"rule", i}}, {"rule"}}));
        ann.client.Call(CallTarget::OTHERS, "move", {calls++});
    }
    for (int i = 0; i < CROWD; ++i) {
        RealtimePeer& peer = crowd[i];
        const std::string name = fmt::format("room {}", i);
        if (i % 3 == 0) {
            peer.client.ChangeRoom({7, {{"rule", 100 + i}}, {"rule"}});
            expected[name] = fmt::format("1/7 rule {}", 100 + i);
        } else if (i % 3 == 1) {
            peer.client.LeaveRoom();
        } else {
            peer.client.Disconnect();
        }
        peer.client.Poll();
        ann.client.Call(CallTarget::OTHERS, "move", {calls++});
    }
    const int connected = 3 + CROWD - CROWD / 3;
    watcher.Await([&] { return PictureOf(watcher.listed) == expected && watcher.client.playerCount() == connected; });
    const double deliveries = duration<double>(steady_clock::now() - start) / 1s + 1;

    const auto heard = watcher.TakeHeard();
    EXPECT_LE(Counting(heard, "rooms"), deliveries) << "one listing of the changed rooms a second";
    EXPECT_EQ(Counting(heard, "lobby of " + std::to_string(connected)), 0) << "nobody joined a lobby again";

    ben.Await([&] { return static_cast<int>(ben.calls.size()) == calls; });
    for (int i = 0; i < calls; ++i) EXPECT_EQ(std::get<int>(ben.calls[i].arguments.at(0)), i);
}

TEST(LobbyNews, EveryBrowsingPlayerEndsWithTheCountEvenWhenItComesBackToWhatWasTold) {
    const LoopbackService service;
    RealtimePeer first(service.SettingsOf("1"));
    RealtimePeer second(service.SettingsOf("2"));
    EXPECT_THAT(second.TakeHeard(), testing::ElementsAre("connected", "matchmaking", "lobby of 2", "0 rooms"));
    first.Await([&] { return first.client.playerCount() == 2; });

    // The newcomer is told 4 on his way in; by the next delivery the count is back at the 2 told to the others.
    auto visitor = std::make_unique<RealtimePeer>(service.SettingsOf("3"), "another lobby");
    RealtimePeer newcomer(service.SettingsOf("4"));
    EXPECT_EQ(newcomer.client.playerCount(), 4);
    visitor.reset();
    second.client.Disconnect();
    second.AwaitDisconnect();
    newcomer.Await([&] { return newcomer.client.playerCount() == 2; });
    EXPECT_EQ(first.Settle().client.playerCount(), 2);
}

TEST(LobbyNews, ANewcomerIsToldTheCountThatFollowsTheOneHeWasGreetedWith) {
    const LoopbackService service;
    RealtimePeer first(service.SettingsOf("1"));
    const auto wait = [](RealtimePeer& peer, auto time) {
        const auto until = steady_clock::now() + time;
        peer.Await([&] { return steady_clock::now() >= until; });
    };
    wait(first, 1500ms);  // every turn has told 1

    // He is greeted with 2, and told it again at his turn; then the count is back at the 1 that his turn told before.
    RealtimePeer newcomer(service.SettingsOf("2"));
    EXPECT_EQ(newcomer.client.playerCount(), 2);
    wait(newcomer, 1500ms);
    first.client.Disconnect();
    first.AwaitDisconnect();
    wait(newcomer, 1500ms);
    EXPECT_EQ(newcomer.client.playerCount(), 1);
}

TEST(LobbyNews, AReaderOnASlowLinkStaysWhileRoomsChangeFasterThanHeReadsAndEndsWithTheLobbyAsItIs) {
    // 48 rooms that list 4 KB each change 8 times a second, and the news goes out 10 times a second: some 1.5 MB of
    // it a second for a phone that reads 128 KB.
    const LoopbackService service({.lobbyNewsInterval = 100ms});
    std::deque<RawHost> hosts;
    for (int i = 0; i < 48; ++i) hosts.emplace_back(service.port(), std::to_string(100 + i), HeavyRoom(i));
    RawBrowser slow(service.port(), "1", 128'000);
    int changes = 0;
    const auto start = steady_clock::now();
    for (auto now = start; now < start + 8s; now = steady_clock::now()) {
        for (const int due = static_cast<int>((now - start) / 2.6ms); changes < due; ++changes) {
            hosts[changes % hosts.size()].Change("n", changes);
        }
        for (RawHost& host : hosts) host.Skim();
        ASSERT_TRUE(slow.Step()) << "sent away after " << duration<double>(now - start).count() << " s";
        std::this_thread::sleep_for(1ms);
    }
    for (const auto stopped = steady_clock::now(); !slow.ShowsTheRoomsOf(hosts);) {
        const duration<double> since = steady_clock::now() - stopped;
        ASSERT_LT(since, 20s) << "without the true lobby";
        for (RawHost& host : hosts) host.Skim();
        ASSERT_TRUE(slow.Step()) << "sent away " << since.count() << " s after the changes stopped";
        std::this_thread::sleep_for(1ms);
    }
}

TEST(LobbyNews, AReaderOnAPhonesLinkInABusyLobbyIsSentEachRoomOnceAsItStandsAndSoonHoldsTheLobby) {
    // 400 rooms of about 4 KB from four addresses each change every 2 s, beside a phone on 2 Mbit/s that only answers
    // pings, as the game does. The lobby takes him some 7 s to read once.
    const LoopbackService service;
    std::deque<RawHost> hosts;
    auto nextSkim = steady_clock::now();
    constexpr int ROOMS = 400;
    for (int i = 0; i < ROOMS; ++i) {
        hosts.emplace_back(service.port(), std::to_string(1000 + i), HeavyRoom(i), INADDR_LOOPBACK + 2 + i / 100);
        ASSERT_TRUE(KeepHosts(hosts, nextSkim));
    }
    constexpr double RATE = 256'000;
    RawBrowser phone(service.port(), "1", RATE, INADDR_LOOPBACK + 1);
    const auto skim = [&] { ASSERT_TRUE(std::ranges::all_of(hosts, &RawHost::Skim)); };
    int changes = 0;
    const auto start = steady_clock::now();
    for (auto now = start; now < start + 14s; now = steady_clock::now()) {
        for (const auto due = static_cast<int>((now - start) / 2s * ROOMS); changes < due; ++changes) {
            hosts[changes % ROOMS].Change("n", changes / ROOMS + 1);
        }
        if (now >= nextSkim) skim(), nextSkim = now + 50ms;
        ASSERT_TRUE(phone.Step()) << "sent away after " << duration<double>(now - start).count() << " s";
        std::this_thread::sleep_for(1ms);
    }

    const auto stopped = steady_clock::now();
    const double oneRead = ROOMS * 4'100 / RATE;
    for (auto now = stopped; !phone.ShowsTheRoomsOf(hosts); now = steady_clock::now()) {
        ASSERT_LT(duration<double>(now - stopped).count(), 1.5 * oneRead) << "without the true lobby";
        if (now >= nextSkim) skim(), nextSkim = now + 50ms;
        ASSERT_TRUE(phone.Step()) << "sent away after the changes stopped";
        std::this_thread::sleep_for(1ms);
    }
    int listings = 0;
    for (const RawHost& host : hosts) {
        const auto [asItStands, all] = phone.ListingsOf(host);
        EXPECT_EQ(asItStands, 1) << host.room();
        listings += all;
    }
    std::printf("true lobby %.1f s after the changes stopped; %d listings of %d changes\n",
                duration<double>(steady_clock::now() - stopped).count(), listings, changes);
}

}  // namespace
}  // namespace luminar
