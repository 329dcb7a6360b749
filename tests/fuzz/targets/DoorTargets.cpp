// The server's own doors: what it reads of a request before any handler, the files it serves, and what it reads of
// an icon, an ad request and its operator's configuration.
#include <fmt/core.h>

#include "base/Files.h"
#include "base/Log.h"
#include "platform/render/Image.h"
#include "server/Config.h"
#include "server/Content.h"
#include "server/ads/AdServer.h"
#include "server/api/Icons.h"
#include "server/http/Form.h"
#include "server/http/HttpServer.h"
#include "server/http/StaticFolder.h"
#include "tests/fuzz/targets/FuzzTarget.h"
#include "tests/support/RawConnection.h"

namespace luminar {
namespace {

using namespace server;

constexpr std::string_view SECRET = "a file beside the served folder";

/// A served folder, with a file beside it that nothing may reach, and links that lead out and in.
class ServedFolder final {
public:
    ServedFolder() {
        *WriteFileAtomically(root.path() / "secret.txt", AsBytes(SECRET));
        *WriteFileAtomically(folder() / "a.txt", AsBytes("a"));
        *WriteFileAtomically(folder() / "sub/b.json", AsBytes("b"));
        std::filesystem::create_symlink("../secret.txt", folder() / "out");
        std::filesystem::create_symlink("..", folder() / "sub/up");
        std::filesystem::create_symlink("a.txt", folder() / "in");
    }

    Path folder() const { return root.path() / "served"; }

