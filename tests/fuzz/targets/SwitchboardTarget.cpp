// Several clients, honest or not, some on slow links, talk to the switchboard in turns that the input chooses, and the
// operator decides on their names now and then. After every turn what the clients have been told must add up: each
// seat is held by one connected user, no address holds more than its share of the places, each member list is the
// room's own, a browsing client's picture of his lobby is the lobby as it is, no password room is shown to one who did
// not name its password, a refused line of chat reaches nobody, and every name that a member's table or a room's owner
// properties show is what the game server has for that user now. Time passes now and then: no address and no account
// is ever answered more guesses that find nothing than the rules allow, and every message that waits behind a guess is
// answered at last.
#include <fmt/core.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "base/Log.h"
#include "base/Text.h"

#include "server/realtime/Switchboard.h"
#include "server/text/ShownText.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace luminar {
namespace {

using namespace server;

constexpr std::size_t CONNECTIONS = 8;
constexpr std::size_t SLOW_LINKS = 2;  // the last connections are on slow links
constexpr std::size_t USERS = 5;       // so that some users connect twice
constexpr std::size_t MAX_PLAYERS = 6;
constexpr std::size_t PLACES_PER_ADDRESS = 3;  // of the four connections on each address
constexpr const char* LOBBY_NAMES[] = {"free", "password"};
constexpr const char* ROOM_NAMES[] = {"", "r1", "r2"};
constexpr const char* KEYS[] = {"0", "1", "2", "3", "5", "6"};
constexpr const char* USER_IDS[] = {"1", "2", "3", "4", "5", "6"};
constexpr std::string_view BANNED_WORD = "banned";
constexpr const char* ADDRESSES[] = {"10.0.0.1", "2001:db8::1"};
constexpr server::GuessRules GUESS_RULES{.freeGuesses = 2, .guessCost = std::chrono::seconds(10)};

using TimePoint = server::GuessLedger::TimePoint;

/// What the game server has for a user after so many decisions on his name: every other one rejects it.
Identity IdentityOf(const std::string& userId, int decisions) {
    if (decisions % 2 == 1) return {"device" + userId, 11, "device" + userId};
    return {fmt::format("name {} {}", userId, decisions), 10, "phone " + userId};
}

/// What one client believes, from what he has been told.
struct Picture {
    bool welcomed = false;
    bool bidFarewell = false;
    std::optional<std::string> lobby;
    int playerCount = -1;
    std::map<std::string, RoomInfo> listed;  // by room name, as last listed

    std::optional<std::string> room;
    RoomOptions options;
    std::vector<std::pair<int, std::string>> members;  // actor and user id, in the order of entry
    std::map<int, PropertyTable> tables;               // by actor
    std::string lastRoomName;                          // one that the service made up, too

    std::optional<PropertyTable> search;  // of the last search answered, while its answer is checked
    std::vector<RoomInfo> found;          // checked in the turn of the answer
};

void Fault(std::string_view what, const std::string& userId) {
    Log::Error("the switchboard went wrong for user {}: {}", userId, what);
}

/// Keeps the debts of every address and account, from the guesses that were answered with nothing found.
class GuessAudit final {
public:
    explicit GuessAudit(const TimePoint& now) : now(now) {}

    void Missed(const Player& player) {
        Owe(player.address);
        Owe("user " + player.userId);
    }

private:
    void Owe(const std::string& debtor) {
        TimePoint& paidOff = debts.try_emplace(debtor, now).first->second;
        paidOff = std::max(paidOff, now) + GUESS_RULES.guessCost;
        if (paidOff - now > GUESS_RULES.freeGuesses * GUESS_RULES.guessCost) Fault("answered a guess too many", debtor);
    }

    const TimePoint& now;
    std::map<std::string, TimePoint> debts;
};

/// One connection's socket: it writes down what the service says, as the client would take it. One on a fast link
/// takes everything at once; one on a slow link takes what waits for it only when it reads, and until then the service
/// sees far more waiting for it than it sends anyone at once.
class Connection final : public WebSocket {
public:
    Connection(std::string userId, Identity identity, std::string address, bool slow, GuessAudit& audit)
        : player{std::move(userId), std::move(identity)}, slow(slow), audit(audit) {
        player.address = std::move(address);
        player.socket = this;
    }

