#pragma once

#include "match/online/OnlinePlay.h"

namespace luminar {

class PlayerBar;
class UserInfoData;
struct RoomMember;

/// Keeps the members' icons in step with the room, and says in the lobby who is in it.
class RoomMembers final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;

    void Update();
    /// Puts the battle players on the bars: at the bottom the device's user or, when he only watches, the first.
    void SeatPlayers();

    /// These two are the master's, and do nothing among friends. The first also opens the room to random matching.
    void InitOnlineRoomCustomProperties();
    void ChangeTargetUserRoomCustomProperties(const std::string& userId);

private:
    void Start() override;
    void OnMasterClientSwitched(const RoomMember& newMaster);

    void Seat(PlayerBar& bar, const GamePlayer& player);
    void RemoveIcon(const std::string& userId);
    void ShowMember(const GamePlayerData& member);
    void Advertise(const UserInfoData& user, int maxPlayers);
};

}  // namespace luminar
