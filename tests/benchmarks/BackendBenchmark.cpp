#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <list>
#include <numeric>
#include <thread>

#include "base/BannedWords.h"
#include "base/Random.h"
#include "client/HandOut.h"
#include "core/MyJsonObject.h"
#include "platform/Runtime.h"
#include "platform/net/HttpRequest.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/SocketLink.h"
#include "server/Backend.h"
#include "server/Config.h"
#include "server/Content.h"
#include "server/Secrets.h"
#include "server/admin/Admin.h"
#include "server/http/HttpOptions.h"
#include "server/store/Store.h"
#include "server/text/ChatLine.h"
#include "server/text/ShownText.h"
#include "tests/support/ApiPlayer.h"
#include "tests/support/RawConnection.h"

namespace luminar::server {
namespace {

constexpr int PLAYERS = 100'000;
constexpr int CLIENTS = 4;

std::string DeviceOf(int id) {
    return fmt::format("device-{}", id);
}

/// Everyone has played a challenge level and the tournament, is ranked, and has two friends.
void AddPlayers(const Path& folder) {
    Store store(folder);
    Transaction transaction(store, Access::WRITE);
    Random random(1);
    Tally tally;
    tally.Add({.outcome = Outcome::WIN, .ownDiscs = 40, .otherDiscs = 24, .turns = 60, .seconds = 200});
    for (int id = 1; id <= PLAYERS; ++id) {
        transaction.users.Create(Digest(DeviceOf(id)), "Phone", 100'000'000 + id);
        const int level = 1 + id % 100;
        transaction.games.SaveTally(id, Mode::CHALLENGE, level, tally);
        transaction.games.AddToLevelTotal({level, 1, 1});
        for (const Mode mode : {Mode::CHALLENGE, Mode::TOURNAMENT}) {
            transaction.games.SaveTally(id, mode, GameTable::WHOLE_MODE, tally);
        }
        transaction.rankings.AddPoints(id, MonthKey(DateTime::SystemNow()), random.Next(1, 20'000));
        if (id > 1) transaction.relations.Save(id, {.other = id - 1, .state = Friendship::FRIENDS});
    }
    transaction.Commit();
}

/// The real backend on loopback. Every request opens a connection of its own.
class CrowdedBackend final {
public:
    static CrowdedBackend& instance() {
        static CrowdedBackend crowded;
        return crowded;
    }

    ApiPlayer AnyPlayer(Random& random) const { return PlayerOf(random.Next(1, PLAYERS + 1)); }

    ApiPlayer PlayerOf(int id) const {
        return {port, DeviceOf(id), id, secrets->Token({.id = id, .deviceHash = Digest(DeviceOf(id))})};
    }

    RealtimeSettings RealtimeSettingsOf(int id) const {
        return {.serverUrl = backend->baseUrl(), .userId = std::to_string(id), .token = PlayerOf(id).token};
    }

    /// An operator's command, run as another process would: through a connection of its own to the database.
    void Admin(const std::string& line) const {
        Store elsewhere(folder.path());
        const AdminReply reply = RunAdminCommand(Split(line, ' '), elsewhere, Config{},
                                                 Content::LoadMasters(ShareFolder()), DateTime::SystemNow());
        if (reply.status != 0) throw std::runtime_error(line + ": " + reply.text);
    }

private:
    CrowdedBackend() {
        AddPlayers(folder.path());
        secrets.emplace(folder.path());
        // Every realtime session comes from loopback.
        const Path settings = folder.path() / "config.json";
        *WriteFileAtomically(settings,
                             AsBytes(R"({"realtime_places_per_address": 4000, "connections_per_address": 5000})"));
        port = PortOf(backend.emplace(BackendOptions{.dataFolder = folder.path(), .configFile = settings}).baseUrl());
    }

    TemporaryFolder folder;
    std::optional<Secrets> secrets;
    std::optional<Backend> backend;
    std::uint16_t port = 0;
};

void Measure(benchmark::State& state, const char* path, Json fields) {
    static std::atomic<int> serial = 0;
    const CrowdedBackend& backend = CrowdedBackend::instance();
    Random random(++serial);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const ApiPlayer player = backend.AnyPlayer(random);
        fields["pc"] = ++serial;
        const auto start = std::chrono::steady_clock::now();
        if (!Contains(player.PostRaw(path, fields), R"("response":200)")) state.SkipWithError("refused");
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.SetItemsProcessed(state.iterations());
    state.counters["p99_ms"] = {milliseconds[milliseconds.size() * 99 / 100], benchmark::Counter::kAvgThreads};
}

void Boot(benchmark::State& state) {
    Measure(state, "boot/top", {{"mstver", 1}});
}

void EndReport(benchmark::State& state) {
    const char* history = R"({"dVer":"6","gMode":6,"gTime":"2026-03-15T12:00:00","gRecord":"F5D6C3D3C4F4","result":1,)"
                          R"("stone":0,"bnum":24,"wnum":40,"piece":0,"aiLv":"6","eName":"サラ"})";
    Measure(
        state, "challenge/finish",
        {{"level", 7}, {"stone", 1}, {"bnum", 24}, {"wnum", 40}, {"turn", 60}, {"result", 2}, {"history", history}});
}

void Ranking(benchmark::State& state) {
    Measure(state, "ranking/get", {{"rtype", 11}, {"stype", 12}, {"vtype", 1}, {"rnum", 100}});
}

BENCHMARK(Boot)->Threads(CLIENTS)->Iterations(2500)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EndReport)->Threads(CLIENTS)->Iterations(1000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Ranking)->Threads(CLIENTS)->Iterations(250)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A realtime session that notes when the service ended it.
class Session final : public RealtimeListener {
public:
    explicit Session(std::shared_ptr<NetworkThread> thread) : client(std::move(thread)) { client.AddListener(*this); }

    RealtimeClient client;
    bool connected = false;
    std::optional<std::chrono::steady_clock::time_point> ended;

private:
    void OnConnected() override { connected = true; }
    void OnDisconnected(DisconnectCause) override { ended = std::chrono::steady_clock::now(); }
};

constexpr int CONNECTED = 4000;
constexpr int RANKING_READERS = 16;
constexpr int BAN_TRIALS = 5;

/// With a full realtime service and 16 clients reading rankings without a pause, the operator bans connected players
/// one after another from another process. Gives the longest and the median time from a ban's commit to the end of
/// its session, and the rankings read each second.
void BanWhileRankingsAreRead(benchmark::State& state) {
    using namespace std::chrono;
    rlimit files;
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const CrowdedBackend& backend = CrowdedBackend::instance();
    const auto thread = StartNetworkThread();
    std::deque<Session> sessions;
    for (int id = 1; id <= CONNECTED; ++id) {
        sessions.emplace_back(thread).client.Connect(backend.RealtimeSettingsOf(id));
    }
    const auto pollAll = [&] {
        for (Session& session : sessions) session.client.Poll();
        std::this_thread::sleep_for(1ms);
    };
    while (!std::ranges::all_of(sessions, &Session::connected)) pollAll();

    std::atomic<bool> reading = true;
    std::atomic<int> rankings = 0;
    std::vector<std::jthread> readers;
    for (int reader = 0; reader < RANKING_READERS; ++reader) {
        readers.emplace_back([&, reader] {
            const ApiPlayer player = backend.PlayerOf(CONNECTED + 1 + reader);
            const Json fields{{"rtype", 11}, {"stype", 12}, {"vtype", 1}, {"rnum", 100}};
            while (reading) {
                if (Contains(player.PostRaw("ranking/get", fields), R"("response":200)")) ++rankings;
            }
        });
    }

    std::vector<double> seconds;
    const auto start = steady_clock::now();
    const int readBefore = rankings;
    for (auto _ : state) {
        for (int trial = 0; trial < BAN_TRIALS; ++trial) {
            const int index = trial * (CONNECTED / BAN_TRIALS);
            Session& banned = sessions[index];
            backend.Admin(fmt::format("ban {} conduct", index + 1));
            const auto banAt = steady_clock::now();
            while (!banned.ended) pollAll();
            seconds.push_back(duration<double>(*banned.ended - banAt).count());
            for (const auto until = steady_clock::now() + 1s; steady_clock::now() < until;) pollAll();
        }
    }
    const double elapsed = duration<double>(steady_clock::now() - start).count();
    state.counters["rankings_a_second"] = (rankings - readBefore) / elapsed;
    reading = false;
    readers.clear();
    std::ranges::sort(seconds);
    state.counters["ban_longest_s"] = seconds.back();
    state.counters["ban_median_s"] = seconds[seconds.size() / 2];
}

BENCHMARK(BanWhileRankingsAreRead)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The part again and again, to that many bytes or a few less.
std::string Repeated(std::string_view part, std::size_t bytes) {
    std::string text;
    while (text.size() + part.size() <= bytes) text += part;
    return text;
}

/// The longest line that a message may carry, less what stands around it in a call.
std::size_t LongestLine() {
    return HttpOptions{}.maxSocketMessageBytes - 100;
}

enum class ChatLines { JAPANESE, LATIN, LONGEST };

/// Lines as players type them, at most ten characters, or the longest lines that a message may carry: in Latin
/// syllables that each hold a banned word, and in kana.
std::vector<std::string> ChatLinesOf(ChatLines kind) {
    switch (kind) {
    case ChatLines::JAPANESE:
        return {"よろしくお願いします", "ナイス！",   "ありがとう\U0001F600", "つよい…",
                "Zoe\u0308さん",        "まけました", "\u2764\uFE0F",         "またね"};
    case ChatLines::LATIN:
        return {"gg wp", "Yamashita", "Matsushita", "Bitchu da", "nice move", "good game", "Ken san", "thx!"};
    case ChatLines::LONGEST: return {Repeated("shita", LongestLine()), Repeated("よろしくね", LongestLine())};
    }
    return {};
}

/// What the realtime service does with a line of chat before it relays it, in its order.
void CheckChatLine(benchmark::State& state) {
    const std::vector<std::string> words = Config{}.bannedWords;
    const std::vector<std::string> lines = ChatLinesOf(static_cast<ChatLines>(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& line = lines[next++ % lines.size()];
        benchmark::DoNotOptimize(!IsRefusedChatLine(line, words) && IsShownText(line));
    }
}

BENCHMARK(CheckChatLine)
    ->ArgName("lines")
    ->Arg(static_cast<int>(ChatLines::JAPANESE))
    ->Arg(static_cast<int>(ChatLines::LATIN))
    ->Arg(static_cast<int>(ChatLines::LONGEST))
    ->Unit(benchmark::kMicrosecond);

/// Banned words looked for in a text of that many bytes of "shita", whose every syllable holds one.
void FindBannedWordInLongText(benchmark::State& state) {
    const std::vector<std::string> words = Config{}.bannedWords;
    const std::string text = Repeated("shita", static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(HasBannedWord(text, words));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(FindBannedWordInLongText)
    ->Arg(1'000)
    ->Arg(8'000)
    ->Arg(static_cast<int>(LongestLine()))
    ->Unit(benchmark::kMillisecond);

// The game's side: reading answers as large as it accepts, on its main thread.

/// A friend block as large as an answer may be, with rows of every state.
std::string LargestFriendBlock() {
    const std::size_t limit = luminar::HttpOptions{}.sizeLimit;
    constexpr int STATES[] = {1, 2, 5, 6, 10};
    std::string text = R"({"system":{"response":200},"friend":[)";
    for (int id = 2; text.size() < limit - 200; ++id) {
        text += fmt::format(R"({{"id":{},"friend_id":{},"name":"Player {}","status":{},"block":0}},)", id,
                            100'000'000 + id, id, STATES[id % 5]);
    }
    text.back() = ']';
    return text + '}';
}

void ReadFriendBlock(benchmark::State& state) {
    TemporaryFolder profile;
    Runtime runtime({.profileFolder = profile.path(), .seed = 1});
    const std::string answer = LargestFriendBlock();
    for (auto _ : state) HandOut(MyJsonObject(answer));
    state.counters["rows"] = static_cast<double>(MyJsonObject(answer)["friend"]->GetSize());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * answer.size()));
}

/// Every member of an object of 100,000, looked up by its name.
void ReadLargeObject(benchmark::State& state) {
    constexpr int MEMBERS = 100'000;
    std::string text = "{";
    for (int i = 0; i < MEMBERS; ++i) text += fmt::format(R"("member{}":{},)", i, i);
    text.back() = '}';
    for (auto _ : state) {
        const MyJsonObject object(text);
        std::int64_t sum = 0;
        for (int i = 0; i < MEMBERS; ++i) sum += object.GetFieldInt(fmt::format("member{}", i));
        if (sum != std::int64_t{MEMBERS} * (MEMBERS - 1) / 2) state.SkipWithError("misread");
    }
}

BENCHMARK(ReadFriendBlock)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLargeObject)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The largest file of the asset host, by its path under /assets/.
std::string LargestBundle() {
    const Path host = ShareFolder() / "host";
    Path largest;
    std::uintmax_t most = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(host)) {
        if (entry.is_regular_file() && entry.file_size() > most)
            std::tie(largest, most) = std::pair(entry.path(), entry.file_size());
    }
    return "/assets/" + largest.lexically_relative(host).generic_string();
}

/// The most memory that this process has held so far.
double PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") {
            double kibibytes = 0;
            status >> kibibytes;
            return kibibytes * 1024;
        }
    }
    return 0;
}

using namespace std::chrono_literals;

constexpr int STALLED_DOWNLOADS = 200;
constexpr int STALLED_RECEIVE_BUFFER = 4096;
constexpr auto BETWEEN_WAVES = 20s;  // past the time in which the service gives up on a download that nobody reads
constexpr in_addr_t STALLING_ADDRESS = INADDR_LOOPBACK + 1000, HONEST_ADDRESS = INADDR_LOOPBACK + 1001;
constexpr double PHONE_BYTES_PER_SECOND = 256'000;

/// Two waves of 200 raw connections from one address, a wave every 20 s, each asking for the largest bundle with a
/// receive buffer of 4 KiB and reading nothing; the first wave's connections stay open on this side. Meanwhile a
/// phone on another address downloads it at 256 KB/s, and others at full speed: as the first wave comes, and 10 s
/// into it, while it waits; one is also timed alone before.
/// Measures the most that TCP takes on this machine and that waits in the service's send queues, closed sockets still
/// draining included, the sockets left 20 s after the second wave, how much the process grows, and the downloads.
void StalledDownloads(benchmark::State& state) {
    TemporaryFolder folder;
    const Backend backend(BackendOptions{.dataFolder = folder.path()});
    const auto port = PortOf(backend.baseUrl());
    const std::string ask = fmt::format("GET {} HTTP/1.1\r\nHost: x\r\n\r\n", LargestBundle());
    const auto download = [&](double bytesPerSecond) {
        RawConnection phone(port, ask, HONEST_ADDRESS, bytesPerSecond > 0 ? 64 << 10 : 0);
        const auto start = std::chrono::steady_clock::now();
        const std::string answer = ReadAnswer(phone, bytesPerSecond);
        if (!IsWholeAnswer(answer)) throw std::runtime_error("a download was cut off");
        return std::pair(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                         answer.size());
    };
    for (auto _ : state) {
        const double alone = download(0).first;
        const double residentBefore = PeakResidentBytes(), kernelBefore = KernelTcpBytes();
        std::list<RawConnection> stalled;
        std::future<std::pair<double, std::size_t>> slow, fast, amidStalls;
        double kernelMost = 0, queuedMost = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int wave = 0; wave < 2; ++wave) {
            for (int i = 0; i < STALLED_DOWNLOADS; ++i)
                stalled.emplace_back(port, ask, STALLING_ADDRESS, STALLED_RECEIVE_BUFFER);
            if (wave == 0) {
                slow = std::async(std::launch::async, download, PHONE_BYTES_PER_SECOND);
                fast = std::async(std::launch::async, download, 0);
                amidStalls = std::async(std::launch::async, [&] {
                    std::this_thread::sleep_for(10s);
                    return download(0);
                });
            }
            for (const auto end = start + BETWEEN_WAVES * (wave + 1); std::chrono::steady_clock::now() < end;) {
                kernelMost = std::max(kernelMost, KernelTcpBytes() - kernelBefore);
                const auto queues = KernelSendQueues(port);
                queuedMost = std::max(queuedMost, std::accumulate(queues.begin(), queues.end(), 0.0));
                std::this_thread::sleep_for(100ms);
            }
        }
        const auto [slowSeconds, bytes] = slow.get();
        state.counters["kernel_tcp_MiB"] = kernelMost / (1 << 20);
        state.counters["send_queues_MiB"] = queuedMost / (1 << 20);
        state.counters["sockets_left"] = static_cast<double>(KernelSendQueues(port).size());
        state.counters["grown_MiB"] = (PeakResidentBytes() - residentBefore) / (1 << 20);
        state.counters["phone_KBps"] = static_cast<double>(bytes) / slowSeconds / 1000;
        state.counters["phone_s"] = slowSeconds;
        state.counters["full_speed_alone_ms"] = alone * 1000;
        state.counters["full_speed_beside_ms"] = fast.get().first * 1000;
        state.counters["full_speed_amid_stalls_ms"] = amidStalls.get().first * 1000;
    }
}

BENCHMARK(StalledDownloads)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace luminar::server