    void Send(std::shared_ptr<const std::string> message) override { Send(MessagePieces{std::move(message)}); }
    void Send(MessagePieces pieces) override {
        if (closed) return;
        std::string message;
        for (const auto& piece : pieces) message += *piece;
        waiting.push_back(std::move(message));
        if (!slow) Read();
    }
    void Close(std::string_view) override { closed = true; }
    std::size_t Queued() const override { return waiting.empty() ? 0 : std::size_t{1} << 30; }

    void Read() {
        for (const std::string& message : std::exchange(waiting, {})) {
            auto decoded = wire::DecodeServiceMessage(message);
            if (!decoded) return Fault("it sent what it cannot read itself", player.userId);
            std::visit([this](auto& content) { Take(std::move(content)); }, *decoded);
        }
    }

    Player player;
    Picture picture;
    bool closed = false;
    std::deque<wire::ClientMessage> unanswered;  // in the order sent

private:
    /// What the service is answering now.
    template <class Request>
    const Request* Answering() const {
        return unanswered.empty() ? nullptr : std::get_if<Request>(&unanswered.front());
    }

    void Take(wire::Welcome) {
        if (std::exchange(picture.welcomed, true)) Fault("welcomed twice", player.userId);
    }
    void Take(wire::Farewell) { picture = {.bidFarewell = true}; }
    void Take(wire::Handled) {
        if (unanswered.empty()) return Fault("answered what was not asked", player.userId);
        unanswered.pop_front();
    }
    void Take(wire::LobbyJoined message) {
        const auto* request = Answering<wire::JoinLobby>();
        if (!request || picture.lobby) return Fault("told of a lobby it did not ask for", player.userId);
        picture.lobby = request->name;
        picture.playerCount = message.playerCount;
        picture.listed.clear();
    }
    void Take(wire::RoomsListed message) {
        if (!picture.lobby || picture.room) return Fault("sent a room list outside the lobby", player.userId);
        for (RoomInfo& room : message.rooms) {
            if (room.removedFromList != (room.playerCount == 0)) Fault("listed an empty room", player.userId);
            picture.lastRoomName = room.name;
            if (room.removedFromList) {
                picture.listed.erase(room.name);
            } else {
                picture.listed[room.name] = std::move(room);
            }
        }
    }
    void Take(wire::PlayersCounted message) { picture.playerCount = message.playerCount; }
    void Take(wire::RoomsFound message) {
        const auto* search = Answering<wire::FindRooms>();
        if (!search) return Fault("found rooms that nobody looked for", player.userId);
        if (message.rooms.empty()) audit.Missed(player);
        picture.search = search->expected;
        picture.found = std::move(message.rooms);
    }
    void Take(wire::RoomEntered message) {
        if (!picture.lobby || picture.room) return Fault("seated twice", player.userId);
        if (message.members.empty() ||
            PropertyOr<std::string>(message.members.back().properties, USER_ID_PROPERTY) != player.userId) {
            return Fault("seated as somebody else", player.userId);
        }
        if (const auto* creation = Answering<wire::CreateRoom>(); creation && !creation->name.empty()) {
            audit.Missed(player);  // the name was free
        }
        picture.room = picture.lastRoomName = message.name;
        picture.options = std::move(message.options);
        picture.listed.clear();
        picture.tables.clear();
        for (const wire::Member& member : message.members) Enter(member);
    }
    void Take(wire::RoomRefused message) {
        const auto* random = Answering<wire::JoinRandomRoom>();
        if ((Answering<wire::JoinRoom>() && message.error == RoomError::DOES_NOT_EXIST) ||
            (random && random->expected.Contains(PASSWORD_PROPERTY) && message.error == RoomError::NO_MATCH)) {
            audit.Missed(player);
        }
    }
    void Take(wire::RoomLeft) {
        if (!picture.room) return Fault("left a room it was not in", player.userId);
        picture.room.reset();
        picture.members.clear();
        picture.lobby.reset();
    }
    void Take(wire::RoomChanged message) {
        if (!picture.room) return Fault("told of a change outside a room", player.userId);
        picture.options = std::move(message.options);
    }
    void Take(wire::MemberEntered message) {
        if (!picture.room) return Fault("told of an entry outside a room", player.userId);
        Enter(message.member);
    }
    void Take(wire::MemberLeft message) {
        if (!picture.room ||
            std::erase_if(picture.members, [&](const auto& member) { return member.first == message.actor; }) != 1) {
            Fault("told of an exit by nobody", player.userId);
        }
    }
    void Take(wire::MemberChanged message) {
        if (!picture.room || !FindActor(message.actor)) return Fault("told of a change by nobody", player.userId);
        MergeProperties(picture.tables[message.actor], message.changes);
    }
    void Take(wire::Called message) {
        if (!picture.room || !FindActor(message.sender)) Fault("relayed a call from nobody", player.userId);
        if (message.name != wire::CHAT_CALL) return;
        for (const RealtimeValue& argument : message.arguments) {
            const auto* text = std::get_if<std::string>(&argument);
            if (text && (text->find(BANNED_WORD) != text->npos || !IsShownText(*text))) {
                Fault("relayed a refused line of chat", player.userId);
            }
        }
    }

