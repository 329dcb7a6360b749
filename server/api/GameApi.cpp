/*
 * Takes a request from its path to its answer. `Answer` finds the route, `Run` checks the service
 * and the caller and calls the handler inside a transaction, and `Frame` adds the response code
 * and the time. A handler leaves its results in the `Call`, and `Run` saves the caller and commits
 * after it. Refusals and other failures end up as framed answers without a commit, while
 * `TryLater` becomes a refusal in HTTP itself. The two identity lookups serve online play and use
 * short read transactions of their own.
 */
#include "server/api/GameApi.h"

#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "server/api/Call.h"
#include "server/api/Handlers.h"
#include "server/api/Icons.h"
#include "server/api/Profiles.h"

namespace luminar::server {
namespace {

/// What a caller must show. Each asks for all that the ones before it do.
enum class Proof { NOTHING, DEVICE, TOKEN, DEV_SERVER };

// A row that names no proof asks for the token, so a weaker or stronger demand has to be written
// out.
struct Route {
    std::string_view path;
    void (*handler)(Call&);
    Access access;
    Proof proof = Proof::TOKEN;
};

using enum Access;

constexpr std::string_view ICON_PATH = "bin/gicon";
// The access also decides whether `Run` saves `call.user`. A handler that changes the user must be
// listed as `WRITE`, or its change is lost without an error. Paths must be unique, as the search
// takes the first match.
constexpr Route ROUTES[] = {
    {"create/top", CreateUser, WRITE, Proof::NOTHING},
    {"boot/top", Boot, WRITE, Proof::DEVICE},
    {"log/error", ReportError, WRITE, Proof::DEVICE},
    {"resume/top", Resume, READ},
    {"word/ngmst", GetBannedWords, READ},
    {"user/cname", ChangeName, WRITE},
    {"user/cicon", ChangeIcon, WRITE},
    {"trcode/top", GetTransferCode, WRITE},
    {"trans/top", TransferAccount, WRITE},
    {"ad/start", StartMovie, WRITE},
    {"ad/end", EndMovie, WRITE},
    {"challenge/load", LoadChallenge, READ},
    {"challenge/finish", FinishChallenge, WRITE},
    {"daily/load", LoadDaily, READ},
    {"daily/finish", FinishDaily, WRITE},
    {"local/finish", FinishLocal, WRITE},
    {"er/top", EnterRoom, READ},
    {"gms/top", StartOnlineGame, WRITE},
    {"gme/top", EndOnlineGame, WRITE},
    {"lr/top", LeaveRoom, WRITE},
    {"history/load", LoadHistory, READ},
    {"history/flag", LockHistory, WRITE},
    {"collection/load", LoadCollection, READ},
    {"collection/save", SavePicture, WRITE},
    {"mission/load", LoadMissions, READ},
    {"mission/save", SaveMissions, WRITE},
    {"trigger/rnews", ReadNews, WRITE},
    {"trigger/rnotice", ReadPersonalNews, WRITE},
    {"gift/receive", ReceiveGifts, WRITE},
    {"trigger/gift_review", AnswerSurvey, WRITE},
    {"trigger/extr", AnswerReview, WRITE},
    {"user/get", GetUser, READ},
    {"friend/search", SearchUser, READ},
    {"friend/get", SendFriends, READ},
    {"friend/apply", AskFriend, WRITE},
    {"friend/cancel", CancelAsking, WRITE},
    {"friend/remove", RemoveFriend, WRITE},
    {"friend/block", BlockUser, WRITE},
    {"friend/unblock", UnblockUser, WRITE},
    {"friend/blocklist", CheckBlocks, READ},
    {"ranking/get", GetRanking, READ},
    {"ranking/event", GetTeamRanking, READ},
    {"user/eventselect", JoinTeam, WRITE},
    {"debug/at", DebugAddLives, WRITE, Proof::DEV_SERVER},
    {"debug/dt", DebugTakeLives, WRITE, Proof::DEV_SERVER},
    {"debug/dm", DebugClearMissions, WRITE, Proof::DEV_SERVER},
    {"debug/dc", DebugClearCollection, WRITE, Proof::DEV_SERVER},
};

// Adds to the "system" block instead of replacing it, so a token put there before is kept. An
// empty answer becomes an object here, which is how refusals are framed.
Json Frame(Json answer, ResponseCode code, DateTime now) {
    Json& system = answer["system"];
    system["response"] = ToInt(code);
    system["date"] = now.ToString();
    return answer;
}

/// False, with the answer that says why, during maintenance and for a game that is too old.
bool IsOpenTo(Call& call) {
    // Maintenance comes first, and the app's version isn't even read then. Otherwise a version
    // equal to the required one passes, and a form without "appver" is refused. Both cases set the
    // code instead of throwing, since a thrown `Refusal` would lose the answer block that explains
    // it.
    if (const std::optional<Maintenance> maintenance = call.store.service.FindMaintenance(call.now)) {
        call.code = ResponseCode::MAINTENANCE;
        call.answer["maintenance"] = {{"type", maintenance->Type()},
                                      {"start", maintenance->start.ToString()},
                                      {"end", maintenance->end.ToString()},
                                      {"body", maintenance->body}};
    } else if (const int required = call.store.service.RequiredAppVersion(); call.fields.Int("appver") < required) {
        call.code = ResponseCode::UPDATE_REQUIRED;
        call.answer["update_app"]["ver_app_text"] = std::to_string(required);
    }
    return call.code == ResponseCode::SUCCESS;
}

// Fills `call.user` once the device, and the token where it is asked for, have matched. Each step
// needs the one before: the hash and the token belong to the user found, and the check for a ban
// reads `call.user`.
void Identify(Call& call, Proof proof) {
    std::optional<User> user = call.store.users.Find(call.fields.Int("userid"));
    Require(user.has_value(), ResponseCode::UNKNOWN_CALLER);
    if (const std::string device = Digest(call.fields.Text("appid")); !SecretsMatch(device, user->deviceHash)) {
        // Only a device that the account has left learns that it moved. Any other gets the same
        // code as for an unknown user.
        const bool moved = call.store.transfers.IsFormerDevice(user->id, device);
        throw Refusal{moved ? ResponseCode::ACCOUNT_MOVED : ResponseCode::UNKNOWN_CALLER};
    }
    // Relies on the order of `Proof`: `DEVICE` lies below `TOKEN` and skips the comparison, while
    // `TOKEN` and `DEV_SERVER` both need it.
    Require(proof < Proof::TOKEN || SecretsMatch(call.fields.OptionalText("token"), call.secrets.Token(*user)),
            ResponseCode::UNKNOWN_CALLER);
    call.user = std::move(*user);
    RefuseIfBanned(call);
    // Done before the handler, so that it sees the lives as they are now. A `READ` route doesn't
    // store the result, and the next request works it out again.
    call.user.lives.Recover(call.now, call.config.lifeRules);
}

Json Run(const GameApi& api, const Route& route, const Request& request, DateTime now) {
    // Debug routes are refused here on any server not set to `dev`, before the form is parsed or a
    // transaction begun.
    Require(api.dev || route.proof != Proof::DEV_SERVER);
    const Fields fields(request);
    Transaction transaction(api.store, route.access);
    Call call{request, fields, api.config, api.content, api.secrets, transaction, now};
    if (IsOpenTo(call)) {
        // Without proof, `call.user` is not loaded. The handler of such a route must fill it
        // itself, because a `WRITE` route saves it below.
        if (route.proof != Proof::NOTHING) Identify(call, route.proof);
        route.handler(call);
        // Must stay between the handler and the commit, as handlers change `call.user` only in
        // memory. If the handler throws, neither line is reached.
        if (route.access == WRITE) transaction.users.Save(call.user);
        transaction.Commit();
    }
    if (call.issuedToken) call.answer["system"]["token"] = *call.issuedToken;
    return Frame(std::move(call.answer), call.code, now);
}

// When the name was rejected, the device model is hidden too, and the displayed name stands in its
// place.
Identity ShownAs(const User& user) {
    const bool rejected = user.nameState == Moderation::REJECTED;
    return Identity{.name = DisplayedName(user),
                    .nameState = ToInt(user.nameState),
                    .device = rejected ? DisplayedName(user) : user.deviceModel};
}

// Turns failures into framed answers: a refusal keeps its own code, and anything else is logged
// and reported as `SERVER_FAULT` without its text. `TryLater` has to pass through to `Answer`, so
// it must not derive from a type caught here.
Json RunOrRefuse(const GameApi& api, const Route& route, const Request& request, DateTime now) {
    try {
        return Run(api, route, request, now);
    } catch (const Refusal& refusal) {
        return Frame({}, refusal.code, now);
    } catch (const std::exception& error) {
        Log::Error("{} failed: {}", route.path, error.what());
        return Frame({}, ResponseCode::SERVER_FAULT, now);
    }
}

/// HTTP's own refusal, with the whole seconds after which the request may come again.
Response TurnAway(const TryLater& later) {
    Response response = Response::Refusal(429, "Too many requests from this address. Try again later.");
    // Rounded up so that the caller doesn't come back too early: 2.1 seconds become 3. A wait of 0
    // still becomes 1.
    const auto seconds = static_cast<std::int64_t>(std::ceil(later.wait.TotalSeconds()));
    response.headers.emplace_back("Retry-After", std::to_string(std::max<std::int64_t>(seconds, 1)));
    return response;
}

}  // namespace

Response GameApi::Answer(const Request& request, DateTime now) const {
    if (request.method != "POST") return Response::Refusal(405, "Post a form.");
    now = DateTime::FromUnixSeconds(now.UnixSeconds());  // whole seconds, as the game is told
    // Handled apart from the routes, as its answer is binary and needs no known caller.
    if (request.subPath == ICON_PATH) return AnswerIconRequest(request, store, now);

    const Route* route = std::ranges::find(ROUTES, request.subPath, &Route::path);
    if (route == std::end(ROUTES)) return Response::Refusal(404, "There is no such request.");
    try {
        // The game's own refusals travel inside an ordinary JSON answer. Only a wrong method, an
        // unknown path and `TryLater` are refused at the level of HTTP.
        return Response::Ok("application/json; charset=utf-8", RunOrRefuse(*this, *route, request, now).dump());
    } catch (const TryLater& later) {
        return TurnAway(later);
    }
}

std::optional<Identity> GameApi::OnlineIdentity(const std::string& userId, const std::string& token) const {
    // An id that is not a number is looked up as 0 instead of throwing. The transaction ends with
    // this statement, and `user` is a value that outlives it.
    const std::optional<User> user = Transaction(store, READ).users.Find(ParseInt(userId).value_or(0));
    // The test for a missing user must come first, as the others read from it. A ban of any kind
    // keeps the user out.
    if (!user || !SecretsMatch(token, secrets.Token(*user)) || user->ban != Ban::NONE || user->IsLocked(Lock::ONLINE)) {
        return std::nullopt;
    }
    return ShownAs(*user);
}

std::optional<Identity> GameApi::ShownIdentity(const std::string& userId) const {
    const std::optional<User> user = Transaction(store, READ).users.Find(ParseInt(userId).value_or(0));
    return user ? std::optional(ShownAs(*user)) : std::nullopt;
}

}  // namespace luminar::server
