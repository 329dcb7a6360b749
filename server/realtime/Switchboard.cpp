#include "server/realtime/Switchboard.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "server/http/Network.h"
#include "server/text/ShownText.h"

namespace luminar::server {
namespace {

constexpr std::size_t MAX_LOBBY_NAME_BYTES = 64;
/// How many messages of a player may wait, a guess of his and what he sent after it, and how many bytes they may
/// come to: more than a game sends, and little enough that thousands of connections kept waiting cost the service
/// little.
constexpr std::size_t MAX_WAITING_MESSAGES = 8;
constexpr std::size_t MAX_WAITING_BYTES = 16 * 1024;

template <class Request>
bool MayAskForRoom(const Player& player, const Request& request) {
    return player.IsBrowsing() && Room::IsAcceptable(request.memberProperties);
}

bool IsMaster(const Player& player) {
    return player.room && player.room->IsMaster(player);
}

/// Why a connection that is sent away with the cause was closed, for the log.
std::string_view ReasonFor(DisconnectCause cause) {
    switch (cause) {
    case DisconnectCause::NOT_AUTHORISED: return "its user's token is no longer valid";
    case DisconnectCause::SERVICE_FULL: return "the service or its address holds all its places";
    case DisconnectCause::REPLACED: return "its user connected again";
    case DisconnectCause::CLOSED_BY_MASTER: return "its room's master sent it away";
    case DisconnectCause::PROTOCOL_VIOLATED: return "it sent a message that was malformed, out of turn or one too many";
    default: return "the service sent it away";
    }
}

}  // namespace

void Switchboard::Admit(Player& player) {
    if (const auto older = players.find(player.userId); older != players.end()) {
        Dismiss(*older->second, DisconnectCause::REPLACED);
    }
    const std::string network = NetworkOf(player.address);
    const auto taken = placesTaken.find(network);
    if (players.size() >= places.all || (taken != placesTaken.end() && taken->second >= places.perAddress)) {
        return Dismiss(player, DisconnectCause::SERVICE_FULL);
    }
    players[player.userId] = &player;
    ++placesTaken[network];
    player.Send(wire::Welcome{});
    if (roomsOwned.contains(player.userId)) {
        if (followOwner) followOwner(player.userId, false);
        // The rooms that he owns show him as he is now, which may be news since he was followed last.
        for (auto& [name, lobby] : lobbies) lobby.Restamp(player);
    }
}

void Switchboard::Handle(Player& player, wire::ClientMessage message) {
    // A guess waits while its sender's address or account owes for too many, and whatever he sends next waits behind
    // it: the answer comes later, and nothing else is different.
    if (waiting.contains(&player) || (GuessLedger::IsGuess(message) && !guesses.MayGuess(player))) {
        return Wait(player, std::move(message));
    }
    Answer(player, std::move(message));
}

void Switchboard::AnswerWaiting() {
    for (Player* player : std::vector(waitingOrder.begin(), waitingOrder.end())) {
        // Each answer may dismiss this player, or another who waits.
        for (auto entry = waiting.find(player); entry != waiting.end(); entry = waiting.find(player)) {
            Queue& queue = entry->second;
            if (queue.messages.front().guess && !guesses.MayGuess(*player)) break;
            auto message = wire::DecodeClientMessage(queue.messages.front().bytes);
            queue.bytes -= queue.messages.front().bytes.size();
            queue.messages.pop_front();
            if (queue.messages.empty()) StopWaiting(*player);
            if (message) {
                Answer(*player, std::move(*message));
            } else {  // it read once, so it never comes to this
                Dismiss(*player, DisconnectCause::PROTOCOL_VIOLATED);
            }
        }
    }
}

void Switchboard::Wait(Player& player, wire::ClientMessage message) {
    Queue& queue = waiting[&player];
    if (queue.messages.empty()) waitingOrder.push_back(&player);
    std::string bytes = wire::Encode(message);
    if (queue.messages.size() == MAX_WAITING_MESSAGES || queue.bytes + bytes.size() > MAX_WAITING_BYTES) {
        return Dismiss(player, DisconnectCause::PROTOCOL_VIOLATED);
    }
    queue.bytes += bytes.size();
    queue.messages.push_back({std::move(bytes), GuessLedger::IsGuess(message)});
}

void Switchboard::StopWaiting(Player& player) {
    if (waiting.erase(&player)) waitingOrder.remove(&player);
}

void Switchboard::Answer(Player& player, wire::ClientMessage message) {
    if (std::visit([&](auto& request) { return On(player, std::move(request)); }, message)) {
        player.Send(wire::Handled{});
    } else {
        Dismiss(player, DisconnectCause::PROTOCOL_VIOLATED);
    }
}

void Switchboard::Dismiss(Player& player, DisconnectCause cause) {
    Remove(player);
    player.Send(wire::Farewell{cause});
    player.socket->Close(ReasonFor(cause));
}

void Switchboard::Remove(Player& player) {
    StopWaiting(player);
    const auto entry = players.find(player.userId);
    if (entry == players.end() || entry->second != &player) return;
    players.erase(entry);
    if (const auto taken = placesTaken.find(NetworkOf(player.address)); --taken->second == 0) placesTaken.erase(taken);
    LeaveLobby(player);
    if (roomsOwned.contains(player.userId) && followOwner) followOwner(player.userId, true);
}

void Switchboard::Rename(Player& player, Identity identity) {
    const auto entry = players.find(player.userId);
    if (entry == players.end() || entry->second != &player) return;
    player.identity = std::move(identity);
    for (auto& [name, lobby] : lobbies) lobby.Restamp(player);
}

void Switchboard::RenameOwner(const std::string& userId, const Identity& identity) {
    if (players.contains(userId)) return;
    for (auto& [name, lobby] : lobbies) lobby.RestampOwner(userId, identity);
}

void Switchboard::DeliverLobbyNews() {
    for (auto& [name, lobby] : lobbies) lobby.DeliverNews(Count(players));
}

bool Switchboard::On(Player& player, wire::JoinLobby request) {
    if (player.lobby || request.name.size() > MAX_LOBBY_NAME_BYTES) return false;
    lobbies.try_emplace(request.name, request.name).first->second.Add(player, Count(players));
    return true;
}

bool Switchboard::On(Player& player, wire::CreateRoom request) {
    if (!MayAskForRoom(player, request)) return false;
    const bool guess = GuessLedger::IsGuess(request);
    // A name that was free is a guess that found nothing.
    if (player.lobby->Create(player, std::move(request)) && guess) guesses.Charge(player);
    if (player.room) CountOwner(player.room->OwnerId(), 1);
    return true;
}

bool Switchboard::On(Player& player, wire::JoinRoom request) {
    if (!MayAskForRoom(player, request)) return false;
    if (!player.lobby->Join(player, std::move(request))) guesses.Charge(player);
    return true;
}

bool Switchboard::On(Player& player, wire::JoinRandomRoom request) {
    if (!MayAskForRoom(player, request)) return false;
    const bool guess = GuessLedger::IsGuess(request);
    if (!player.lobby->JoinRandom(player, std::move(request)) && guess) guesses.Charge(player);
    return true;
}

bool Switchboard::On(Player& player, wire::LeaveRoom) {
    if (!player.room) return false;
    LeaveLobby(player);
    player.Send(wire::RoomLeft{});
    return true;
}

bool Switchboard::On(Player& player, wire::PublishMember request) {
    // Outside a room it has crossed the refusal of a join, which is nobody's fault.
    return !player.room || player.room->Publish(player, std::move(request.properties));
}

bool Switchboard::On(Player& player, wire::ChangeRoom request) {
    if (!IsMaster(player) || !Room::IsAcceptable(request.options)) return false;
    const std::optional<std::string> owner = player.room->OwnerId();
    if (!player.room->Change(player, std::move(request.options))) return false;
    if (player.room->OwnerId() != owner) {
        CountOwner(owner, -1);
        CountOwner(player.room->OwnerId(), 1);
    }
    player.lobby->Announce(*player.room);
    return true;
}

bool Switchboard::On(Player& player, wire::Call request) {
    if (!player.room) return false;
    // A refused line goes to nobody, its sender included, and costs him nothing more: the game knows the words too,
    // and an honest player never meets this.
    if (request.name == wire::CHAT_CALL && !MaySay(request.arguments)) return true;
    player.room->Relay(player, std::move(request));
    return true;
}

bool Switchboard::On(Player& player, wire::CloseMember request) {
    if (!IsMaster(player)) return false;
    if (Player* member = player.room->FindPlayer(request.actor)) Dismiss(*member, DisconnectCause::CLOSED_BY_MASTER);
    return true;
}

bool Switchboard::On(Player& player, wire::FindRooms request) {
    if (!player.IsBrowsing() || !Room::IsAcceptable(request.expected)) return false;
    if (!player.lobby->Search(player, request.expected)) guesses.Charge(player);
    return true;
}

bool Switchboard::MaySay(const RemoteArguments& line) const {
    return std::ranges::none_of(line, [&](const RealtimeValue& argument) {
        const auto* text = std::get_if<std::string>(&argument);
        return text && ((hasBannedWord && hasBannedWord(*text)) || !IsShownText(*text));
    });
}

void Switchboard::LeaveLobby(Player& player) {
    Lobby* lobby = player.lobby;
    if (!lobby) return;
    CountOwner(lobby->Remove(player), -1);
    if (lobby->IsDeserted()) lobbies.erase(lobbies.find(lobby->name()));
}

void Switchboard::CountOwner(const std::optional<std::string>& userId, int rooms) {
    if (!userId) return;
    const int before = roomsOwned[*userId];
    const int after = before + rooms;
    if (after == 0) {
        roomsOwned.erase(*userId);
    } else {
        roomsOwned[*userId] = after;
    }
    // He is followed while he is gone and some room names him.
    if ((before == 0) != (after == 0) && !players.contains(*userId) && followOwner) followOwner(*userId, after > 0);
}

}  // namespace luminar::server
