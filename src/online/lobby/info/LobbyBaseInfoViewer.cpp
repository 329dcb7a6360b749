#include "online/lobby/info/LobbyBaseInfoViewer.h"

#include "base/Text.h"
#include "core/Constants.h"
#include "core/remote/ServerSwitchData.h"

namespace luminar {
namespace {

constexpr int VIEW_PLAYER_NUM_MAX = 999;
constexpr Vec3 FIELD_POS{0, -5, 0};
constexpr SpriteParam SP_DECO{.name = "BG_upper_deco", .pos = {0, 92, 0}};
constexpr SpriteParam SP_BG{
    .name = "lobby_message_field", .type = SpriteType::SLICED, .pos = FIELD_POS, .width = 600, .height = 150};
constexpr SpriteParam SP_BG_ADD{
    .atlas = "UIAdd", .name = "lobby_message_field_add", .type = SpriteType::SLICED, .pos = FIELD_POS, .scale = 4.f};
constexpr LabelParam LABEL_INFO_PARAM{.pos = FIELD_POS,
                                      .size = 32,
                                      .width = 560,
                                      .height = 105,
                                      .color = Constants::COLOR_MSG_FIELD_TEXT,
                                      .effect = LabelEffect::NONE};

}  // namespace

void LobbyBaseInfoViewer::InitPanel(std::string_view text) {
    spDeco = CommonNGUISprite::Create(this, SP_DECO);
    spBg = CommonNGUISprite::Create(this, SP_BG);
    spBgAdd = CommonNGUISprite::Create(this, SP_BG_ADD);
    labelInfo = CommonNGUILabel::Create(this, LABEL_INFO_PARAM);
    pattern = text;
    SetConnectPlayerNum(0);
    SetDepth(0);
}

void LobbyBaseInfoViewer::SetConnectPlayerNum(int num) {
    labelInfo->SetText(Format(pattern, std::min(num, VIEW_PLAYER_NUM_MAX)));
}

void LobbyOnlineFreeInfoViewer::Init() {
    InitPanel("フリーのネットワーク対戦です。\n部屋を選択するか作成してください。");
}

void LobbyOnlineRankingInfoViewer::Init() {
    InitPanel("全国のプレイヤーと対戦し獲得した\nポイントでランキングを競います。\n{0}人が接続中です");
}

void LobbyFriendInfoViewer::Init() {
    InitPanel("友達リストに登録したプレイヤーと\n部屋を作成（選択）して対戦します。\n{0}人が接続中です");
}

void LobbyPasswordInfoViewer::Init() {
    InitPanel(ServerSwitchData::instance().GetBool(ServerSwitchData::SwitchKey::CHAT)
                  ? "合言葉でマッチング対戦します。\n合言葉対戦ではチャット機能を\n使ってメッセージを送りあえます。"
                  : "合言葉でマッチング対戦します。\n決めた合言葉をお互い入力して\nマッチングしてください。");
}

}  // namespace luminar
