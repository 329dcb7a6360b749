#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <deque>

#include "platform/realtime/SocketLink.h"
#include "tests/support/RealtimePeer.h"

namespace luminar {
namespace {

using namespace std::chrono;

constexpr int ROOMS = 1000;
constexpr auto PLAYING_TIME = 10s;

/// A client that notes how long each call took from its sender's `Call` to its own `Poll`.
class TimedPlayer final : public RealtimeListener {
public:
    TimedPlayer(std::shared_ptr<NetworkThread> thread, std::vector<int>& relayTimes)
        : client(std::move(thread)), relayTimes(relayTimes) {
        client.AddListener(*this);
    }

    void Settle() {
        RepeatUntil([&] { return client.Poll(), !client.IsWaitingForService(); });
    }

    void Move() { client.Call(CallTarget::OTHERS, "OnReceiveRPCMovable", {"0123456789", 30, Microseconds()}); }

    RealtimeClient client;

private:
    static int Microseconds() {
        static const auto start = steady_clock::now();
        return static_cast<int>(duration_cast<microseconds>(steady_clock::now() - start).count());
    }

    void OnMatchmakingReached() override { client.JoinLobby("lobby"); }
    void OnRemoteCall(const RemoteCall& call) override {
        relayTimes.push_back(Microseconds() - std::get<int>(call.arguments.back()));
    }

    std::vector<int>& relayTimes;
};

void AllowManySockets() {
    rlimit files;
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

/// 2,000 clients in 1,000 rooms, each moving as often in a second as the argument says.
void RelayAmongTwoThousandClients(benchmark::State& state) {
    AllowManySockets();
    const LoopbackService service;
    const auto thread = StartNetworkThread();
    std::vector<int> relayTimes;
    std::deque<TimedPlayer> players;
    for (int i = 0; i < 2 * ROOMS; ++i) {
        TimedPlayer& player = players.emplace_back(thread, relayTimes);
        player.client.Connect(service.SettingsOf(std::to_string(i + 1)));
        player.Settle();
        i % 2 == 0 ? player.client.CreateRoom("", {.maxPlayers = 2}) : player.client.JoinRandomRoom({}, 2);
        player.Settle();
    }

    const double movesPerSecond = static_cast<double>(players.size() * state.range(0));
    const auto moves = static_cast<std::size_t>(movesPerSecond * PLAYING_TIME.count());
    for (auto _ : state) {
        std::size_t sent = 0;
        const auto start = steady_clock::now();
        RepeatUntil([&] {
            const double due = duration<double>(steady_clock::now() - start).count() * movesPerSecond;
            while (sent < moves && static_cast<double>(sent) < due) players[sent++ % players.size()].Move();
            for (TimedPlayer& player : players) player.client.Poll();
            return relayTimes.size() == moves;
        });
    }

    std::ranges::sort(relayTimes);
    state.counters["calls"] = static_cast<double>(moves);
    state.counters["median_ms"] = relayTimes[moves / 2] / 1000.0;
    state.counters["p99_ms"] = relayTimes[moves * 99 / 100] / 1000.0;
}

BENCHMARK(RelayAmongTwoThousandClients)->Arg(1)->Arg(5)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace luminar
