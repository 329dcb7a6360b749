/*
 * Feeds fuzz input to the game server in three ways: whole forms posted to a path, names sent to
 * CHANGE_NAME, and multipart bodies given straight to the form parser. The first two go through a
 * Lounge, a server on a temporary folder whose constructor registers and boots a player, so that
 * later posts carry valid credentials. Each of these targets keeps one Lounge for all its inputs,
 * while RealAnswers makes a new one for each call. AllPaths supplies the paths for both the form
 * seeds and those answers.
 */
#include "base/BannedWords.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "client/ConnectType.h"
#include "core/remote/NgWordData.h"
#include "server/Config.h"
#include "server/Content.h"
#include "server/Json.h"
#include "server/Secrets.h"
#include "server/api/GameApi.h"
#include "server/http/Form.h"
#include "server/store/Store.h"
#include "server/text/ShownText.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace luminar {
namespace {

using namespace server;

// PathOf cuts this off by length alone, so every typeAction it is given must begin with it.
constexpr std::string_view PREFIX = "index.php/";
/// Fields that let most kinds of request get past their first checks.
constexpr std::string_view LIKELY_FIELDS =
    "appver=13&mstver=0&tc=0&name=a&level=1&pc=1&life=1&did=20260615&status=1&gt=0&result=1&oppid=2&stone=1&bnum=40&"
    "wnum=24&turn=60&ptime=9&retry=0&history=F5&piece=1&id=1001&getlist=1,2&setlist=1&newlist=2&newsid=1&noticeid=1&"
    "giftid=1&error=e&targetid=2&targetids=2&friendid=2&fcode=123456789&reason=1&ids=1&rtype=0&stype=0&vtype=0&rnum=9&"
    "sort=0&term=0&evid=1&conid=1&trgid=1&code=c&username=a";

/// The game server without its transport, with two players. Forms are sent as the first of them.
class Lounge final {
public:
    // Post puts the current credentials before every form, so the order matters. A device id is
    // all there is until registration answers with a user id, and the token comes only from
    // booting with that id. Each piece ends in an ampersand, so that a form can follow directly.
    Lounge() {
        credentials = "appid=first-device-0123456789&";
        const auto registered = Json::parse(Post(PathOf(ConnectType::CREATE_USER), LIKELY_FIELDS));
        credentials = "appid=second-device-0123456789&";
        // This registers the second player under another device. His answer is not needed, as
        // nothing is sent in his name afterwards.
        Post(PathOf(ConnectType::CREATE_USER), LIKELY_FIELDS);
        credentials =
            fmt::format("appid=first-device-0123456789&userid={}&", registered.at("user_data").at("id").dump());
        const auto booted = Json::parse(Post(PathOf(ConnectType::BOOT), LIKELY_FIELDS));
        // The token is escaped because it goes into a form, where a sign such as & or + would
        // change its meaning.
        credentials += fmt::format("token={}&", EscapeUri(booted.at("system").at("token").get<std::string>()));
    }

    static std::string_view PathOf(ConnectType type) {
        return ConnectTypeData::Of(type).typeAction.substr(PREFIX.size());
    }

