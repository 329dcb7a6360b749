/*
 * Brings icons, player bars and the room's public properties into line with the photon game
 * manager's member list. Update compares that list with the icons on the screen: leavers go
 * through RemoveIcon, the rest through ShowMember, which makes missing icons and moves onlookers
 * to the proper bar. SeatPlayers fills the two bars separately, and RemoveIcon and ShowMember
 * depend on how they stand. A change of master leads back to Advertise when the new master is
 * alone.
 */
#include "match/online/RoomMembers.h"

#include "ads/AdManagerReversi.h"
#include "client/icons/GameUserIconObject.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "match/screen/MatchDialogs.h"
#include "match/screen/MatchScreen.h"
#include "matchview/bars/GameBottomObject.h"
#include "matchview/bars/GameTopObject.h"
#include "online/session/PhotonGameManager.h"

namespace luminar {

void RoomMembers::Start() {
    pgm.OnMasterClientSwitched = Bind(this, &RoomMembers::OnMasterClientSwitched);
}

void RoomMembers::OnMasterClientSwitched(const RoomMember& newMaster) {
    // Each device hears of the switch, but the new master alone acts on it. Alone in the room he
    // advertises it under his own data; with others present the properties stay, and the flag is
    // cleared in both cases.
    if (!newMaster.isLocal) return;
    if (pgm.GetGamePlayerDataList().size() == 1) InitOnlineRoomCustomProperties();
    match.playerSelectFlg = false;
}

void RoomMembers::Update() {
    // The loop runs over a copy, because RemoveIcon takes entries out of the map itself.
    for (const auto shown = screen.dicGameUserIcon; const auto& [userId, icon] : shown) {
        if (!pgm.GetGamePlayerFromUserId(userId)) RemoveIcon(userId);
    }
    std::vector<GamePlayer> participants = pgm.GetGamePlayerDataList();
    // Sorted by player id, so that onlookers are added in the same order whatever order the list
    // comes in.
    std::ranges::sort(participants, {}, &GamePlayerData::photonPlayerId);
    for (const GamePlayer& member : participants) ShowMember(*member);

    // The banner and the top bar's spectators want the same place.
    const bool hasRoom = !MatchScreen::flgSizeNoneViewAd() && screen.objTop->GetSpectorNum() == 0;
    AdManagerReversi& ads = AdManagerReversi::instance();
    if (ads.IsVisibleBunner() != hasRoom) ads.SetVisibleBunner(hasRoom);
}

void RoomMembers::RemoveIcon(const std::string& userId) {
    // Looked up before the entry is removed, since the search by id would find nothing afterwards.
    GameUserIconObject* icon = screen.GetUserIconObject(userId);
    screen.dicGameUserIcon.Remove(userId);
    if (screen.objBottom->userId() == userId) screen.objBottom->ClearInfo();
    if (screen.objTop->userId() == userId) screen.objTop->ClearInfo();
    // A spectator's icon slides out first.
    if (icon && !screen.objTop->RemoveSpector(*icon) && !screen.objBottom->RemoveSpector(*icon)) icon->node().Destroy();
}

void RoomMembers::ShowMember(const GamePlayerData& member) {
    GameUserIconObject* icon = screen.GetUserIconObject(member.userId);
    if (!icon) {
        // Without the user's info no icon can be made yet; the next Update tries again.
        if (!GlobalData::instance().GetUserInfo(member.userId)) return;
        icon = &screen.CreateUserIcon(member.userId, match.gameMode == GameMode::ONLINE_PASSWORD);
        icon->SetClickAction(Bind(&dialogs, &MatchDialogs::ShowRecordDialog));
    }
    if (!member.isSpectator() || pgm.IsSeated(member.userId)) return;

    // Between games nobody has a role yet, and the icons stay where they are.
    const GamePlayer me = pgm.MyPlayerData();
    // A playing user sees the onlookers at the top, a watching one at the bottom. The icon is
    // first taken off the other bar, as its place changes when this user's own role does.
    if (me && me->isPlayer()) {
        screen.objBottom->Spector2Player(*icon);
        screen.objTop->AddSpector(*icon);
    } else if (me && me->isSpectator()) {
        screen.objTop->Spector2Player(*icon);
        screen.objBottom->AddSpector(*icon);
    }
}

void RoomMembers::SeatPlayers() {
    const GamePlayer me = pgm.MyPlayerData();
    const bool plays = me && me->isPlayer();
    Seat(*screen.objBottom, plays ? me : pgm.GetBattlePlayer1());
    Seat(*screen.objTop, plays ? pgm.GetOpponentOf(me->userId) : pgm.GetBattlePlayer2());
}

void RoomMembers::Seat(PlayerBar& bar, const GamePlayer& player) {
    if (!player) return bar.SetUserId("", GameMode::ALL);
    bar.SetUserId(player->userId, static_cast<GameMode>(player->GetGameMode()));
    // The new player may have been watching from either bar, so both let go of his icon.
    if (GameUserIconObject* icon = screen.GetUserIconObject(player->userId)) {
        screen.objTop->Spector2Player(*icon);
        screen.objBottom->Spector2Player(*icon);
    }
}

void RoomMembers::InitOnlineRoomCustomProperties() {
    Advertise(UserData::instance().userInfoData, Constants::RANDAM_MUTCHI_MAX_PLAYER_NUM);
}

void RoomMembers::ChangeTargetUserRoomCustomProperties(const std::string& userId) {
    if (const auto user = GlobalData::instance().GetUserInfo(userId))
        Advertise(*user, Realtime().roomOptions().maxPlayers);
}

void RoomMembers::Advertise(const UserInfoData& user, int maxPlayers) {
    if (match.IsAmongFriends()) return;
    // Starts from the room's present properties, so that those not belonging to the user are
    // carried over.
    PropertyTable properties = Realtime().roomOptions().properties;
    RoomProperties::SetUserProperties(properties, user, match.gameMode);
    Realtime().ChangeRoom(RoomProperties::CreateRoomOption(properties, maxPlayers));
}

}  // namespace luminar