    void Enter(const wire::Member& member) {
        if (FindActor(member.actor)) Fault("one actor entered twice", player.userId);
        const auto userId = PropertyOr<std::string>(member.properties, USER_ID_PROPERTY);
        picture.members.emplace_back(member.actor, userId);
        picture.tables[member.actor] = member.properties;
    }
    bool FindActor(int actor) const {
        return std::ranges::any_of(picture.members, [&](const auto& member) { return member.first == actor; });
    }

    const bool slow;
    std::vector<std::string> waiting;  // in the order sent
    GuessAudit& audit;
};

/// The clients and the switchboard, and the turns they take.
class Crowd final {
public:
    explicit Crowd(ByteView input) : input(input.data(), input.size()) {}

    void Play() {
        while (input.remaining_bytes() > 0) {
            const std::size_t slot = input.ConsumeIntegralInRange<std::size_t>(0, CONNECTIONS - 1);
            if (input.ConsumeBool()) now += std::chrono::seconds(input.ConsumeIntegralInRange(0, 12));
            board.AnswerWaiting();
            // What a search found holds until something else happens: the answer to one that waited may be out of
            // date once the turn is taken.
            for (auto& connection : connections) {
                if (connection) connection->picture.found.clear();
            }
            TakeTurn(slot);
            DeliverNews();
            Check();
        }
        for (int round = 0; round <= GUESS_RULES.freeGuesses * 8; ++round) {
            now += GUESS_RULES.guessCost;
            board.AnswerWaiting();
            ReadAll();  // as it is answered: the guesses are counted against the time of their answers
        }
        for (auto& connection : connections) {
            if (connection && !connection->closed && !connection->unanswered.empty()) {
                Fault("left a message unanswered", connection->player.userId);
            }
        }
        for (auto& connection : connections) {
            if (connection) board.Remove(connection->player);
            connection.reset();
        }
        DeliverNews();
        Check();
    }

    /// Whatever the lobbies have gathered reaches every browsing player, as it does within a second, even one on a
    /// slow link, who reads at every other delivery.
    void DeliverNews() {
        for (int turn = 0; turn < Lobby::NEWS_TURNS; ++turn) {
            board.DeliverLobbyNews();
            if (turn % 2 == 1) ReadAll();
        }
    }

private:
    void ReadAll() {
        for (auto& connection : connections) {
            if (connection) connection->Read();
        }
    }

    void TakeTurn(std::size_t slot) {
        std::unique_ptr<Connection>& connection = connections[slot];
        if (!connection) {
            const std::string userId = std::to_string(slot % USERS + 1);
            connection = std::make_unique<Connection>(userId, IdentityOf(userId, decisions[userId]),
                                                      ADDRESSES[slot % 2], slot >= CONNECTIONS - SLOW_LINKS, audit);
            return board.Admit(connection->player);
        }
        if (connection->closed || input.ConsumeIntegralInRange(0, 15) == 0) {
            board.Remove(connection->player);  // as the end of its connection does
            return connection.reset();
        }
        if (connection->picture.welcomed && input.ConsumeIntegralInRange(0, 15) == 0) {
            // The operator decides while the user is connected, and the service learns it at once.
            const std::string& userId = connection->player.userId;
            return board.Rename(connection->player, IdentityOf(userId, ++decisions[userId]));
        }
        if (input.ConsumeIntegralInRange(0, 31) == 0) {
            const auto message = wire::DecodeClientMessage(input.ConsumeRandomLengthString(64));
            if (!message) return board.Dismiss(connection->player, DisconnectCause::PROTOCOL_VIOLATED);
            return Handle(*connection, *message);
        }
        Handle(*connection, Compose(*connection));
    }

