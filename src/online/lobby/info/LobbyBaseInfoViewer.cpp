/*
 * Gives each kind of lobby its text and keeps it as a pattern, so that a new number of players can
 * be filled in at any time.
 */
#include "online/lobby/info/LobbyBaseInfoViewer.h"

#include "base/Text.h"
#include "core/remote/ServerSwitchData.h"

namespace luminar {
namespace {

constexpr int VIEW_PLAYER_NUM_MAX = 999;

}  // namespace

void LobbyBaseInfoViewer::InitText(std::string_view text) {
    InitPanel(text);
    pattern = text;
    // Replaces the raw "{0}" that InitPanel was given, until a real number comes.
    SetConnectPlayerNum(0);
}

void LobbyBaseInfoViewer::SetConnectPlayerNum(int num) {
    // Higher numbers are cut off, so 1500 shows as 999.
    labelInfo->SetText(Format(pattern, std::min(num, VIEW_PLAYER_NUM_MAX)));
}

void LobbyOnlineFreeInfoViewer::Init() {
    InitText("フリーのネットワーク対戦です。\n部屋を選択するか作成してください。");
}

void LobbyOnlineRankingInfoViewer::Init() {
    InitText("全国のプレイヤーと対戦し獲得した\nポイントでランキングを競います。\n{0}人が接続中です");
}

void LobbyFriendInfoViewer::Init() {
    InitText("友達リストに登録したプレイヤーと\n部屋を作成（選択）して対戦します。\n{0}人が接続中です");
}

void LobbyPasswordInfoViewer::Init() {
    InitText(ServerSwitchData::instance().GetBool(ServerSwitchData::SwitchKey::CHAT)
                 ? "合言葉でマッチング対戦します。\n合言葉対戦ではチャット機能を\n使ってメッセージを送りあえます。"
                 : "合言葉でマッチング対戦します。\n決めた合言葉をお互い入力して\nマッチングしてください。");
}

}  // namespace luminar