    /// Whether a body that the folder served is one of its own files.
    static bool IsServed(std::string_view body) { return body == "a" || body == "b"; }

private:
    TemporaryFolder root;
};

/// The handlers other than the folder tell what they received without repeating it, so that no answer can carry the
/// secret but the folder's own.
Router DoorRoutes(const ServedFolder& served) {
    Router router;
    router.Add("/", [](const Request&) { return Response{.body = "root"}; });
    router.Add("/echo/", [](const Request& request) {
        return Response{.body = fmt::format("{} {} {} {} {}", request.method.size(), request.path.size(),
                                            request.query.size(), request.headers.size(), request.body.size())};
    });
    router.Add("/assets/", StaticFolder(served.folder()));
    router.AddWebSocket("/socket", [](const Request&) { return nullptr; });
    return router;
}

/// Whatever bytes a peer sends, it gets well-formed answers and nothing from outside the served folder.
void TakeHttpRequest(ByteView input) {
    static const ServedFolder served;
    static const HttpServer server({.maxBodyBytes = 4096}, DoorRoutes(served));
    RawConnection connection(server.port(), AsText(input));
    connection.Finish();
    const std::string answer = connection.Read();
    if (!answer.empty() && !answer.starts_with("HTTP/1.1 "))
        Log::Error("an answer began with {:?}", answer.substr(0, 20));
    if (answer.find(SECRET) != answer.npos) Log::Error("the server handed out a file outside its folder");
}

std::vector<Bytes> HttpRequestSeeds() {
    return {ToBytes("GET /assets/sub/b.json HTTP/1.1\r\nHost: a\r\n\r\nGET /echo/%41?x=1 HTTP/1.0\r\n\r\n"),
            ToBytes("POST /echo/a HTTP/1.1\r\nContent-Length: 3\r\nExpect: 100-continue\r\n\r\nabc"),
            ToBytes("POST /echo/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"),
            ToBytes("GET /socket HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n")};
}

/// A name as the request line brings it: percent-decoded, then looked up in the served folder.
void TakeStaticPath(ByteView input) {
    static const ServedFolder served;
    static const StaticFolder folder(served.folder());
    const std::string_view text = AsText(input);
    const auto decoded = PercentDecode(text);
    if (decoded && (decoded->size() > text.size() || (text.find('%') == text.npos && *decoded != text))) {
        Log::Error("percent-decoding made {:?} of {:?}", *decoded, text);
    }
    for (const std::string& name : {std::string(text), decoded.value_or("")}) {
        const Response response = folder({.subPath = name});
        if (response.status == 200 && !ServedFolder::IsServed(response.Body())) {
            Log::Error("{:?} reached a file outside the served folder", name);
        }
    }
}

std::vector<Bytes> StaticPathSeeds() {
    return {ToBytes("sub/b.json"), ToBytes("in"), ToBytes("sub/up/a.txt"), ToBytes("%2e%2e/secret.txt"),
            ToBytes("/../served/a.txt")};
}

/// A path goes to the handler of the longest prefix that it starts with.
void TakeRoutedPath(ByteView input) {
    static constexpr std::string_view PREFIXES[] = {"/", "/a", "/a/b/", "/ab", "/index.php/", "/ads/index.php/"};
    static const Router router = [] {
        Router routes;
        for (const std::string_view prefix : PREFIXES) {
            routes.Add(std::string(prefix), [prefix](const Request& request) {
                return Response{.body = fmt::format("{}|{}", prefix, request.subPath)};
            });
        }
        return routes;
    }();
    const std::string path(AsText(input));
    std::string_view longest;
    for (const std::string_view prefix : PREFIXES) {
        if (path.starts_with(prefix) && prefix.size() > longest.size()) longest = prefix;
    }
    const Response response = router.Answer({.path = path});
    const std::string expected = longest.empty() ? "" : fmt::format("{}|{}", longest, path.substr(longest.size()));
    if ((response.status == 200) == longest.empty() || (!longest.empty() && response.body != expected)) {
        Log::Error("{:?} was routed to {:?}", path, response.body);
    }
}

/// The first byte picks the operation; the rest is the posted body.
void TakeAdRequest(ByteView input) {
    static constexpr std::string_view OPERATIONS[] = {"get_adnetwork", "exec_ad_result", "exec_ad_result_movie",
                                                      "exec_ad_result_interstitial", "nothing"};
    static const Content content{.houseAdBundles = {"house.zip"}};
    if (input.empty()) return;
    const Request request{.method = "POST",
                          .subPath = std::string(OPERATIONS[input[0] % std::size(OPERATIONS)]),
                          .headers = {{"Host", "localhost"}},
                          .body = std::string(AsText(input.subspan(1)))};
    const Response response = AnswerAdRequest(request, content);
    if (response.status == 200 && !Json::from_msgpack(response.body, true, false).is_object()) {
        Log::Error("the ad server answered with what is no map");
    }
}

std::vector<Bytes> AdRequestSeeds() {
    std::vector<Bytes> seeds;
    for (const Json& body : {Json{{"ad_type", "velmora"}, {"os", 1}}, Json{{"result", {{{"id", 1}}}}}}) {
        for (std::uint8_t operation : {0, 1}) {
            Bytes seed = Json::to_msgpack(body);
            seed.insert(seed.begin(), operation);
            seeds.push_back(seed);
        }
    }
    return seeds;
}

/// An icon that the server accepts is one that every game can show.
void TakeIcon(ByteView input) {
    if (IsAcceptableIcon(input) && !Image::Decode(input, 1024))
        Log::Error("the server accepted an icon that games cannot show");
}

std::vector<Bytes> IconCheckSeeds() {
    return {Image{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}}.EncodePng(), Image{1, 1, {0, 0, 0, 0}}.EncodePng()};
}

/// A configuration is taken whole or refused with a reason; what is taken is in range.
void TakeConfig(ByteView input) {
    static const TemporaryFolder folder;
    const Path file = folder.path() / "config.json";
    *WriteFileAtomically(file, input);
    try {
        const Config config = Config::Load(file);
        if (config.lifeRules.cap < 1 || config.lifeRules.secondsPerLife < 1 || config.friendLimit < 0) {
            Log::Error("a configuration out of range was taken");
        }
    } catch (const FormatError&) {
    }
}

std::vector<Bytes> ConfigSeeds() {
    return {ToBytes(R"({"life_cap": 7, "chat": false, "teams": ["a", "b"], "banned_words": []})"),
            ToBytes(R"({"seconds_per_life": 60, "lobby_rooms": 3, "review_prompts": true})")};
}

}  // namespace

std::vector<FuzzTarget> DoorTargets() {
    return {
        {"http-request", TakeHttpRequest, HttpRequestSeeds},
        {"static-path", TakeStaticPath, StaticPathSeeds},
        {"router", TakeRoutedPath, [] { return std::vector<Bytes>{ToBytes("/a/b/c"), ToBytes("/index.php/boot")}; }},
        {"ad-request", TakeAdRequest, AdRequestSeeds},
        {"icon-check", TakeIcon, IconCheckSeeds},
        {"config", TakeConfig, ConfigSeeds},
    };
}

}  // namespace luminar