    void Handle(Connection& connection, const wire::ClientMessage& message) {
        connection.unanswered.push_back(message);
        board.Handle(connection.player, message);
    }

    /// Mostly what an honest client might send in some state, with odd values now and then.
    wire::ClientMessage Compose(const Connection& connection) {
        switch (input.ConsumeIntegralInRange(0, 9)) {
        case 0: return wire::JoinLobby{Pick(LOBBY_NAMES)};
        case 1: return wire::CreateRoom{Pick(ROOM_NAMES), Options(), Properties()};
        case 2: return wire::JoinRoom{RoomName(connection), Properties()};
        case 3:
            return wire::JoinRandomRoom{input.ConsumeIntegralInRange<std::uint8_t>(0, 4), Properties(), Properties()};
        case 4: return wire::LeaveRoom{};
        case 5: return wire::PublishMember{Properties()};
        case 6: return wire::ChangeRoom{Options()};
        case 7: return Call();
        case 8: return wire::FindRooms{Properties()};
        default: return wire::CloseMember{input.ConsumeIntegralInRange(0, 8)};
        }
    }

    wire::Call Call() {
        constexpr const char* LINES[] = {"hello",           "a banned word",    "\u202eright to left",
                                         "zero\u200bwidth", "soft\u00adhyphen", "\u3164",
                                         "tag\U000E0041",   "\u2764\uFE0F"};
        const auto target = static_cast<CallTarget>(input.ConsumeIntegralInRange(0, 3));
        if (input.ConsumeBool()) return {target, "call", {input.ConsumeIntegral<std::int32_t>()}};
        return {target, wire::CHAT_CALL, {input.ConsumeIntegralInRange(0, 2), Pick(LINES)}};
    }

