/*
 * Checks what the platform keeps on disk and fetches over HTTP. The profile tests open folders
 * under a temporary path and look at locks and permissions. The network tests talk to servers in
 * this process, on threads of their own, while stepping the game until the requests are done.
 * Counters shared with those threads are atomic.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "platform/Journal.h"
#include "platform/audio/Sound.h"
#include "platform/device/Device.h"
#include "platform/net/HttpRequest.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Profile.h"
#include "server/Backend.h"
#include "server/http/HttpServer.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {
namespace {

using Storage = RuntimeTest;

// The restart makes the values come from the disk. The stored string has a zero byte in its
// middle, so a size of 3 shows that it is not cut there. The device id has to outlive DeleteAll as
// well.
TEST_F(Storage, PreferencesAndTheDeviceIdSurviveARestart) {
    const std::string id = Device::UniqueId();
    Preferences::SetString("old", "gone");
    Preferences::DeleteAll();
    Preferences::SetString("名前", std::string("a\0b", 3));
    Restart();
    EXPECT_EQ(Preferences::GetString("名前").size(), 3u);
    EXPECT_FALSE(Preferences::Has("old"));
    EXPECT_EQ(Device::UniqueId(), id);
}

// While `first` lives, the same server's profile is refused, but that of another server opens
// beside it. Releasing `first` frees the profile at once.
TEST_F(Storage, AProfileServesOneGameAtATimeAndOneServer) {
    auto first = *Profile::Open(profile.path(), "");
    EXPECT_THAT(Profile::Open(profile.path(), "").error(), testing::HasSubstr("another game"));
    EXPECT_TRUE(Profile::Open(profile.path(), "https://example.test/.."));
    EXPECT_EQ(std::filesystem::status(first->folder()).permissions(), std::filesystem::perms::owner_all);
    first.reset();
    EXPECT_TRUE(Profile::Open(profile.path(), ""));
}

TEST_F(Storage, TheFoldersThatTheGameMakesAreItsOwnersAlone) {
    namespace fs = std::filesystem;
    // Readable by others, unlike what the game makes. It is set explicitly because the process's
    // umask may take bits from a folder at its creation.
    constexpr fs::perms OPEN = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    const Path shared = profile.path() / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, OPEN);

    // The names of the profiles are server addresses.
    const Path data = shared / "home" / "reversi-luminar";
    const auto opened = Profile::Open(data, "https://example.test/");
    ASSERT_TRUE(opened) << opened.error();
    // Three levels are made by the one call, and each has to be private, not just the innermost.
    // The folder that was there before keeps its own permissions.
    for (const Path& made : {shared / "home", data, (*opened)->folder()})
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    EXPECT_EQ(fs::status(shared).permissions(), OPEN);
}

// The four requests run side by side, and a request returns before it is done. Plain HTTP to
// another host is refused as a protocol, while the local server is reached.
TEST_F(Storage, DownloadsAreBoundedAndDamagedBundlesRefused) {
    const server::Backend backend({.dataFolder = profile.path() / "server"});
    const std::string url = backend.baseUrl() + "assets/resource/BGM_title.wav.unity3d";
    const auto whole = HttpRequest::Get(url);
    const auto tooLarge = HttpRequest::Get(url, {.sizeLimit = 1000});
    const auto absent = HttpRequest::Get(url + "x");
    const auto plain = HttpRequest::Get("http://example.test/");
    EXPECT_FALSE(whole.IsDone());
    ASSERT_TRUE(StepUntil([&] { return whole.IsDone() && tooLarge.IsDone() && absent.IsDone() && plain.IsDone(); }));
    EXPECT_EQ(tooLarge.error(), "The answer is too large");
    EXPECT_EQ(absent.error(), "HTTP status 404");
    EXPECT_THAT(plain.error(), testing::StartsWith("Unsupported protocol"));

    EXPECT_GT((*Bundle::Open(whole.body()))->LoadSound("BGM_title.wav")->length(), 45);
    Bytes damaged = whole.body();
    // One flipped bit in the middle leaves the size and the beginning intact, so a look at the
    // header alone would not notice it. A cut bundle and an empty one are refused too.
    damaged[damaged.size() / 2] ^= 1;
    EXPECT_FALSE(Bundle::Open(damaged));
    EXPECT_FALSE(Bundle::Open(ByteView(whole.body()).first(1000)));
    EXPECT_FALSE(Bundle::Open({}));
}

TEST_F(Storage, APoorNetworkDelaysLosesAndRepeatsAnswers) {
    std::atomic<int> served = 0;
    server::Router router;
    router.Add("/", [&](const server::Request&) {
        ++served;
        return server::Response::Ok("text/plain", "answer");
    });
    const server::HttpServer backend({}, std::move(router));
    // The trouble is in force only while the request is made, so it must be fixed for that request
    // at its start. Later requests are not touched by it.
    const auto ask = [&](const NetworkTrouble& trouble) {
        Application::SetNetworkTrouble(trouble);
        auto request = HttpRequest::Get(backend.baseUrl());
        Application::SetNetworkTrouble({});
        return request;
    };

    const auto lost = ask({.lost = 1});
    const auto repeated = ask({.repeated = 1});
    // Three requests reach the server: one from `lost` and two from `repeated`. So a lost request
    // does arrive and only its answer goes missing, with status 0 and an error, while a repeated
    // one still gives its answer once.
    ASSERT_TRUE(StepUntil([&] { return lost.IsDone() && repeated.IsDone() && served == 3; }));
    EXPECT_EQ(lost.status(), 0);
    EXPECT_FALSE(lost.error().empty());
    EXPECT_TRUE(lost.body().empty());
    EXPECT_EQ(AsText(repeated.body()), "answer");

    const auto late = ask({.delayed = 1, .longestDelay = 10});
    // Waits until the server has answered, so that what remains is the delay alone. The later
    // limit of 11 seconds leaves room for the longest delay of 10.
    ASSERT_TRUE(StepUntil([&] { return served == 4; }));
    StepFrames(2);
    EXPECT_FALSE(late.IsDone()) << "a delay of up to ten seconds, chosen by a seeded chance, was almost none";
    ASSERT_TRUE(StepUntil([&] { return late.IsDone(); }, 11));
    EXPECT_EQ(AsText(late.body()), "answer");
}

/// Answers the first request of each connection and hangs up on the next one unanswered, as a server does that
/// drops a kept-alive connection at the wrong moment. It counts the requests that reach it whole.
class HangingUpServer final {
public:
    HangingUpServer() {
        // Port 0 lets the system choose a free one, and getsockname then tells which. Listening
        // starts before the constructor returns, so a client can connect at once.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener, 8);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        acceptor = std::jthread([this] {
            // Ends when accept fails, which the destructor brings about by shutting the listener
            // down.
            for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
                connections.emplace_back([this, connection] { Serve(connection); });
            }
        });
    }
    // The order matters. The flag lets the connection threads leave their loops, and the shutdown
    // wakes the acceptor. The acceptor is joined before the list is cleared because it is the one
    // that adds to it. Clearing joins the connection threads, and the listener is closed when
    // nobody uses it any more.
    ~HangingUpServer() {
        stopping = true;
        shutdown(listener, SHUT_RDWR);
        acceptor.join();
        connections.clear();
        close(listener);
    }

    std::string url() const { return fmt::format("http://127.0.0.1:{}/", port); }

    // Raised by the connection threads and read by the test while they run.
    std::atomic<int> received = 0;

private:
    void Serve(int connection) {
        // Gives up a read after 50 milliseconds, so a silent connection still gets to look at
        // `stopping`.
        const timeval patience{.tv_usec = 50'000};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        constexpr std::string_view ANSWER = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        // Without MSG_NOSIGNAL, writing to a client that has already gone would raise SIGPIPE and
        // end the test program.
        if (ReadRequest(connection)) send(connection, ANSWER.data(), ANSWER.size(), MSG_NOSIGNAL);
        // Reads and counts the second request, then closes without a word. The client cannot tell
        // whether it was carried out.
        ReadRequest(connection);
        close(connection);
    }

    // Gathers bytes until one request is complete and counts it. Returns false if the client hangs
    // up, the read fails or the server stops first.
    bool ReadRequest(int connection) {
        std::string bytes;
        char chunk[4096];
        while (!stopping) {
            if (const std::size_t end = bytes.find("\r\n\r\n"); end != bytes.npos) {
                const std::size_t field = bytes.find("Content-Length: ");
                // A missing field is found at npos, which is greater than any `end`, and so counts
                // as length 0, as does a match inside the body. 16 skips the field's name, colon
                // and space.
                const std::size_t length = field < end ? std::stoul(bytes.substr(field + 16)) : 0;
                // The body begins 4 bytes after `end`, past the blank line. For the body "form=1"
                // the request is whole at end + 4 + 6 bytes.
                if (bytes.size() >= end + 4 + length) return ++received, true;
            }
            const ssize_t count = recv(connection, chunk, sizeof chunk, 0);
            // EAGAIN is merely the timeout and leads to another round. A count of 0 means that the
            // client has closed the connection.
            if (count == 0 || (count < 0 && errno != EAGAIN)) return false;
            if (count > 0) bytes.append(chunk, count);
        }
        return false;
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::uint16_t port = 0;
    std::atomic<bool> stopping = false;
    std::jthread acceptor;
    std::vector<std::jthread> connections;
};

// The second post may go out on the connection kept from the first, which the server then drops
// unanswered. A client that quietly sent it again would be counted twice for one post. Only the
// count is checked, as the dropped request may well end in an error.
TEST_F(Storage, APostGoesOutOnceForEachTimeItIsSent) {
    const std::pair<const char*, HttpRequest (*)(const std::string&)> posts[] = {
        {"a body", [](const std::string& url) { return HttpRequest::Post(url, AsBytes("form=1")); }},
        {"parts", [](const std::string& url) { return HttpRequest::PostMultipart(url, {{"file", "bytes", true}}); }},
    };
    for (const auto& [kind, post] : posts) {
        // A new server for each kind of post, so that its count starts at 0.
        const HangingUpServer server;
        for (int sent = 1; sent <= 3; ++sent) {
            const auto request = post(server.url());
            ASSERT_TRUE(StepUntil([&] { return request.IsDone(); })) << kind;
            // Leaves a repeated request some time to arrive before the count is read.
            StepFrames(2);
            EXPECT_EQ(server.received, sent) << kind;
        }
    }
}

// The journal lists the addresses that were really opened. A local file and a word that looks like
// a command line option must leave no entry.
TEST_F(Storage, OnlyWebMailAndStoreAddressesAreOpened) {
    for (const char* address : {"file:///etc/passwd", "--help", "mailto:a@example.test"}) Device::OpenAddress(address);
    EXPECT_THAT(Journal::instance().openedAddresses, testing::ElementsAre("mailto:a@example.test"));
}

}  // namespace
}  // namespace luminar
