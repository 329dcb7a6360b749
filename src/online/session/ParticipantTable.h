#pragma once

#include <array>
#include <functional>

#include "match/data/GameState.h"
#include "online/session/GamePlayerData.h"
#include "online/session/ProfileFetcher.h"

namespace luminar {

/// Who takes part in the room, and which two of them play. A member who leaves keeps his record, marked `leaveFlg`,
/// until the game screen removes it: his seat may be kept for him. Look-ups give null for nobody.
class ParticipantTable {
public:
    using Role = GamePlayerData::State;

    /// Makes a record of the user whom the table names, or gives his old record that actor number and table.
    GamePlayer AddGamePlayer(int phtonId, std::shared_ptr<PropertyTable> customPlayerProperties);
    /// Seats the computer as battle player 2.
    GamePlayer AddNpcPlayer();
    /// Seats the device's user as battle player 1 and the computer opposite.
    void SeatAgainstNpc();
    /// False when there is no such record, or the user is still a member of the room.
    bool RemoveGamePlayer(std::string userId);

    /// These seat a battle player who is known only from a game's progress data.
    void SetGamePlayerData1(const std::string& userId, int photonPlayerId, const std::string& userName,
                            Role playerState, GameState gameState, GameMode gameMode);
    void SetGamePlayerData2(const std::string& userId, int photonPlayerId, const std::string& userName,
                            Role playerState, GameState gameState, GameMode gameMode);

    GamePlayer MyPlayerData() const { return GetGamePlayerFromUserId(myPlayerDataUserId); }
    bool isMyGamePlayerData(const GamePlayer& gamePlayerData) const;
    GamePlayer GetGamePlayerFromUserId(const std::string& userId) const { return dicGamePlayerData.ValueOr(userId); }
    GamePlayer GetGamePlayerFromPhotonPlayerId(int photonPlayerId) const;
    GamePlayer GetTargetStatePlayer(Role targetState) const;
    std::vector<GamePlayer> GetGamePlayerDataList() const;
    /// Of those who have not left: all, or only those whom the master has registered.
    int GetGamePlayerNum(bool allFlg) const;
    static const RoomMember* GetPhotonPlayer(int photonPlayerId);

    GamePlayer GetBattlePlayer1() const { return GetBattlePlayer(0); }
    GamePlayer GetBattlePlayer2() const { return GetBattlePlayer(1); }
    bool isSetBattlePlayer() const;
    /// Both have a record.
    bool HasBattlePlayers() const { return GetBattlePlayer1() && GetBattlePlayer2(); }
    /// Also while he is away, and whatever role he says that he has.
    bool IsSeated(const std::string& userId) const;
    /// Null for a user who is not seated.
    GamePlayer GetOpponentOf(const std::string& userId) const;
    void ClearBattlePlayerUserId();
    void SetWinplayer(std::string userId) { winnerUserId = std::move(userId); }

    /// Whether everyone else has put the last game behind him.
    bool CheckOtherAllNextPlayState() const { return StillInLastGame().empty(); }
    /// The master closes the connections of those who have not.
    void KickOtherDontNextPlayState() const;

    /// The role that a battle player held before he entered the room again.
    OrderedMap<std::string, Role> dicReturnRoomPlayer;
    /// The last game's winner, who has first claim to a seat in the next.
    std::string winnerUserId;

protected:
    using RoleChange = std::pair<int, Role>;  // for an actor number

    /// Forgets everything, and starts again from the room's members.
    void ResetParticipants();
    void NoteEntry(const RoomMember& member);
    void NoteChange(const RoomMember& member);
    void NoteExit(const RoomMember& member);
    /// The master has given the member this role.
    void NoteGrant(const RoomMember& member, Role role);

    /// Fills the seats and makes spectators of the rest, on this device. Returns what the members must be told.
    std::vector<RoleChange> ChooseBattlePlayers();

    ProfileFetcher profiles;

private:
    using Seats = std::array<std::string, Constants::PLAYER_NUM>;

    GamePlayer GetBattlePlayer(int seat) const;
    GamePlayer AddStandIn(int seat, const std::string& userId, int actorNumber, const std::string& userName, Role role,
                          GameState gameState, GameMode gameMode);
    void AddAllMembers();
    void SeatByRole(GamePlayerData& player);
    std::vector<GamePlayer> Select(const std::function<bool(const GamePlayerData&)>& test) const;
    std::vector<GamePlayer> StillInLastGame() const;

    OrderedMap<std::string, GamePlayer> dicGamePlayerData;
    std::string myPlayerDataUserId;
    Seats battlePlayerUserIds{Constants::NONE_SET_USER_ID, Constants::NONE_SET_USER_ID};
    Seats grantedSeats;  // to whom the master last gave each seat
};

}  // namespace luminar
