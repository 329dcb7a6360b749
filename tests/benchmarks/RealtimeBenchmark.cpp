#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <deque>
#include <fstream>
#include <numeric>
#include <thread>

#include "platform/realtime/SocketLink.h"
#include "tests/support/RawBrowser.h"
#include "tests/support/RawHost.h"
#include "tests/support/RawRealtime.h"
#include "tests/support/RealtimePeer.h"

namespace luminar {
namespace {

using namespace std::chrono;

constexpr int ROOMS = 1000;
constexpr auto PLAYING_TIME = 10s;
/// Room for thousands of clients, who all come from one address here.
constexpr server::RealtimeLimits CROWDED{.maxPlayers = 20'000, .placesPerAddress = 20'000};
/// Connections for them, and for the crowds that come from a few addresses of loopback.
const server::HttpOptions ONE_MACHINE{.maxConnectionsPerAddress = 20'000};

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

/// Seats players two by two in rooms of their own: the first of a pair opens the room, the second finds it.
void SeatInPairs(std::deque<TimedPlayer>& players, int pairs, const LoopbackService& service,
                 const std::shared_ptr<NetworkThread>& thread, std::vector<int>& relayTimes) {
    for (int i = 0; i < 2 * pairs; ++i) {
        TimedPlayer& player = players.emplace_back(thread, relayTimes);
        player.client.Connect(service.SettingsOf(std::to_string(i + 1)));
        player.Settle();
        i % 2 == 0 ? player.client.CreateRoom("", {.maxPlayers = 2}) : player.client.JoinRandomRoom({}, 2);
        player.Settle();
    }
}

/// How many calls arrived, and their median and 99th percentile in milliseconds, under names that begin with `prefix`.
void ReportRelayTimes(benchmark::State& state, std::vector<int> times, const std::string& prefix) {
    std::ranges::sort(times);
    const auto count = times.size();
    state.counters["calls"] = static_cast<double>(count);
    state.counters[prefix + "median_ms"] = count ? times[count / 2] / 1000.0 : 0;
    state.counters[prefix + "p99_ms"] = count ? times[count * 99 / 100] / 1000.0 : 0;
}

/// 2,000 clients in 1,000 rooms, each moving as often in a second as the argument says.
void RelayAmongTwoThousandClients(benchmark::State& state) {
    AllowManySockets();
    const LoopbackService service(CROWDED, ONE_MACHINE);
    const auto thread = StartNetworkThread();
    std::vector<int> relayTimes;
    std::deque<TimedPlayer> players;
    SeatInPairs(players, ROOMS, service, thread, relayTimes);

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

    ReportRelayTimes(state, relayTimes, "");
}

BENCHMARK(RelayAmongTwoThousandClients)->Arg(1)->Arg(5)->Iterations(1)->Unit(benchmark::kSecond);

constexpr int SEATED_PAIRS = 50;
constexpr double CALLS_PER_PAIR_EACH_SECOND = 10;
constexpr auto QUIET_TIME = 3s;  // after the crowd is in, for the news of its arrival to settle

/// Pairs in rooms of their own, on a network thread of their own, who call each other at a steady pace and note how
/// long each call took to arrive.
class SeatedPairs final {
public:
    explicit SeatedPairs(const LoopbackService& service) {
        SeatInPairs(players, SEATED_PAIRS, service, thread, relayTimes);
        start = steady_clock::now();
    }

    /// Makes the calls that are due, and takes in those that have arrived.
    void Play() {
        const double due =
            duration<double>(steady_clock::now() - start).count() * SEATED_PAIRS * CALLS_PER_PAIR_EACH_SECOND;
        while (static_cast<double>(sent) < due) players[sent++ % players.size()].Move();
        for (TimedPlayer& player : players) player.client.Poll();
    }

    /// Forgets the calls that arrived so far.
    void Restart() { relayTimes.clear(); }

    void Report(benchmark::State& state) const { ReportRelayTimes(state, relayTimes, "relay_"); }

private:
    const std::shared_ptr<NetworkThread> thread = StartNetworkThread();
    std::vector<int> relayTimes;
    std::deque<TimedPlayer> players;
    steady_clock::time_point start;
    std::size_t sent = 0;
};

/// A client of the crowd: it may enter the lobby, and notes when each piece of lobby news reached it.
class Browser final : public RealtimeListener {
public:
    Browser(std::shared_ptr<NetworkThread> thread, bool entersLobby)
        : client(std::move(thread)), entersLobby(entersLobby) {
        client.AddListener(*this);
    }

    /// The most pieces of lobby news that arrived within any one second.
    int MostNewsInASecond() const {
        int most = 0;
        for (auto first = news.begin(), last = news.begin(); last != news.end(); ++last) {
            while (*last - *first >= 1s) ++first;
            most = std::max(most, static_cast<int>(last - first + 1));
        }
        return most;
    }

    RealtimeClient client;
    bool connected = false;
    bool inLobby = false;

private:
    void OnConnected() override { connected = true; }
    void OnMatchmakingReached() override {
        if (entersLobby) client.JoinLobby("lobby");
    }
    void OnLobbyJoined() override {
        inLobby = true;
        news.push_back(steady_clock::now());
    }
    void OnRoomsListed(const std::vector<RoomInfo>&) override { news.push_back(steady_clock::now()); }
    void OnPlayerCountChanged() override { news.push_back(steady_clock::now()); }

    bool entersLobby;
    std::vector<steady_clock::time_point> news;
};

/// How the thread of `PlayBeside`'s step is to share the processors with the pairs and the service.
enum class StepTurns {
    /// As any thread does: when it wakes, it may take a processor at once from the thread that runs there.
    CUTTING_IN,
    /// With its full share, but each time only when the thread that runs where it wakes has had its turn.
    WAITING,
};

/// Runs `step` on a thread of its own, again and again with a `pause` between, until it returns true, while the pairs
/// play on this one. Gives the time that took.
template <class Step>
duration<double> PlayBeside(SeatedPairs& pairs, Step step, StepTurns turns = StepTurns::CUTTING_IN,
                            microseconds pause = 100us) {
    const auto start = steady_clock::now();
    std::atomic<bool> done = false;
    const std::jthread other([&] {
        if (turns == StepTurns::WAITING) {
            const sched_param none{};
            pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
        }
        while (!done) {
            done = step();
            std::this_thread::sleep_for(pause);
        }
    });
    while (!done) {
        pairs.Play();
        std::this_thread::sleep_for(100us);
    }
    return steady_clock::now() - start;
}

/// Connects the crowd, as fast as the clients can or spread over `spread`, while the pairs play; ends when every one of
/// the crowd has got as far as `arrived` says. Gives the time that took.
template <class Arrived>
duration<double> Gather(const LoopbackService& service, SeatedPairs& pairs, std::deque<Browser>& crowd,
                        duration<double> spread, Arrived arrived) {
    const auto start = steady_clock::now();
    std::size_t started = 0;
    return PlayBeside(pairs, [&] {
        const double share = spread.count() > 0 ? duration<double>(steady_clock::now() - start) / spread : 1;
        const auto due = std::min(crowd.size(), static_cast<std::size_t>(std::ceil(share * crowd.size())));
        for (; started < due; ++started) {
            crowd[started].client.Connect(service.SettingsOf(std::to_string(2 * SEATED_PAIRS + started + 1)));
        }
        bool all = started == crowd.size();
        for (Browser& browser : crowd) {
            browser.client.Poll();
            all = all && arrived(browser);
        }
        return all;
    });
}

/// As many clients as the argument says enter one lobby in a burst, while seated pairs go on calling each other.
void CrowdEntersOneLobby(benchmark::State& state) {
    AllowManySockets();
    const LoopbackService service(CROWDED, ONE_MACHINE);
    SeatedPairs pairs(service);
    const auto crowdThread = StartNetworkThread();
    std::deque<Browser> crowd;
    for (int i = 0; i < state.range(0); ++i) crowd.emplace_back(crowdThread, true);

    for (auto _ : state) {
        pairs.Restart();
        const auto gathered = Gather(service, pairs, crowd, 0s, [](const Browser& browser) { return browser.inLobby; });
        pairs.Report(state);
        for (const auto quietUntil = steady_clock::now() + QUIET_TIME; steady_clock::now() < quietUntil;) {
            pairs.Play();
            for (Browser& browser : crowd) browser.client.Poll();
            std::this_thread::sleep_for(1ms);
        }
        state.counters["all_in_lobby_s"] = gathered.count();
    }
    int most = 0;
    for (const Browser& browser : crowd) most = std::max(most, browser.MostNewsInASecond());
    state.counters["most_lobby_news_a_second"] = most;
}

BENCHMARK(CrowdEntersOneLobby)->Arg(2000)->Arg(4000)->Arg(6000)->Arg(8000)->Iterations(1)->Unit(benchmark::kSecond);

/// 1,500 connections arrive within 50 ms and go no further, while seated pairs go on calling each other.
void ConnectionsArriveTogether(benchmark::State& state) {
    AllowManySockets();
    const LoopbackService service(CROWDED, ONE_MACHINE);
    SeatedPairs pairs(service);
    const auto crowdThread = StartNetworkThread();
    std::deque<Browser> crowd;
    for (int i = 0; i < 1500; ++i) crowd.emplace_back(crowdThread, false);

    for (auto _ : state) {
        pairs.Restart();
        const auto gathered =
            Gather(service, pairs, crowd, 50ms, [](const Browser& browser) { return browser.connected; });
        pairs.Report(state);
        state.counters["all_connected_s"] = gathered.count();
    }
}

BENCHMARK(ConnectionsArriveTogether)->Iterations(1)->Unit(benchmark::kSecond);

constexpr int ROOMS_PER_HOSTING_ADDRESS = 100;  // within its share of places and its cap of connections
constexpr auto CHANGING_TIME = 30s;
constexpr auto NEWCOMERS_AFTER = 10s;
constexpr auto TRUTH_PATIENCE = 30s;
constexpr in_addr_t BROWSING_ADDRESS = INADDR_LOOPBACK + 1024;

/// Hosts who open as many rooms of about 4 KB, on an address of their own for each hundred.
std::deque<RawHost> OpenHeavyRooms(const LoopbackService& service, int rooms) {
    std::deque<RawHost> hosts;
    auto nextSkim = steady_clock::now();
    for (int i = 0; i < rooms; ++i) {
        hosts.emplace_back(service.port(), std::to_string(1000 + i), HeavyRoom(i),
                           INADDR_LOOPBACK + 512 + i / ROOMS_PER_HOSTING_ADDRESS);
        KeepHosts(hosts, nextSkim);
    }
    return hosts;
}

/// Makes the changes due by now since `start`, counted in `changes`: each host changes his room once a period, at his
/// own point of it, so the changes are spread evenly.
void ChangeRoomsDue(std::deque<RawHost>& hosts, steady_clock::time_point start, milliseconds period, int& changes) {
    const auto rooms = static_cast<int>(hosts.size());
    const auto due = static_cast<int>(duration<double>(steady_clock::now() - start) / period * rooms);
    for (; changes < due; ++changes) hosts[changes % rooms].Change("n", changes / rooms + 1);
}

/// As many rooms as the first argument says, of hosts on an address for each hundred, each list about 4 KB and change
/// every so many milliseconds as the second argument says, for 30 seconds, while browsers
/// read at full speed, at 512 KB/s and at 256 KB/s, and more come in at full speed after 10 seconds. Reports how many
/// of the slow ones were sent away, the longest that a room went without news to a browser of each kind, and how
/// soon after the changes stopped each kind held exactly the true lobby.
void SlowBrowsersInABusyLobby(benchmark::State& state) {
    AllowManySockets();
    const LoopbackService service;
    const auto rooms = static_cast<int>(state.range(0));
    const milliseconds changePeriod(state.range(1));
    std::deque<RawHost> hosts = OpenHeavyRooms(service, rooms);
    struct Kind {
        const char* name;
        double bytesPerSecond;
        int count;
        bool late;
    };
    const Kind kinds[] = {{"full_speed", 0, 4, false},
                          {"newcomers", 0, 4, true},
                          {"512KBps", 512'000, 2, false},
                          {"256KBps", 256'000, 2, false}};
    std::vector<std::pair<const Kind*, std::unique_ptr<RawBrowser>>> browsers;
    int nextUser = 1;
    const auto admit = [&](bool late) {
        for (const Kind& kind : kinds) {
            for (int i = 0; i < kind.count && kind.late == late; ++i) {
                browsers.emplace_back(&kind, std::make_unique<RawBrowser>(service.port(), std::to_string(nextUser++),
                                                                          kind.bytesPerSecond, BROWSING_ADDRESS));
            }
        }
    };
    for (auto _ : state) {
        admit(false);
        const auto start = steady_clock::now();
        std::map<const Kind*, double> firstSentAway;
        const auto step = [&] {
            for (auto& [kind, browser] : browsers) {
                if (!browser->Step() && !firstSentAway.contains(kind)) {
                    firstSentAway[kind] = duration<double>(steady_clock::now() - start).count();
                }
            }
        };
        int changes = 0;
        bool newcomersIn = false;
        auto nextSkim = start;
        for (auto now = start; now < start + CHANGING_TIME; now = steady_clock::now()) {
            ChangeRoomsDue(hosts, start, changePeriod, changes);
            if (!newcomersIn && now >= start + NEWCOMERS_AFTER) admit(newcomersIn = true);
            if (now >= nextSkim) {
                for (RawHost& host : hosts) host.Skim();
                nextSkim = now + 50ms;
            }
            step();
            std::this_thread::sleep_for(1ms);
        }
        const auto stopped = steady_clock::now();
        std::map<const Kind*, double> longest;
        for (auto& [kind, browser] : browsers) {
            for (const RawHost& host : hosts) {
                longest[kind] = std::max(longest[kind],
                                         duration<double>(browser->LongestWithoutNews(host.room(), stopped)).count());
            }
        }
        std::map<const Kind*, double> trueAfter;  // when each kind was last seen to lack the truth
        for (auto now = stopped; now < stopped + TRUTH_PATIENCE; now = steady_clock::now()) {
            step();
            bool all = true;
            for (const Kind& kind : kinds) {
                const bool shown = std::ranges::all_of(browsers, [&](const auto& entry) {
                    return entry.first != &kind || !entry.second->IsConnected() ||
                           entry.second->ShowsTheRoomsOf(hosts);
                });
                if (!shown) trueAfter[&kind] = duration<double>(now - stopped).count();
                all = all && shown;
            }
            if (all) break;
            for (RawHost& host : hosts) host.Skim();
            std::this_thread::sleep_for(1ms);
        }
        for (const Kind& kind : kinds) {
            const auto sentAway = std::ranges::count_if(
                browsers, [&](const auto& entry) { return entry.first == &kind && !entry.second->IsConnected(); });
            const std::string name = kind.name;
            state.counters[name + "_sent_away"] = static_cast<double>(sentAway);
            if (firstSentAway.contains(&kind)) state.counters[name + "_first_sent_away_s"] = firstSentAway[&kind];
            state.counters[name + "_longest_without_news_s"] = longest[&kind];
            state.counters[name + "_true_after_s"] = trueAfter[&kind];
        }
    }
}

BENCHMARK(SlowBrowsersInABusyLobby)->Args({400, 2000})->Args({800, 1000})->Iterations(1)->Unit(benchmark::kSecond);

constexpr auto SLOW_CROWD_SETTLING = 5s;
constexpr auto SLOW_CROWD_TIME = 20s;

/// How the hosts and browsers of `SlowCrowdBesidePlayingRooms` take their turns. They stand for phones and hosts
/// elsewhere, yet here they share the processors with the service and the pairs, and over loopback reading what the
/// service sent also does the kernel's work of carrying it. So their thread wakes once a millisecond, still far more
/// often than a browser reads, and waits for its turn rather than cutting in, as phones elsewhere never cut in.
constexpr StepTurns ELSEWHERE = StepTurns::WAITING;
constexpr auto ELSEWHERE_PAUSE = 1ms;

/// 400 rooms of about 4 KB change every 2 s, while as many browsers as the argument says read the lobby at 256 KB/s
/// from four addresses of their own, answering pings as the game does, and seated pairs on another address call each
/// other. Reports the pairs' relay times once the browsers have settled, how fast the browsers read meanwhile, and how
/// many of them were sent away.
void SlowCrowdBesidePlayingRooms(benchmark::State& state) {
    AllowManySockets();
    const LoopbackService service;
    SeatedPairs pairs(service);
    std::deque<RawHost> hosts = OpenHeavyRooms(service, 400);
    std::vector<std::unique_ptr<RawBrowser>> crowd;
    for (int i = 0; i < state.range(0); ++i) {
        crowd.push_back(std::make_unique<RawBrowser>(service.port(), std::to_string(10'000 + i), 256'000,
                                                     BROWSING_ADDRESS + i % 4));
    }
    for (auto _ : state) {
        const auto start = steady_clock::now();
        int changes = 0;
        auto nextSkim = start;
        const auto churnUntil = [&](steady_clock::time_point end) {
            return [&, end] {
                const auto now = steady_clock::now();
                ChangeRoomsDue(hosts, start, 2s, changes);
                if (now >= nextSkim) {
                    for (RawHost& host : hosts) host.Skim();
                    nextSkim = now + 50ms;
                }
                for (auto& browser : crowd) browser->Step();
                return now >= end;
            };
        };
        const auto bytesRead = [&] {
            return std::accumulate(crowd.begin(), crowd.end(), 0.0,
                                   [](double sum, const auto& browser) { return sum + browser->BytesRead(); });
        };
        PlayBeside(pairs, churnUntil(start + SLOW_CROWD_SETTLING), ELSEWHERE, ELSEWHERE_PAUSE);
        pairs.Restart();
        const double settled = bytesRead();
        const auto played =
            PlayBeside(pairs, churnUntil(start + SLOW_CROWD_SETTLING + SLOW_CROWD_TIME), ELSEWHERE, ELSEWHERE_PAUSE);
        pairs.Report(state);
        if (!crowd.empty()) {
            state.counters["browsers_read_KBps"] = (bytesRead() - settled) / 1000 / played.count() / crowd.size();
        }
        state.counters["browsers_sent_away"] =
            static_cast<double>(std::ranges::count_if(crowd, [](const auto& browser) { return !browser->Step(); }));
    }
}

BENCHMARK(SlowCrowdBesidePlayingRooms)->Arg(0)->Arg(50)->Iterations(1)->Unit(benchmark::kSecond);

constexpr int PASSWORDS = 10'000;
constexpr std::size_t MESSAGES_PER_CONNECTION = 950;  // within the burst of 1,000 that a connection may send at once
constexpr std::size_t TRIES_UNDER_WAY = 8;            // on each connection, as many as the service lets wait
constexpr auto SWEEP_TIME = 40s;
constexpr char PASSWORD_LOBBY[] = "password";

/// The passwords that sweepers try, in turn, and when each try was answered.
struct Sweep {
    int next = 0;
    bool found = false;
    std::vector<steady_clock::time_point> answers;

    std::string NextPassword() { return fmt::format("{:04}", next++ % PASSWORDS); }
};

/// A raw client that tries four-digit passwords as fast as the service answers, by a search or by joining the room of
/// that name, several at a time, and connects again before its allowance of messages runs out. No game does this.
class Sweeper final {
public:
    Sweeper(std::shared_ptr<NetworkThread> thread, const RealtimeSettings& settings, bool byJoining)
        : thread(std::move(thread)),
          target{.url = settings.serverUrl + wire::PATH,
                 .headers = {{wire::USER_ID_HEADER, settings.userId}, {wire::TOKEN_HEADER, settings.token}}},
          byJoining(byJoining) {
        Connect();
    }

    /// Reads what has come, and sends the next tries once the lobby is joined.
    void Step(Sweep& sweep) {
        while (const auto event = link->NextEvent()) {
            if (event->kind != SocketLink::Event::Kind::MESSAGE) return Connect();
            const auto message = wire::DecodeServiceMessage(event->message);
            if (!message) return Connect();
            std::visit([&](const auto& content) { Take(content, sweep); }, *message);
        }
    }

private:
    void Connect() {
        link = std::make_unique<SocketLink>(thread, target);
        sent = handled = 0;
        inLobby = false;
    }

    void Send(const wire::ClientMessage& message) {
        link->Send(wire::Encode(message));
        ++sent;
    }

    void Take(const wire::Welcome&, Sweep&) { Send(wire::JoinLobby{PASSWORD_LOBBY}); }
    void Take(const wire::LobbyJoined&, Sweep& sweep) {
        inLobby = true;
        TryMore(sweep);
    }
    void TryMore(Sweep& sweep) {
        while (inLobby && sent < MESSAGES_PER_CONNECTION && sent - handled < TRIES_UNDER_WAY) {
            if (byJoining) {
                Send(wire::JoinRoom{sweep.NextPassword(), {}});
            } else {
                Send(wire::FindRooms{{{PASSWORD_PROPERTY, sweep.NextPassword()}}});
            }
        }
    }
    void Take(const wire::RoomsFound& message, Sweep& sweep) {
        sweep.answers.push_back(steady_clock::now());
        sweep.found = sweep.found || !message.rooms.empty();
    }
    void Take(const wire::RoomRefused&, Sweep& sweep) { sweep.answers.push_back(steady_clock::now()); }
    void Take(const wire::RoomEntered&, Sweep& sweep) {
        sweep.answers.push_back(steady_clock::now());
        sweep.found = true;
    }
    void Take(const wire::Handled&, Sweep& sweep) {
        if (++handled == MESSAGES_PER_CONNECTION) return link->Close();
        TryMore(sweep);
    }
    void Take(const auto&, Sweep&) {}

    std::shared_ptr<NetworkThread> thread;
    SocketLink::Target target;
    bool byJoining;
    std::unique_ptr<SocketLink> link;
    std::size_t sent = 0;
    std::size_t handled = 0;
    bool inLobby = false;
};

/// When every password had been tried, or would have been at the pace of the last three tries.
duration<double> TimeForAllPasswords(const Sweep& sweep, steady_clock::time_point start) {
    const auto& answers = sweep.answers;
    if (answers.size() >= PASSWORDS) return answers[PASSWORDS - 1] - start;
    if (answers.size() < 4) return duration<double>::max();
    std::array<duration<double>, 3> intervals;
    for (std::size_t i = 0; i < intervals.size(); ++i) intervals[i] = answers.end()[-1 - i] - answers.end()[-2 - i];
    std::ranges::sort(intervals);
    return answers.back() - start + intervals[1] * (PASSWORDS - static_cast<int>(answers.size()));
}

/// As many accounts as the first argument says, on one address, sweep the passwords of a room that waits in the
/// password lobby again and again, by searching (second argument 0) or joining (1), while seated pairs go on calling
/// each other.
void PasswordsSwept(benchmark::State& state) {
    AllowManySockets();
    const LoopbackService service({}, ONE_MACHINE);
    SeatedPairs pairs(service);
    RealtimePeer owner(service.SettingsOf("999"), PASSWORD_LOBBY);
    const std::string password = fmt::format("{:04}", PASSWORDS - 1);
    owner.Create(password,
                 {.maxPlayers = 2, .properties = {{PASSWORD_PROPERTY, password}}, .listedKeys = {PASSWORD_PROPERTY}});

    const auto sweepThread = StartNetworkThread();
    std::deque<Sweeper> sweepers;
    for (int i = 0; i < state.range(0); ++i) {
        sweepers.emplace_back(sweepThread, service.SettingsOf(std::to_string(1000 + i)), state.range(1) == 1);
    }
    for (auto _ : state) {
        pairs.Restart();
        Sweep sweep;
        const auto start = steady_clock::now();
        PlayBeside(pairs, [&] {
            for (Sweeper& sweeper : sweepers) sweeper.Step(sweep);
            return steady_clock::now() - start > SWEEP_TIME;
        });
        pairs.Report(state);
        const duration<double> swept = steady_clock::now() - start;
        state.counters["tries"] = static_cast<double>(sweep.answers.size());
        state.counters["tries_per_s"] = static_cast<double>(sweep.answers.size()) / swept.count();
        state.counters["found"] = sweep.found;
        state.counters["hours_for_10000"] = TimeForAllPasswords(sweep, start).count() / 3600;
    }
}

BENCHMARK(PasswordsSwept)->ArgsProduct({{1, 20}, {0, 1}})->Iterations(1)->Unit(benchmark::kSecond);

constexpr int FLOODING_ADDRESSES = 14;
constexpr int CONNECTIONS_FROM_THE_FIRST = 1000;
constexpr int CONNECTIONS_FROM_EACH_OTHER = 250;
constexpr int LOOK_UPS_PER_CONNECTION = 8;  // as many as the service lets wait
constexpr auto FLOOD_SETTLING_TIME = 30s;

/// The bytes that this process holds in memory.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// Raw clients on 14 addresses of loopback, 1,000 on the first and 250 on each other, that each join the lobby and ask
/// for 8 rooms by names as long as the first argument says, more than an address may guess at once, and then say
/// nothing more. With a second argument of 1 each first sends a table of 60,000 bytes that is answered at once, so
/// that the service reads every connection into as much room as a message may take. Measures how much the service
/// grows while they wait, how many of them it took in, and how many of those it sent away after all.
void WaitingLookUpsFlood(benchmark::State& state) {
    AllowManySockets();
    const LoopbackService service({.maxPlayers = 20'000}, ONE_MACHINE);
    std::string lookUps = Frame(wire::JoinLobby{"lobby"});
    if (state.range(1) == 1) lookUps += Frame(wire::PublishMember{{{"k", std::string(60'000, 'k')}}});
    for (int i = 0; i < LOOK_UPS_PER_CONNECTION; ++i) {
        lookUps += Frame(wire::JoinRoom{std::string(static_cast<std::size_t>(state.range(0)), 'a' + i), {}});
    }
    for (auto _ : state) {
        const double before = ResidentBytes();
        std::vector<std::unique_ptr<RawConnection>> flood;
        std::vector<RawConnection*> admitted;
        for (int address = 0; address < FLOODING_ADDRESSES; ++address) {
            const int connections = address == 0 ? CONNECTIONS_FROM_THE_FIRST : CONNECTIONS_FROM_EACH_OTHER;
            for (int i = 0; i < connections; ++i) {
                auto& connection = flood.emplace_back(
                    std::make_unique<RawConnection>(service.port(), "", INADDR_LOOPBACK + 256 + address));
                const auto greeting = Greeting(*connection, std::to_string(flood.size()));
                if (greeting && std::holds_alternative<wire::Welcome>(*greeting)) admitted.push_back(&*connection);
            }
        }
        const auto welcomed = admitted.size();
        std::vector<std::pair<RawConnection*, std::size_t>> sending;  // and how much of the look-ups each has sent
        for (RawConnection* connection : admitted) sending.emplace_back(connection, 0);
        // Each sends as fast as the service reads, and stops when it is hung up on.
        for (const auto end = steady_clock::now() + FLOOD_SETTLING_TIME;
             !sending.empty() && steady_clock::now() < end;) {
            std::erase_if(sending, [&](auto& entry) {
                auto& [connection, sent] = entry;
                const auto part = connection->SendPart(std::string_view(lookUps).substr(sent));
                return !part || (sent += *part) == lookUps.size();
            });
        }
        // The service has taken it all in when it stops growing.
        double grown = ResidentBytes() - before;
        for (const auto end = steady_clock::now() + FLOOD_SETTLING_TIME; steady_clock::now() < end;) {
            std::this_thread::sleep_for(1s);
            const double now = ResidentBytes() - before;
            if (std::exchange(grown, now) >= now - 1e6) break;
        }
        state.counters["places_taken"] = static_cast<double>(welcomed);
        std::this_thread::sleep_for(3s);  // by which a client who does not answer the farewell has been let go
        state.counters["sent_away"] =
            static_cast<double>(std::ranges::count_if(admitted, [](RawConnection* one) { return !one->Skim(); }));
        state.counters["grown_MiB"] = grown / (1 << 20);
        state.counters["grown_KiB_per_place"] = welcomed ? grown / 1024 / static_cast<double>(welcomed) : 0;
    }
}

BENCHMARK(WaitingLookUpsFlood)
    ->Args({60'000, 0})
    ->Args({2'000, 0})
    ->Args({2'000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

constexpr int STALLED_ROOMS = 31;
constexpr int ROOM_MEMBERS = 16;
constexpr std::size_t LARGE_CALL_BYTES = 60'000;
constexpr auto STALLING_TIME = 25s;
constexpr in_addr_t STALLING_ADDRESS = INADDR_LOOPBACK + 512;

/// Whether the service has hung up on the connection, once what it had still queued has been read.
bool IsSentAway(RawConnection& connection) {
    for (const auto end = steady_clock::now() + 5s; steady_clock::now() < end; std::this_thread::sleep_for(10ms)) {
        if (!connection.Skim()) return true;
    }
    return false;
}

/// 31 rooms of 16 raw members on one address: each master stops reading once his room is full, though he shows every
/// second that he is there, and the 15 others send him calls of 60,000 bytes as fast as the allowance of messages lets
/// them. Measures how much the process grows meanwhile, at most, how much a seated place took before, and how many
/// masters and senders the service sent away.
void MastersStopReading(benchmark::State& state) {
    AllowManySockets();
    const LoopbackService service({}, {.maxConnectionsPerAddress = STALLED_ROOMS * ROOM_MEMBERS});
    const auto call = std::make_shared<const std::string>(
        Frame(wire::Call{CallTarget::MASTER, "OnReceiveRPCMovable", {std::string(LARGE_CALL_BYTES, 'x')}}));
    const auto enter = [&](int user) {
        auto connection = std::make_unique<RawConnection>(service.port(), "", STALLING_ADDRESS);
        const auto greeting = Greeting(*connection, std::to_string(user));
        if (!greeting || !std::holds_alternative<wire::Welcome>(*greeting)) throw std::runtime_error("not welcomed");
        return connection;
    };
    for (auto _ : state) {
        const double before = ResidentBytes();
        std::vector<std::unique_ptr<RawConnection>> masters;
        std::vector<RawCaller> callers;
        for (int room = 0; room < STALLED_ROOMS; ++room) {
            auto& master = masters.emplace_back(enter(room * ROOM_MEMBERS + 1));
            master->Send(Frame(wire::JoinLobby{"stalled"}) + Frame(wire::CreateRoom{"", {.maxPlayers = ROOM_MEMBERS}}));
            AwaitHandled(*master, 2);
            for (int member = 2; member <= ROOM_MEMBERS; ++member) {
                auto sender = enter(room * ROOM_MEMBERS + member);
                sender->Send(Frame(wire::JoinLobby{"stalled"}) + Frame(wire::JoinRandomRoom{ROOM_MEMBERS, {}, {}}));
                AwaitHandled(*sender, 2);
                callers.emplace_back(std::move(sender), call);
            }
        }
        const double seated = ResidentBytes() - before;

        double most = seated;
        auto nextLook = steady_clock::now(), nextPong = nextLook;
        for (const auto end = steady_clock::now() + STALLING_TIME; steady_clock::now() < end;) {
            for (RawCaller& caller : callers) caller.Step();
            if (steady_clock::now() >= nextPong) {
                for (auto& master : masters) master->SendWithoutWaiting(PONG_FRAME);
                nextPong += 1s;
            }
            if (steady_clock::now() >= nextLook) {
                most = std::max(most, ResidentBytes() - before);
                nextLook += 100ms;
            }
        }
        most = std::max(most, ResidentBytes() - before);

        std::this_thread::sleep_for(3s);  // by which a client who does not answer the farewell has been let go
        state.counters["masters_sent_away"] =
            static_cast<double>(std::ranges::count_if(masters, [](auto& master) { return IsSentAway(*master); }));
        state.counters["senders_sent_away"] =
            static_cast<double>(std::ranges::count_if(callers, [](RawCaller& caller) { return !caller.raw().Skim(); }));
        state.counters["seated_KiB_per_place"] = seated / 1024 / (STALLED_ROOMS * ROOM_MEMBERS);
        state.counters["grown_MiB"] = most / (1 << 20);
    }
}

BENCHMARK(MastersStopReading)->Iterations(1)->Unit(benchmark::kSecond);

constexpr int STALLED_PLACES = 128;
constexpr auto CALLING_TIME = 150s;
constexpr in_addr_t CALLING_ADDRESS = INADDR_LOOPBACK + 768;

/// 128 raw members of rooms of as many as the argument says, on one address: none of them reads, though each shows
/// every second that he is there, and each calls everyone in his room, himself included, with calls of 60,000 bytes
/// as fast as the allowance of messages lets him, until all have filled what may wait for them and been sent away.
/// Alone in his room, each fills his own; in a room of 16, what waits is kept once for all 16. Measures at most how
/// much the process grows, what the kernel holds in all for TCP on this machine and in the send queues of the
/// service's sockets, the longest of those, and what is left in them 3 seconds after the last was sent away.
void StalledRoomsCallEveryone(benchmark::State& state) {
    AllowManySockets();
    const LoopbackService service({}, {.maxConnectionsPerAddress = STALLED_PLACES});
    const auto members = static_cast<int>(state.range(0));
    const auto call = std::make_shared<const std::string>(
        Frame(wire::Call{CallTarget::ALL, "OnReceiveRPCMovable", {std::string(LARGE_CALL_BYTES, 'x')}}));
    constexpr int PHONE_RECEIVE_BUFFER = 64 << 10;
    for (auto _ : state) {
        const double before = ResidentBytes(), kernelBefore = KernelTcpBytes();
        std::vector<RawCaller> callers;
        const auto roomSize = static_cast<std::uint8_t>(members);
        for (int room = 0; room < STALLED_PLACES / members; ++room) {
            for (int member = 1; member <= members; ++member) {
                auto connection =
                    std::make_unique<RawConnection>(service.port(), "", CALLING_ADDRESS, PHONE_RECEIVE_BUFFER);
                const auto greeting = Greeting(*connection, std::to_string(room * members + member));
                if (!greeting || !std::holds_alternative<wire::Welcome>(*greeting)) throw std::runtime_error("not welcomed");
                connection->Send(Frame(wire::JoinLobby{"calling"}) +
                                 (member == 1 ? Frame(wire::CreateRoom{"", {.maxPlayers = roomSize}})
                                              : Frame(wire::JoinRandomRoom{roomSize, {}, {}})));
                AwaitHandled(*connection, 2);
                callers.emplace_back(std::move(connection), call, false);
            }
        }
        double most = 0, kernelMost = 0, queuedMost = 0, longestQueue = 0;
        auto nextLook = steady_clock::now(), nextPong = nextLook;
        auto lastSentAway = nextLook;
        for (const auto end = steady_clock::now() + CALLING_TIME; steady_clock::now() < end;) {
            bool anyLeft = false;
            for (RawCaller& caller : callers) {
                if (caller.Step()) anyLeft = true;
            }
            if (anyLeft) lastSentAway = steady_clock::now();
            if (steady_clock::now() >= nextPong) {
                for (RawCaller& caller : callers) caller.raw().SendWithoutWaiting(PONG_FRAME);
                nextPong += 1s;
            }
            if (steady_clock::now() >= nextLook) {
                most = std::max(most, ResidentBytes() - before);
                kernelMost = std::max(kernelMost, KernelTcpBytes() - kernelBefore);
                const auto queues = KernelSendQueues(service.port());
                double all = 0;
                for (const double queue : queues) {
                    all += queue;
                    longestQueue = std::max(longestQueue, queue);
                }
                queuedMost = std::max(queuedMost, all);
                nextLook += 100ms;
            }
            if (!anyLeft && steady_clock::now() > lastSentAway + 3s) break;
        }
        const auto left = KernelSendQueues(service.port());
        state.counters["grown_MiB"] = most / (1 << 20);
        state.counters["kernel_tcp_MiB"] = kernelMost / (1 << 20);
        state.counters["send_queues_MiB"] = queuedMost / (1 << 20);
        state.counters["longest_send_queue_KiB"] = longestQueue / 1024;
        state.counters["send_queues_left_KiB"] = std::accumulate(left.begin(), left.end(), 0.0) / 1024;
        state.counters["sockets_left"] = static_cast<double>(left.size());
        std::this_thread::sleep_for(3s);
        state.counters["sent_away"] =
            static_cast<double>(std::ranges::count_if(callers, [](RawCaller& caller) { return !caller.raw().Skim(); }));
    }
}

BENCHMARK(StalledRoomsCallEveryone)->Arg(1)->Arg(16)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace luminar