    std::string Post(std::string_view path, std::string_view form) const {
        const Request request{.method = "POST",
                              .subPath = std::string(path),
                              .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Host", "localhost"}},
                              .body = credentials + std::string(form)};
        // The time is fixed, so answers do not vary with the day of the run. It is the same day as
        // did in LIKELY_FIELDS.
        return api.Answer(request, DateTime::From(2026, 6, 15)).body;
    }

private:
    // Members are built in this order: the store and the secrets need the folder, the content
    // needs the store, and the api needs all of them. The folder goes last on destruction.
    TemporaryFolder folder;
    Config config = Config::Load({});
    Store store{folder.path()};
    Secrets secrets{folder.path()};
    Content content = Content::Load(ShareFolder(), store);
    GameApi api{config, content, secrets, store, true};
    std::string credentials;
};

/// A path, a line break and a form. The server keeps what earlier inputs did to it, as a real one would.
void TakeForm(ByteView input) {
    static const Lounge lounge;
    const std::string_view text = AsText(input);
    // Without a line break the whole input is the path and the form is empty. Otherwise the form
    // still starts with the break, which Trim removes: "x\na=1" gives the path "x" and the form
    // "a=1".
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    lounge.Post(text.substr(0, lineEnd), Trim(text.substr(lineEnd)));
}

std::vector<std::string_view> AllPaths() {
    std::vector<std::string_view> paths;
    for (int kind = ToInt(ConnectType::BOOT); kind <= ToInt(ConnectType::RESUME); ++kind) {
        // The numbers strictly between these two kinds are skipped, while both kinds themselves
        // are kept. This relies on the numeric order of ConnectType.
        const bool unused = kind > ToInt(ConnectType::GIFT_REVIEW) && kind < ToInt(ConnectType::GET_NG_WORD_LIST);
        if (!unused) paths.push_back(Lounge::PathOf(static_cast<ConnectType>(kind)));
    }
    return paths;
}

std::vector<Bytes> FormSeeds() {
    std::vector<Bytes> seeds;
    for (const auto path : AllPaths()) seeds.push_back(ToBytes(fmt::format("{}\n{}", path, LIKELY_FIELDS)));
    return seeds;
}

/// A name the server takes is one that the game shows as it is: it reads as it is written, does not look blank, and
/// holds no word that the game would find outside what may be romanised Japanese, nor one that shows through its marks,
/// blanks or signs.
void TakeName(ByteView input) {
    static const Lounge lounge;
    static const Config config = Config::Load({});
    const std::string name(AsText(input));
    // LIKELY_FIELDS has a name=a of its own, so the name under test goes first. The comparison
    // below counts on the first of the two being the one that is used.
    Json answer = Json::parse(lounge.Post(Lounge::PathOf(ConnectType::CHANGE_NAME),
                                          fmt::format("name={}&{}", EscapeFormValue(name), LIKELY_FIELDS)));
    // A refused name is a good outcome, whatever the reason; only names that were taken are
    // checked.
    if (answer["system"]["response"] != 200) return;
    if (answer["user_data"]["name"] != name || !IsShownText(name) || LooksBlank(name) || GameFindsBannedWord(name) ||
        HasBannedWord(name, config.bannedWords, Reading::NAME)) {
        // Escaped, since such a name may hold characters that a log would not show.
        Log::Error("the server took the name \"{}\"", EscapeUri(name));
    }
}

// Plain names stand beside half-width kana, joined emoji, combining marks, invisible and
// direction-changing characters, and code points that are private or unassigned. Some hold an
// unwelcome word within romanised Japanese, others hide one behind marks or blanks, so mutation
// starts near both sides of each rule.
std::vector<Bytes> NameSeeds() {
    std::vector<Bytes> seeds;
    for (const char* name : {"Alice",
                             "ﾘﾊﾞｰｼﾟ",
                             "Bob\u2764\uFE0F",
                             "\U0001F468\u200D\U0001F469",
                             "葛\U000E0100",
                             "Cafe\u0301",
                             "Ｒｅｖｅ　２",
                             "ｷﾁｶﾞｲ",
                             "死\u00ADね",
                             "\u3164",
                             "a\u202Eb",
                             "Zoe\u0308",
                             "やまだ太郎",
                             "か\u3099",
                             "ｷﾁｶ\u309Bｲ",
                             "fu\u0301ck",
                             "\u24A1\u24B0\u249E\u24A6",
                             "Bo\uFDD0b",
                             "f u.c k",
                             "Hiroshi Tanaka",
                             "Bo\U0001D159b",
                             "Bo\uFFFCb",
                             "Bo\uE000b",
                             "Bo\u0378b",
                             "Mori Shitara",
                             "Bitchu",
                             "B\u0301\u0302\u0303\u0304\u0306\u0307\u0308\u030A\u030B\u030C\u0323\u0324\u0325"}) {
        seeds.push_back(ToBytes(name));
    }
    return seeds;
}

// The boundary is fixed as b in the header and the input is the body alone, so a seed has to
// separate its parts with --b and end with --b--.
void TakeMultipart(ByteView input) {
    Form::Parse({.headers = {{"Content-Type", "multipart/form-data; boundary=b"}}, .body = std::string(AsText(input))});
}

std::vector<Bytes> MultipartSeeds() {
    return {ToBytes("--b\r\nContent-Disposition: form-data; name=\"icon\"; filename=\"a\"\r\n\r\nbytes\r\n--b--\r\n")};
}

}  // namespace

// Lies outside the unnamed namespace because the game's targets use it too. The posts share one
// Lounge in the order of AllPaths, so an answer may reflect the requests before it, but never
// earlier fuzz inputs.
std::vector<Bytes> RealAnswers() {
    const Lounge lounge;
    std::vector<Bytes> answers;
    for (const auto path : AllPaths()) answers.push_back(ToBytes(lounge.Post(path, LIKELY_FIELDS)));
    return answers;
}

std::vector<FuzzTarget> ServerTargets() {
    return {{"form", TakeForm, FormSeeds}, {"name", TakeName, NameSeeds}, {"multipart", TakeMultipart, MultipartSeeds}};
}

}  // namespace luminar
