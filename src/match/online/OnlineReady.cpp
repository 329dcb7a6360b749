#include "match/online/OnlineReady.h"

#include "match/online/LeaveDialogs.h"
#include "match/online/OnlineStart.h"
#include "match/screen/MatchScreen.h"
#include "matchview/bars/GameTopObject.h"
#include "modes/ready/GameReadyManager.h"
#include "modes/ready/GameReadyOnlineViewer.h"
#include "online/session/PhotonGameManager.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

using Viewer = GameReadyOnlineViewer;

}  // namespace

void OnlineReady::Say(Viewer::State state, std::string_view message) {
    screen.managerReady->online().ChangeState(state);
    screen.managerReady->online().SetViewMsg(message);
}

void OnlineReady::StartReady() {
    host.online().start.SendPlayerCustomProperties();
    match.canUpdateFlg = true;
    if (!OnlinePlay::IsBattlePlayer()) {
        Say(Viewer::State::SPECTOR, Viewer::LABEL_MSG_WAIT);
    } else if (pgm.isSetBattlePlayer()) {
        const bool justCame = std::exchange(match.onlineWaitNpcPlayState, WaitNpcPlay::NONE) == WaitNpcPlay::ENDED;
        Say(Viewer::State::PLAYER_READY, justCame ? Viewer::LABEL_MSG_PLAYER_ENTRY : Viewer::LABEL_MSG_PLAYER_READY);
        PlaySe(SeType::START_BELL);
    } else {
        Say(Viewer::State::PLAYER_READY_CPU, Viewer::LABEL_MSG_PLAYER_NPC_READY);
    }
}

void OnlineReady::OnClickReady() {
    match.SetInitOnlineData();
    host.online().leaveDialogs.CloseLeaveDialog();
    host.ChangeState(GameState::READY_OK);
}

void OnlineReady::StartReadyOk() {
    host.online().start.SendPlayerCustomProperties();
    if (!OnlinePlay::IsBattlePlayer()) return;
    Say(Viewer::State::PLAYER_READY_OK, Viewer::LABEL_MSG_PLAYER_READY_OK);
    if (!match.playerSelectFlg) return;

    match.onlineWaitNpcPlayState = WaitNpcPlay::PLAYING;
    match.onlineNpcPlayFlg = true;
    pgm.AddNpcPlayer();
    pgm.MyPlayerData()->ChangeState(GamePlayerData::State::PLAYER1, true);
    screen.objTop->SetUserId(Constants::NPC_USER_ID, match.gameMode);
    host.ChangeState(GameState::SET_DATA);
}

}  // namespace luminar
