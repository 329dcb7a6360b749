/*
 * Keeps one record for each user id, and two seats that hold user ids, not records. Room events
 * come in through the `Note...` methods, which refresh a record's table and let `SeatByRole` turn
 * a claimed role into a seat. `ChooseBattlePlayers` instead fills the seats from the whole line
 * and returns the roles that changed. Since a seat is just an id, it can outlive its record, and
 * `GetBattlePlayer` then gives null.
 */
#include "online/session/ParticipantTable.h"

#include <algorithm>
#include <optional>

#include "base/Numbers.h"
#include "core/GlobalData.h"
#include "online/session/Realtime.h"

namespace luminar {
namespace {

using Key = GamePlayerData::Key;
using Role = GamePlayerData::State;

constexpr std::array SEAT_ROLES{Role::PLAYER1, Role::PLAYER2};

// Turns a playing role into an index for the seat arrays: PLAYER1 gives 0, and PLAYER2, the next
// enumerator, gives 1. Any other role has no seat.
std::optional<int> SeatOf(Role role) {
    if (!Holds(SEAT_ROLES, role)) return std::nullopt;
    return ToInt(role) - ToInt(Role::PLAYER1);
}

// A spectator counts as willing once his game screen is READY. That is read from the live table
// where there is one, as the screen's state changes without the record being told.
bool WantsToPlay(const GamePlayerData& player) {
    const auto screen = GamePlayerData::Read<GameState>(player.CustomProperties(), Key::GAME_STATE);
    return player.isWait() || (player.isSpectator() && screen == GameState::READY);
}

GamePlayer FirstOf(const std::vector<GamePlayer>& players) {
    return players.empty() ? nullptr : players.front();
}

}  // namespace

GamePlayer ParticipantTable::AddGamePlayer(int phtonId, std::shared_ptr<PropertyTable> customPlayerProperties) {
    std::string userId = Constants::NONE_SET_USER_ID;
    GamePlayerData::GetCustomProperties(*customPlayerProperties, Key::PLAYER_ID, userId);
    // Read before the table is moved away below.
    const Role role = GamePlayerData::Read<Role>(*customPlayerProperties, Key::PLAYER_STATE);

    dicGamePlayerData.Add(userId, std::make_shared<GamePlayerData>());
    const GamePlayer player = dicGamePlayerData.At(userId);
    // For a user who is back, the old record still tells the role he had, and `SetData` is about
    // to overwrite it. A record made just now has an empty table, reads as NONE and leaves no
    // entry.
    if (player->isPlayer()) dicReturnRoomPlayer.Set(userId, player->state());
    player->SetData(phtonId, userId, role, std::move(customPlayerProperties));

    // The computer's record must not become the device's own, even if its actor number equals the
    // local member's.
    if (isMyGamePlayerData(player) && userId != Constants::NPC_USER_ID) myPlayerDataUserId = userId;
    profiles.Add(userId);
    return player;
}

GamePlayer ParticipantTable::AddNpcPlayer() {
    return AddStandIn(1, Constants::NPC_USER_ID, Constants::NPC_PHOTON_ID, Constants::NPC_DEFAULT_NAME, Role::PLAYER2,
                      GameState::CHECK_STATE, GlobalData::instance().gameMode);
}

void ParticipantTable::SeatAgainstNpc() {
    // Without a record for the device's user, the computer is seated alone.
    if (const GamePlayer me = MyPlayerData()) {
        me->ChangeState(Role::PLAYER1, true);
        battlePlayerUserIds[0] = me->userId;
    }
    AddNpcPlayer();
}

// The id comes by value, because a caller may pass the text held in the record or in a seat, and
// both are overwritten or destroyed here. Membership is tested first, so a refused call changes
// nothing.
bool ParticipantTable::RemoveGamePlayer(std::string userId) {
    if (GamePlayerData::GetPhotonPlayerFromUserId(userId) || !dicGamePlayerData.Remove(userId)) return false;
    std::ranges::replace(battlePlayerUserIds, userId, std::string(Constants::NONE_SET_USER_ID));
    if (userId == myPlayerDataUserId) myPlayerDataUserId.clear();
    return true;
}

void ParticipantTable::SetGamePlayerData1(const std::string& userId, int photonPlayerId, const std::string& userName,
                                          Role playerState, GameState gameState, GameMode gameMode) {
    AddStandIn(0, userId, photonPlayerId, userName, playerState, gameState, gameMode);
}

void ParticipantTable::SetGamePlayerData2(const std::string& userId, int photonPlayerId, const std::string& userName,
                                          Role playerState, GameState gameState, GameMode gameMode) {
    AddStandIn(1, userId, photonPlayerId, userName, playerState, gameState, gameMode);
}

bool ParticipantTable::isMyGamePlayerData(const GamePlayer& gamePlayerData) const {
    return gamePlayerData && gamePlayerData->photonPlayerId == Realtime().localMember().actorNumber;
}

GamePlayer ParticipantTable::GetGamePlayerFromPhotonPlayerId(int photonPlayerId) const {
    return FirstOf(Select([&](const GamePlayerData& player) { return player.photonPlayerId == photonPlayerId; }));
}

GamePlayer ParticipantTable::GetTargetStatePlayer(Role targetState) const {
    return FirstOf(Select([&](const GamePlayerData& player) { return player.state() == targetState; }));
}

std::vector<GamePlayer> ParticipantTable::GetGamePlayerDataList() const {
    return Select([](const GamePlayerData&) { return true; });
}

int ParticipantTable::GetGamePlayerNum(bool allFlg) const {
    // Roles compare by their order in the enumeration, so NONE and IN_ROOM fall out. With members
    // in WAIT, PLAYER1 and NONE the count is 3 with the flag and 2 without.
    return Count(Select(
        [&](const GamePlayerData& player) { return !player.leaveFlg && (allFlg || player.state() > Role::IN_ROOM); }));
}

const RoomMember* ParticipantTable::GetPhotonPlayer(int photonPlayerId) {
    return Realtime().FindMember(photonPlayerId);
}

// Looks at the ids alone, so it can be true where `HasBattlePlayers` is false because a record is
// gone.
bool ParticipantTable::isSetBattlePlayer() const {
    return !Holds(battlePlayerUserIds, Constants::NONE_SET_USER_ID);
}

bool ParticipantTable::IsSeated(const std::string& userId) const {
    return Holds(battlePlayerUserIds, userId) && dicGamePlayerData.Contains(userId);
}

GamePlayer ParticipantTable::GetOpponentOf(const std::string& userId) const {
    if (!IsSeated(userId)) return nullptr;
    // The result is still null when the other seat is free or its holder has no record.
    return GetBattlePlayer(battlePlayerUserIds[0] == userId ? 1 : 0);
}

void ParticipantTable::ClearBattlePlayerUserId() {
    battlePlayerUserIds.fill(Constants::NONE_SET_USER_ID);
}

void ParticipantTable::KickOtherDontNextPlayState() const {
    for (const GamePlayer& player : StillInLastGame()) {
        // Someone who has left keeps his record and perhaps a playing role, but has no connection
        // to close.
        if (GetPhotonPlayer(player->photonPlayerId)) Realtime().CloseConnection(player->photonPlayerId);
    }
}

void ParticipantTable::ResetParticipants() {
    dicReturnRoomPlayer.Clear();
    myPlayerDataUserId.clear();
    winnerUserId.clear();
    ClearBattlePlayerUserId();
    // Comes last, because it sets the own user id and the seats anew from the members' roles.
    // Clearing either afterwards would undo that.
    AddAllMembers();
}

void ParticipantTable::NoteEntry(const RoomMember& member) {
    if (member.isLocal) {
        // Grants from an earlier room must go before the members are added, since `SeatByRole`
        // goes by them when two claim one seat.
        grantedSeats = {};
        return AddAllMembers();
    }
    // A newcomer has no seat until the master gives him one, whatever he says of himself.
    if (SeatOf(GamePlayerData::GetPlayerState(&member))) {
        // Written into the member's own table before the record is made, because `AddGamePlayer`
        // takes the role from there. The role of an earlier stay is still noted, as that comes
        // from the old record.
        GamePlayerData::SetCustomProperties(*member.properties, Key::PLAYER_STATE, Role::NONE);
    }
    AddGamePlayer(member.actorNumber, member.properties);
}

void ParticipantTable::NoteChange(const RoomMember& member) {
    const GamePlayer player = GetGamePlayerFromUserId(GamePlayerData::GetPlayerUserId(&member));
    if (!player) return;
    // The new table must be in place first, for `SeatByRole` reads the claimed role from it.
    player->SetPlayerCustomProperties(member.properties);
    SeatByRole(*player);
    // Asked after the seating, which may have turned the claim into SPECTATOR. The remembered role
    // is dropped once he really plays again.
    if (player->isPlayer()) dicReturnRoomPlayer.Remove(player->userId);
}

void ParticipantTable::NoteExit(const RoomMember& member) {
    const GamePlayer player = GetGamePlayerFromUserId(GamePlayerData::GetPlayerUserId(&member));
    if (!player) return;
    player->leaveFlg = true;
    // He came back, was given no role yet, and leaves again. The remembered role returns to his
    // record, so that it still shows him as a player: a PLAYER2 who re-entered as NONE is PLAYER2
    // once more.
    if (player->state() == Role::NONE && dicReturnRoomPlayer.Contains(player->userId)) {
        player->ChangeState(dicReturnRoomPlayer.At(player->userId), true);
        dicReturnRoomPlayer.Remove(player->userId);
    }
}

void ParticipantTable::NoteGrant(const RoomMember& member, Role role) {
    // A role without a seat leaves the earlier grants as they are.
    if (const auto seat = SeatOf(role)) grantedSeats[*seat] = member.userId;
}

// Lines everybody up by actor number with the last winner in front, keeps present players, then
// fills free seats with the willing. Say 1 is a spectator at READY, 2 and 3 wait, and 3 has won.
// The line is 3, 1, 2, so 3 becomes PLAYER1, 1 becomes PLAYER2 and 2 becomes SPECTATOR, and all
// three changes are returned.
std::vector<ParticipantTable::RoleChange> ParticipantTable::ChooseBattlePlayers() {
    std::vector<GamePlayer> line = GetGamePlayerDataList();
    std::ranges::sort(line, {}, &GamePlayerData::photonPlayerId);
    if (const GamePlayer winner = GetGamePlayerFromUserId(winnerUserId)) {
        // While the winner is not waiting, nothing is decided: seats, roles and his claim stay,
        // and a later call can try again.
        if (!winner->isWait()) return {};
        std::erase(line, winner);
        line.insert(line.begin(), winner);
        winnerUserId.clear();
    }

    std::vector<GamePlayer> seated;
    const auto hasFreeSeat = [&] { return seated.size() < SEAT_ROLES.size(); };
    // Players go before anybody who waits, so a running pair is not broken up by a lower actor
    // number. Those who have left are not skipped here, which keeps their seats.
    for (const GamePlayer& player : line) {
        if (player->isPlayer() && hasFreeSeat()) seated.push_back(player);
    }

    std::vector<RoleChange> changes;
    const auto assign = [&](GamePlayerData& player, Role role) {
        player.ChangeState(role, false);
        changes.emplace_back(player.photonPlayerId, role);
    };
    for (const GamePlayer& player : line) {
        // Nobody is seated twice, because a playing role fails this test.
        if (WantsToPlay(*player)) hasFreeSeat() ? seated.push_back(player) : assign(*player, Role::SPECTATOR);
    }

    ClearBattlePlayerUserId();
    for (int seat = 0; seat < Count(seated); ++seat) {
        // Seats fill from the front, so a PLAYER2 left alone moves up to PLAYER1. Someone who
        // already has the right role causes no change to be sent.
        if (seated[seat]->state() != SEAT_ROLES[seat]) assign(*seated[seat], SEAT_ROLES[seat]);
        battlePlayerUserIds[seat] = seated[seat]->userId;
    }
    return changes;
}

GamePlayer ParticipantTable::GetBattlePlayer(int seat) const {
    const std::string& userId = battlePlayerUserIds[seat];
    return userId == Constants::NONE_SET_USER_ID ? nullptr : GetGamePlayerFromUserId(userId);
}

GamePlayer ParticipantTable::AddStandIn(int seat, const std::string& userId, int actorNumber,
                                        const std::string& userName, Role role, GameState gameState,
                                        GameMode gameMode) {
    // The table must be complete before `AddGamePlayer`, which takes the id and the role from it.
    // That method does not seat anybody, hence the seat is written here.
    const auto table = std::make_shared<PropertyTable>();
    GamePlayerData::SetCustomProperties(*table, Key::PLAYER_ID, userId);
    GamePlayerData::SetCustomProperties(*table, Key::PLAYER_NAME, userName);
    GamePlayerData::SetCustomProperties(*table, Key::PLAYER_STATE, role);
    GamePlayerData::SetCustomProperties(*table, Key::GAME_STATE, gameState);
    GamePlayerData::SetCustomProperties(*table, Key::GAME_MODE, gameMode);
    battlePlayerUserIds[seat] = userId;
    return AddGamePlayer(actorNumber, table);
}

void ParticipantTable::AddAllMembers() {
    dicGamePlayerData.Clear();
    for (const RoomMember& member : Realtime().members()) {
        SeatByRole(*AddGamePlayer(member.actorNumber, member.properties));
    }
}

// Gives a claimed seat to the player, or makes him a spectator on this device alone. If A holds
// PLAYER1 and B publishes PLAYER1 too, B becomes SPECTATOR, unless the seat was last granted to B
// or B is the master.
void ParticipantTable::SeatByRole(GamePlayerData& player) {
    const auto seat = SeatOf(player.state());
    // Losing a playing role does not free the seat here. Its id stays until somebody else takes
    // the seat.
    if (!seat) return;

    // Members publish their own roles, so a seat that somebody holds changes hands only on the master's word.
    const GamePlayer holder = GetBattlePlayer(*seat);
    // A holder counts while his own role still fits the seat. One who has no record or has changed
    // role does not stand in the way.
    const bool taken = holder && holder.get() != &player && holder->state() == player.state();
    const RoomMember* master = Realtime().master();
    const bool entitled =
        grantedSeats[*seat] == player.userId || (master && master->actorNumber == player.photonPlayerId);
    if (taken && !entitled) return player.ChangeState(Role::SPECTATOR, false);
    // Frees the seat he had before, so that a change from PLAYER2 to PLAYER1 does not leave him in
    // both.
    std::ranges::replace(battlePlayerUserIds, player.userId, std::string(Constants::NONE_SET_USER_ID));
    battlePlayerUserIds[*seat] = player.userId;
}

std::vector<GamePlayer> ParticipantTable::Select(const std::function<bool(const GamePlayerData&)>& test) const {
    std::vector<GamePlayer> found;
    for (const auto& [userId, player] : dicGamePlayerData) {
        if (test(*player)) found.push_back(player);
    }
    return found;
}

std::vector<GamePlayer> ParticipantTable::StillInLastGame() const {
    return Select([&](const GamePlayerData& player) {
        // Someone who waits, or whose role is NONE or IN_ROOM, has moved on. The device's own user
        // is never counted, but a player who left with his role is, until his record goes.
        return player.userId != myPlayerDataUserId && (player.isPlayer() || player.isSpectator());
    });
}

}  // namespace luminar