    template <std::size_t N>
    std::string Pick(const char* const (&names)[N]) {
        return names[input.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
    }

    std::string RoomName(const Connection& connection) {
        return input.ConsumeBool() ? connection.picture.lastRoomName : Pick(ROOM_NAMES);
    }

    PropertyTable Properties() {
        PropertyTable table;
        for (int count = input.ConsumeIntegralInRange(0, 3); count > 0; --count) {
            const std::string key = Pick(KEYS);
            switch (input.ConsumeIntegralInRange(0, 3)) {
            case 0: table.Set(key, input.ConsumeIntegralInRange(0, 2)); break;
            case 1: table.Set(key, std::string(input.ConsumeIntegralInRange(0, 5000), 'x')); break;
            case 2: table.Set(key, EncodePermittedUsers({Pick(USER_IDS)})); break;
            default: table.Set(key, Pick(USER_IDS));
            }
        }
        return table;
    }

    RoomOptions Options() {
        RoomOptions options{input.ConsumeIntegralInRange<std::uint8_t>(0, 4), Properties(), {}};
        for (int count = input.ConsumeIntegralInRange(0, 2); count > 0; --count)
            options.listedKeys.push_back(Pick(KEYS));
        return options;
    }

    /// Compares what every connected client believes with what the others believe.
    void Check() const {
        struct Seat {
            const Connection* connection;
            const Picture* picture;
        };
        std::map<std::pair<std::string, std::string>, std::vector<Seat>> rooms;  // by lobby and room name
        int admitted = 0;
        std::map<std::string, std::size_t> placesTaken;  // by address
        for (const auto& connection : connections) {
            if (!connection || connection->closed) continue;
            const Picture& picture = connection->picture;
            if (picture.bidFarewell) Fault("bid farewell without closing", connection->player.userId);
            admitted += picture.welcomed;
            if (picture.welcomed && ++placesTaken[connection->player.address] > PLACES_PER_ADDRESS) {
                Fault("an address holds more places than its share", connection->player.userId);
            }
            if (!picture.room) continue;
            rooms[{*picture.lobby, *picture.room}].push_back({connection.get(), &picture});
            CheckTables(*connection);
            CheckOwner(*connection);
        }
        std::map<std::pair<std::string, std::string>, RealtimeValue> passwords;
        for (const auto& [where, seats] : rooms) {
            const Picture& first = *seats.front().picture;
            if (const RealtimeValue* password = first.options.properties.Find(PASSWORD_PROPERTY)) {
                passwords.emplace(where, *password);
            }
            if (seats.size() != first.members.size())
                Fault("a member list holds somebody who is not there", where.second);
            for (const Seat& seat : seats) {
                if (seat.picture->members != first.members) Fault("members see the room differently", where.second);
                const auto own = std::ranges::count(first.members, seat.connection->player.userId,
                                                    &std::pair<int, std::string>::second);
                if (own != 1) Fault("a user holds other than one seat", seat.connection->player.userId);
            }
        }
        for (const auto& connection : connections) {
            if (!connection || connection->closed) continue;
            const Picture& picture = connection->picture;
            if (!picture.lobby || picture.room) continue;
            if (picture.playerCount != admitted) {
                Fault(fmt::format("a lobby counts {} players of {}", picture.playerCount, admitted),
                      connection->player.userId);
            }
            std::map<std::string, RoomInfo> actual;
            for (const auto& [where, seats] : rooms) {
                if (where.first != *picture.lobby) continue;
                const Picture& member = *seats.front().picture;
                RoomInfo& info = actual[where.second];
                info = {where.second, member.options.maxPlayers, static_cast<std::uint8_t>(member.members.size())};
                for (const auto& [key, value] : member.options.properties) {
                    if (std::ranges::find(member.options.listedKeys, key) != member.options.listedKeys.end()) {
                        info.properties.Set(key, value);
                    }
                }
            }
            // A lobby keeps rooms with a password from its members, and the properties that a room does not list,
            // but what it does list is there and as full as it says, and every other room is listed.
            for (const auto& [name, seen] : picture.listed) {
                if (passwords.contains({*picture.lobby, name})) {
                    Fault("a lobby listed a room with a password", connection->player.userId);
                }
                const auto real = actual.find(name);
                if (real == actual.end() || seen.maxPlayers != real->second.maxPlayers ||
                    seen.playerCount != real->second.playerCount ||
                    !std::ranges::all_of(seen.properties, [&](const auto& property) {
                        const RealtimeValue* value = real->second.properties.Find(property.first);
                        return value && *value == property.second;
                    })) {
                    Fault("a lobby lists a room that is not so", connection->player.userId);
                }
            }
            for (const auto& [name, real] : actual) {
                if (!passwords.contains({*picture.lobby, name}) && !picture.listed.contains(name)) {
                    Fault("a lobby kept a room from a browsing player", connection->player.userId);
                }
            }
            for (const RoomInfo& room : picture.found) {
                const auto password = passwords.find({*picture.lobby, room.name});
                if (password != passwords.end() && picture.search->ValueOr(PASSWORD_PROPERTY) != password->second) {
                    Fault("a search found a room with another password", connection->player.userId);
                }
                const auto real = actual.find(room.name);
                if (real == actual.end() || room.playerCount != real->second.playerCount) {
                    Fault("a search found a room that is not so", connection->player.userId);
                }
            }
        }
    }

    /// Each member's table names him by the name the game server has for him now.
    void CheckTables(const Connection& connection) const {
        for (const auto& [actor, userId] : connection.picture.members) {
            const PropertyTable& table = connection.picture.tables.at(actor);
            if (PropertyOr<std::string>(table, USER_NAME_PROPERTY) != Now(userId).name) {
                Fault("a member's table shows a name that is not his", connection.player.userId);
            }
        }
    }

    /// A room's owner properties are the game server's for the owner, or there are none.
    void CheckOwner(const Connection& connection) const {
        const PropertyTable& properties = connection.picture.options.properties;
        const std::string* ownerId = FindProperty<std::string>(properties, OWNER_ID_PROPERTY);
        if (!ownerId) {
            if (properties.Contains(OWNER_ID_PROPERTY) || properties.Contains(OWNER_NAME_PROPERTY) ||
                properties.Contains(OWNER_NAME_STATE_PROPERTY) || properties.Contains(OWNER_DEVICE_PROPERTY)) {
                Fault("a room shows an owner whom the service does not know", connection.player.userId);
            }
            return;
        }
        const Identity owner = Now(*ownerId);
        if (PropertyOr<std::string>(properties, OWNER_NAME_PROPERTY) != owner.name ||
            PropertyOr<int>(properties, OWNER_NAME_STATE_PROPERTY, -1) != owner.nameState ||
            PropertyOr<std::string>(properties, OWNER_DEVICE_PROPERTY) != owner.device) {
            Fault("a room shows its owner otherwise than the game server has him", connection.player.userId);
        }
    }

    Identity Now(const std::string& userId) const {
        const auto found = decisions.find(userId);
        return IdentityOf(userId, found == decisions.end() ? 0 : found->second);
    }

    FuzzedDataProvider input;
    std::map<std::string, int> decisions;  // on each user's name, by user id
    TimePoint now;
    GuessAudit audit{now};
    Switchboard board{{MAX_PLAYERS, PLACES_PER_ADDRESS},
                      [](std::string_view text) { return text.find(BANNED_WORD) != text.npos; },
                      GuessLedger(GUESS_RULES, [this] { return now; })};
    std::array<std::unique_ptr<Connection>, CONNECTIONS> connections;
};

void TakeCrowd(ByteView input) {
    Crowd(input).Play();
}

/// One client who guesses again and again with no time passing, in the choices that `Crowd` reads from the input's end.
Bytes Sweep(std::initializer_list<Bytes> messages, int times) {
    Bytes choices{0, 0};  // the first connection opens
    for (int time = 0; time < times; ++time) {
        for (const auto& message : messages) {
            choices.insert(choices.end(), {0, 0, 1, 1});  // it takes the turn, in no time, and composes a message
            choices.insert(choices.end(), message.begin(), message.end());
        }
    }
    return Bytes(choices.rbegin(), choices.rend());
}

/// A client on a slow link browses the lobby while another opens rooms and leaves them, under one name and under names
/// that the service makes up, in the choices that `Crowd` reads from the input's end.
Bytes SlowBrowser() {
    const Bytes JOIN_FREE{0, 0}, CREATE_R1{1, 1, 2, 0, 0, 0}, CREATE_UNNAMED{1, 0, 2, 0, 0, 0}, LEAVE{4};
    const std::uint8_t slow = CONNECTIONS - 1;
    Bytes choices{slow, 0};  // the connection opens, in no time
    const auto take = [&](std::uint8_t slot, const Bytes& message) {
        choices.insert(choices.end(), {slot, 0, 1, 1, 1});  // in no time: it stays, keeps its name and composes
        choices.insert(choices.end(), message.begin(), message.end());
    };
    take(slow, JOIN_FREE);
    choices.insert(choices.end(), {0, 0});
    for (int time = 0; time < 6; ++time) {
        take(0, JOIN_FREE);
        take(0, time % 2 == 0 ? CREATE_R1 : CREATE_UNNAMED);
        take(0, LEAVE);
    }
    return Bytes(choices.rbegin(), choices.rend());
}

std::vector<Bytes> CrowdSeeds() {
    // The turns are read from the end of the input and the raw messages from its front.
    Bytes mixed(256);
    for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = static_cast<std::uint8_t>(i * 37 % 251);
    const Bytes JOIN_LOBBY{0, 1}, JOIN_R1{2, 0, 1, 0}, FIND{8, 0}, CREATE_R1{1, 1, 2, 0, 0, 0}, LEAVE{4};
    return {mixed,
            Bytes(64, 3),
            Bytes(64, 1),
            Sweep({JOIN_LOBBY, JOIN_R1, FIND, JOIN_R1}, 1),
            Sweep({JOIN_LOBBY, CREATE_R1, LEAVE}, 6),
            SlowBrowser()};
}

}  // namespace

std::vector<FuzzTarget> RealtimeTargets() {
    return {{"switchboard", TakeCrowd, CrowdSeeds}};
}

}  // namespace luminar
