/*
 * Starts real servers on loopback and talks to them in raw bytes, so that a test decides how a
 * request is split, delayed or left unread. A test builds a Router, hands it to an HttpServer
 * together with limits small enough to reach, and judges the bytes that come back. Where a handler
 * has to be busy, it waits on a shared future until the test fulfils the promise. The tests of
 * stalled and slow downloads depend on real time, so their sleeps and time-outs have to be changed
 * together.
 */
#include "server/http/HttpServer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <future>
#include <list>
#include <numeric>

#include "base/Files.h"
#include "base/Log.h"
#include "server/http/StaticFolder.h"
#include "tests/support/RawConnection.h"

namespace luminar::server {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The prefixes overlap, so "short" or "long" in the body tells which route won, and the rest shows
// what the handler was given.
Router EchoRoutes() {
    Router router;
    router.Add("/a", [](const Request& request) { return Response{.body = "short " + request.subPath}; });
    router.Add("/a/b/", [](const Request& request) {
        return Response{.body = "long " + request.subPath + "|" + request.query + "|" + request.body};
    });
    router.Add("/throw", [](const Request&) -> Response { throw std::runtime_error("secret"); });
    return router;
}

// The target goes out exactly as given, so dots and escapes reach the server untouched. An empty
// result means that the connection was closed unanswered.
std::string Get(const HttpServer& server, const std::string& target) {
    return RawConnection(server.port(), "GET " + target + " HTTP/1.1\r\nConnection: close\r\n\r\n").Read();
}

TEST(HttpServer, RoutesByTheLongestPrefixOverOneConnection) {
    const HttpServer server({}, EchoRoutes());
    // Without its last slash, /a/b does not match /a/b/, so /a takes it and leaves /b as the
    // subpath.
    RawConnection connection(server.port(), "GET /a/b HTTP/1.1\r\n\r\n");
    EXPECT_THAT(connection.Read("short /b"), StartsWith("HTTP/1.1 200"));

    connection.Send("POST /a/b/c%20d?q=%20 HTTP/1.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n");
    EXPECT_THAT(connection.Read("\r\n\r\n"), StartsWith("HTTP/1.1 100"));
    // Content-Length 2 takes only "hi" as the body; the bytes right behind it are already the next
    // request on the same connection.
    connection.Send("hiHEAD /a HTTP/1.1\r\nConnection: close\r\n\r\n");
    // The path arrives decoded, the query as it was sent. The answer to HEAD announces the 6 bytes
    // of "short " but ends with its headers.
    EXPECT_THAT(connection.Read(), AllOf(HasSubstr("long c d|q=%20|hi"), EndsWith("Content-Length: 6\r\n\r\n")));
}

TEST(HttpServer, RefusesBadRequestsClearly) {
    // The short time-out brings the 408 quickly, for a body of which 4 of 10 bytes come. The
    // chunked case announces no total, so its 0xfff = 4095 bytes must be counted against the 1000
    // as they arrive.
    const HttpServer server({.maxBodyBytes = 1000, .requestTimeout = 500ms}, EchoRoutes());
    const std::pair<std::string, std::string> cases[] = {
        {"400", "\x16\x03\x01 nonsense\r\n\r\n"},
        {"400", "GET /%zz HTTP/1.1\r\n\r\n"},
        {"404", "GET /nowhere HTTP/1.0\r\n\r\n"},
        {"408", "POST /a HTTP/1.1\r\nContent-Length: 10\r\n\r\nslow"},
        {"413", "POST /a HTTP/1.1\r\nContent-Length: 300000\r\n\r\n" + std::string(300000, 'x')},
        {"413", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nfff\r\n" + std::string(0xfff, 'x')},
        {"431", "GET /a HTTP/1.1\r\nLong: " + std::string(20000, 'x') + "\r\n\r\n"},
        {"500", "GET /throw HTTP/1.0\r\n\r\n"},
    };
    for (const auto& [status, request] : cases) {
        const std::string answer = RawConnection(server.port(), request).Read();
        // "HTTP/1.1 " is nine characters long, so the status code stands at 9 to 11.
        EXPECT_EQ(answer.substr(9, 3), status) << request.substr(0, 60);
        EXPECT_THAT(answer, Not(HasSubstr("secret")));
    }
}

TEST(HttpServer, SlowPeersAndSlowHandlersStallNobody) {
    std::promise<void> release;
    Router router = EchoRoutes();
    // A shared future can be copied along with the handler, which a plain std::future cannot.
    router.Add("/wait", [released = release.get_future().share()](const Request&) {
        released.wait();
        return Response{.body = "at last"};
    });
    // /wait occupies one of the two workers, so /a1 is answered only if the 50 unfinished bodies
    // do not hold the other. The time-out of an hour keeps the dawdlers from being dropped in the
    // meantime.
    const HttpServer server({.workerThreads = 2, .requestTimeout = 1h}, router);

    std::list<RawConnection> dawdlers;
    for (int i = 0; i < 50; ++i) dawdlers.emplace_back(server.port(), "POST /a HTTP/1.1\r\nContent-Length: 9\r\n\r\n");
    RawConnection waiter(server.port(), "GET /wait HTTP/1.0\r\n\r\n");
    EXPECT_THAT(Get(server, "/a1"), EndsWith("short 1"));
    release.set_value();
    EXPECT_THAT(waiter.Read(), EndsWith("at last"));
}

TEST(HttpServer, CountsConnectionsByTheirSender) {
    std::promise<void> release;
    std::atomic<int> waiting = 0;
    Router router;
    // Counted before the wait, so that the test can tell when a request has reached its handler.
    router.Add("/wait", [&waiting, released = release.get_future().share()](const Request&) {
        ++waiting;
        released.wait();
        return Response{};
    });
    router.Add("/who", [](const Request& request) {
        return Response{.body = "from " + request.remoteAddress + (request.secure ? " over TLS" : "")};
    });
    TrustedProxies proxy;
    ASSERT_TRUE(proxy.Add("127.0.0.1"));
    // Four of the six workers will be stuck in /wait, which leaves two for the /who requests
    // below.
    const HttpServer server({.workerThreads = 6, .maxConnectionsPerAddress = 2, .trustedProxies = proxy},
                            router);  // 4 wait
    constexpr in_addr_t PROXY = INADDR_LOOPBACK, ALICE = INADDR_LOOPBACK + 1, BOB = INADDR_LOOPBACK + 2;

    // Alice holds her two connections, and two senders of one IPv6 network hold theirs through the proxy.
    std::list<RawConnection> held;
    for (const auto& [from, headers] : {std::pair{ALICE, ""},
                                        {ALICE, ""},
                                        {PROXY, "X-Forwarded-For: 2001:db8:1:2::1\r\n"},
                                        {PROXY, "X-Forwarded-For: 2001:db8:1:2::2\r\n"}}) {
        held.emplace_back(server.port(), fmt::format("GET /wait HTTP/1.1\r\n{}\r\n", headers), from);
    }
    // The held requests get no answer yet, so the counter alone shows that their places are taken.
    // After 20 seconds the loop gives up, and the check below fails instead of the test hanging.
    for (const auto patience = std::chrono::steady_clock::now() + 20s;
         waiting < 4 && std::chrono::steady_clock::now() < patience;) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(waiting, 4);

    const struct {
        in_addr_t from;
        const char* headers;
        const char* answer;  ///< "" when the connection is closed unanswered.
    } cases[] = {
        {ALICE, "", ""},
        {BOB, "X-Forwarded-For: 2001:db8:1:2::3\r\nX-Forwarded-Proto: https\r\n",
         "from 127.0.0.3"},  // who is no proxy is not believed
        {PROXY, "X-Forwarded-For: 2001:db8:1:2:ffff::3\r\n", "HTTP/1.1 429"},
        {PROXY, "X-Forwarded-For: 2001:db8:1:2::3, 2001:db8:1:3::1\r\n", "from 2001:db8:1:3::1"},
        {PROXY, "X-Forwarded-For: 192.0.2.1\r\nX-Forwarded-For: 2001:db8:1:2::3, 127.0.0.1\r\n", "HTTP/1.1 429"},
        {PROXY, "X-Forwarded-For: 10.0.0.1, ::ffff:127.0.0.1\r\nX-Forwarded-Proto: https\r\n",
         "from 10.0.0.1 over TLS"},
        {PROXY, "", "from 127.0.0.1"},  // the proxy itself, which is exempt
        {PROXY, "X-Forwarded-For: 198.51.100.1:4000\r\n", "HTTP/1.1 400"},
        {PROXY, "X-Forwarded-For: 198.51.100.1, lounge.test\r\n", "HTTP/1.1 400"},
        {PROXY, "X-Forwarded-For: 198.51.100.1,\r\n", "HTTP/1.1 400"},
    };
    for (const auto& [from, headers, answer] : cases) {
        const std::string request = fmt::format("GET /who HTTP/1.1\r\nConnection: close\r\n{}\r\n", headers);
        const std::string received = RawConnection(server.port(), request, from).Read();
        // The empty answer needs a branch of its own, since every string starts and ends with "".
        if (*answer) {
            EXPECT_THAT(received, AnyOf(StartsWith(answer), EndsWith(answer))) << request;
        } else {
            EXPECT_EQ(received, "") << request;
        }
    }

    // The proxy keeps a connection for whoever comes next, and it holds a sender's place only for his request.
    RawConnection kept(server.port(), "", PROXY);
    // Three requests against a limit of two: if a finished request kept its place, the third would
    // be refused.
    for (int request = 0; request < 3; ++request) {
        kept.Send("GET /who HTTP/1.1\r\nX-Forwarded-For: 198.51.100.7\r\n\r\n");
        EXPECT_THAT(kept.Read("from 198.51.100.7"), StartsWith("HTTP/1.1 200"));
    }
    release.set_value();
}

/// A router that serves the files of `folder` under /files/.
Router FileRoutes(const Path& folder) {
    Router router;
    router.Add("/files/", StaticFolder(folder));
    return router;
}

/// How much waits in the send queues of the server's sockets, closed sockets that still drain included.
std::size_t HeldByTheKernel(std::uint16_t port) {
    const std::vector<std::size_t> queues = KernelSendQueues(port);
    // The typed zero makes the sum a std::size_t; a plain 0 would add up in int.
    return std::accumulate(queues.begin(), queues.end(), std::size_t{0});
}

// Small, so that the client's side takes in little and the rest of an answer has to wait on the
// server's side.
constexpr int PHONE_RECEIVE_BUFFER = 4096;

TEST(HttpServer, AnAnswerThatNobodyReadsHoldsLittleInTheKernelAndIsResetOnceGivenUp) {
    const TemporaryFolder root;
    constexpr std::size_t BUNDLE_BYTES = 4 << 20;
    ASSERT_TRUE(WriteFileAtomically(root.path() / "bundle", AsBytes(std::string(BUNDLE_BYTES, 'b'))));
    // The limit equals the first wave, so the second gets in only if the server has let go of the
    // first.
    const HttpServer server({.maxConnectionsPerAddress = 20, .stallTimeout = 1s}, FileRoutes(root.path()));
    constexpr in_addr_t READS_LITTLE = INADDR_LOOPBACK + 1;

    // The first wave reads nothing. The second reads all but the end, so that its answers have been written whole and
    // the kernel holds what is left of them; it comes once the first has been given up on, from the same address.
    const std::pair<int, std::size_t> waves[] = {{20, 0}, {4, BUNDLE_BYTES - (100 << 10)}};
    // Keeps the clients of both waves open to the end, so that it is the server that ends the
    // connections.
    std::list<RawConnection> stalled;
    for (const auto& [connections, read] : waves) {
        for (int i = 0; i < connections; ++i) {
            // One connection in four asks to be closed after its answer, so each wave covers both
            // kinds of ending.
            const char* ending = i % 4 == 1 ? "Connection: close\r\n" : "";
            RawConnection& phone =
                stalled.emplace_back(server.port(), fmt::format("GET /files/bundle HTTP/1.1\r\n{}\r\n", ending),
                                     READS_LITTLE, PHONE_RECEIVE_BUFFER);
            // The second wave waits for 4194304 - 102400 = 4091904 bytes, headers included, and
            // then stops reading.
            EXPECT_GE(phone.ReadUntil([&](const std::string& received) { return received.size() >= read; }).size(),
                      read);
        }
        // Well within the stall time-out of 1s, so the answers are still pending when the queues
        // are measured. None may reach 1 MiB, a quarter of the bundle.
        std::this_thread::sleep_for(300ms);
        for (const std::size_t queue : KernelSendQueues(server.port())) EXPECT_LT(queue, 1 << 20) << read;
        // Given up on once it has taken nothing for the stall time-out, each is reset: the kernel drops what it held.
        std::this_thread::sleep_for(2s);
        EXPECT_EQ(HeldByTheKernel(server.port()), 0u) << read;
    }
}

TEST(HttpServer, ASlowDownloadIsNeverCutOffWhileItMakesProgress) {
    const TemporaryFolder root;
    const std::string bundle(1 << 20, 'b');
    ASSERT_TRUE(WriteFileAtomically(root.path() / "bundle", AsBytes(bundle)));
    // At 256000 bytes a second the 1048576 bytes take about 4.1 seconds, eight times either
    // time-out, so a limit on the whole transfer would cut them off.
    const HttpServer server({.requestTimeout = 500ms, .stallTimeout = 500ms}, FileRoutes(root.path()));

    // About four seconds each, far longer than any time-out, and most of it after the answer has been written whole.
    std::vector<std::future<std::string>> downloads;
    for (const char* ending : {"", "Connection: close\r\n"}) {
        // Both downloads run at once, on threads of their own. The futures are declared after the
        // server, which therefore outlives the threads that refer to it.
        downloads.push_back(std::async(std::launch::async, [&server, ending] {
            RawConnection phone(server.port(), fmt::format("GET /files/bundle HTTP/1.1\r\n{}\r\n", ending),
                                INADDR_LOOPBACK, PHONE_RECEIVE_BUFFER);
            return ReadAnswer(phone, 256'000);
        }));
    }
    for (auto& download : downloads) EXPECT_THAT(download.get(), AllOf(StartsWith("HTTP/1.1 200"), EndsWith(bundle)));
}

TEST(HttpServer, TurnsNewcomersAwayAtOnceWhenItHoldsAllItMayAndSaysSoOnce) {
    std::atomic<int> warnings = 0;
    // Counts the warning that newcomers are turned away and the one that they are served again, as
    // both contain the word. Declared before the server, so it still listens while the server
    // shuts down.
    const Log::Listener log([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::WARNING && message.find("newcomers") != message.npos) ++warnings;
    });
    const HttpServer server({.maxConnections = 6, .requestTimeout = 1h}, EchoRoutes());
    const std::string ask = "GET /a HTTP/1.1\r\n\r\n";

    std::list<RawConnection> held;
    for (in_addr_t from = INADDR_LOOPBACK + 1; held.size() < 6; from = INADDR_LOOPBACK + 1 + held.size() % 3) {
        ASSERT_THAT(held.emplace_back(server.port(), ask, from).Read("short"), StartsWith("HTTP/1.1 200"));
    }
    for (int newcomer = 0; newcomer < 3; ++newcomer) EXPECT_EQ(Get(server, "/a"), "") << newcomer;
    // Being full must not affect those already connected.
    held.front().Send(ask);
    EXPECT_THAT(held.front().Read("short"), StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(warnings, 1);

    // Once some leave, newcomers are served again, and that is said once too.
    held.pop_front();
    std::string answer;
    // The server notices the closed connection in its own time, so an empty answer means trying
    // again, up to 100 times.
    for (int attempt = 0; attempt < 100 && answer.empty(); ++attempt) {
        std::this_thread::sleep_for(10ms);
        answer = Get(server, "/a");
    }
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(warnings, 2);
}

TEST(HttpServer, SaysWhyItCannotListen) {
    const HttpServer first({}, {});
    // The first server stays alive throughout and so keeps its port taken. The other cases are a
    // host beyond loopback with no TLS files given, and TLS files that do not exist, where the
    // message must name the file.
    const std::pair<HttpOptions, std::string> cases[] = {
        {{.port = first.port()}, "cannot listen"},
        {{.host = "0.0.0.0"}, "loopback only"},
        {{.tlsCertificateFile = "/missing.pem", .tlsKeyFile = "/missing.key"}, "/missing.pem"},
    };
    for (const auto& [options, reason] : cases) {
        EXPECT_THAT([&] { HttpServer(options, {}); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

TEST(StaticFolder, ServesNothingOutsideItsFolder) {
    const TemporaryFolder root;
    // The name begins with that of the served folder, host, so a plain comparison of path prefixes
    // would take it for a part of it.
    const Path secret = root.path() / "host-private/key";
    ASSERT_TRUE(WriteFileAtomically(root.path() / "host/art/a.png", AsBytes("picture")));
    ASSERT_TRUE(WriteFileAtomically(secret, AsBytes("secret")));
    std::filesystem::create_symlink(secret, root.path() / "host/link");
    Router router;
    router.Add("/files/", StaticFolder(root.path() / "host"));
    const HttpServer server({}, router);

    EXPECT_THAT(Get(server, "/files/art/a.png?v=2"), AllOf(HasSubstr("image/png"), EndsWith("picture")));
    // Tries to leave by plain and escaped dots, by an absolute path and by the symbolic link; then
    // come folders instead of files, and a NUL behind a name that exists. All get the same 404.
    for (const std::string name : {"../host-private/key", "art/%2e%2e/%2e%2e%2fhost-private/key", secret.c_str(),
                                   "link", "art", "", "art/a.png%00.txt"}) {
        EXPECT_THAT(Get(server, "/files/" + name), StartsWith("HTTP/1.1 404")) << name;
    }
}

}  // namespace
}  // namespace luminar::server
