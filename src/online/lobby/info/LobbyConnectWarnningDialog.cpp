#include "online/lobby/info/LobbyConnectWarnningDialog.h"

#include "core/user/UserData.h"
#include "platform/Clock.h"

namespace luminar {
namespace {

// No wider than the screen, so that the frame shows whole.
constexpr int DIALOG_WIDTH = 620;
constexpr int DIALOG_HEIGHT = 580;
constexpr Vec3 BUTTON_CONFIRM_POS{0, -180, 0};
/// The lobby goes on a little after the notice has come or gone.
constexpr float SETTLE_TIME = 0.1f;
constexpr LabelParam LABEL_TITLE_PARAM{.text = "オンライン対戦のご注意",
                                       .pivot = Pivot::TOP,
                                       .pos = {0, 200, 0},
                                       .width = 580,
                                       .height = 35,
                                       .color = {1.f, 0.922f, 0.016f},
                                       .effect = LabelEffect::OUTLINE,
                                       // Dark enough for the yellow to stand out on the parchment.
                                       .effectColor = {0.36f, 0.09f, 0.02f}};
constexpr LabelParam LABEL_MESSAGE_PARAM{
    .text =
        "通信環境の良い所で対戦して下さい。\n通信状態によっては正常に\n対戦出来ない場合がございます。\n\n"
        "通信エラーが多発する場合、\nアプリの再起動をお試し下さい。",
    .pivot = Pivot::TOP,
    .pos = {0, 120, 0},
    .width = 580,
    .height = 250};

}  // namespace

bool LobbyConnectWarnningDialog::IsDue() {
    return UserData::instance().GetParam(UserData::SaveType::LOBBY_WARNNING_VIEW_DATE) < Clock::Now().Date();
}

void LobbyConnectWarnningDialog::Init(Action onFinish) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    settleTime = SETTLE_TIME;
    dialog->AddLabel("title", LABEL_TITLE_PARAM);
    dialog->AddLabel("message", LABEL_MESSAGE_PARAM);
    dialog->AddButton("confirm", TextIndex::CHECK, BUTTON_CONFIRM_POS, std::move(onFinish));
    SetDepth(0);
}

Routine LobbyConnectWarnningDialog::Show(float time) {
    UserData::instance().SetParam(UserData::SaveType::LOBBY_WARNNING_VIEW_DATE, Clock::Now().Date());
    UserData::instance().Save();
    co_await DialogOwnerBase::Show(time);
}

}  // namespace luminar
