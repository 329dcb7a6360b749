/*
 * Builds the dialog that invites somebody by LINE, Twitter or mail. The kind given to Init selects
 * both the text in the dialog and the pattern of the invitation. Each icon composes the invitation
 * at the moment of the tap and hands it to its service, so a password set after Init is still
 * included.
 */
#include "friends/InvitationDialog.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "core/util/Util.h"
#include "friends/data/FriendData.h"

namespace luminar {
namespace {

constexpr int DIALOG_WIDTH = 620;
constexpr int DIALOG_BASE_HEIGHT = 360;
constexpr LabelParam LABEL_MSG_PARAM{.pivot = Pivot::TOP, .pos = {0, 100, 0}, .width = 560, .height = 140};
constexpr Vec3 BUTTON_CLOSE_POS{256, 120, 0};
constexpr Vec3 BUTTON_LINE_POS{-150, -50, 0};
constexpr Vec3 BUTTON_TWITTER_POS{0, -50, 0};
constexpr Vec3 BUTTON_MAIL_POS{150, -50, 0};
constexpr Vec2 ICON_SIZE{100, 100};

constexpr char INVITE_TITLE_FORMAT[] = "リバーシで対戦しよう！";
/// These two are by `InvitationDialog::Type`.
constexpr std::array LABEL_MSG_TEXT_FORMAT{
    "あなたのID「{0}」を\n送信して、友達を招待します。",
    "フリー対戦で遊んでいる事を\n送信して、友達を誘いましょう。",
    "合言葉を送信して、\n友達を誘いましょう。",
};
/// The place of the install paragraph is marked by the format's last number.
constexpr std::array INVITE_BODY_FORMAT{
    "「リバーシ ルミナール」で遊ぼう！\nユーザー名は「{0}」です\nID「{1}」で検索してね。\n{2}",
    "「リバーシ ルミナール」で遊んでるよ。\nヒマしてるなら対戦しましょう！\n{0}\nID:「{1}」で友達検索してね！\n",
    "「リバーシ ルミナール」で遊ぼう！\n合言葉は「{0}」だよ\n部屋をつくって待ってるよ。\n{1}",
};
// The line breaks at both ends belong to the paragraph, so leaving it out leaves no gap of its
// own.
constexpr char INSTALL_FORMAT[] = "\n【リバーシ ルミナール】をインストールしてね\n⇒{0}\n";

std::string OwnCode() {
    return FriendData::ConvertViewCode(UserData::instance().userInfoData.friendCode);
}

std::string WithTitle(std::string_view body) {
    return fmt::format("{}\n{}", INVITE_TITLE_FORMAT, body);
}

}  // namespace

void InvitationDialog::Init(Type kind, Action onClose) {
    // Must be set before the message is chosen. The value is used directly as an index, so both
    // text arrays need one entry per type in the order of the enum: BATTLE_PASSWORD is 2 and takes
    // the third.
    type = kind;
    InitWindow(DIALOG_WIDTH, DIALOG_BASE_HEIGHT, LABEL_MSG_PARAM);
    SetMessage(Format(LABEL_MSG_TEXT_FORMAT[ToInt(type)], OwnCode()));
    AddService("line", BUTTON_LINE_POS, [](std::string_view body) { Util::OpenLine(WithTitle(body)); });
    AddService("twitter", BUTTON_TWITTER_POS, [](std::string_view body) { Util::OpenTwitter(WithTitle(body)); });
    // Mail takes the title as a separate argument; the other two services get it as the first line
    // of the text.
    AddService("mail", BUTTON_MAIL_POS, [](std::string_view body) { Util::MailTo("", INVITE_TITLE_FORMAT, body); });
    AddCloseButton(BUTTON_CLOSE_POS, std::move(onClose));
    SetDepth(0);
}

// `send` is a plain function pointer, so the lambdas passed in cannot capture anything. The text
// it receives is a temporary that lives only until the call returns. `key` also names the picture:
// "line" gives "icon_line".
void InvitationDialog::AddService(std::string_view key, Vec3 pos, void (*send)(std::string_view body)) {
    const auto onClick = [this, send] {
        GlobalData::instance().friendInvitationFlag = true;
        send(Body());
    };
    AddSprite(key, {.name = fmt::format("icon_{}", key), .pos = pos}).MakeTouchable(ICON_SIZE, Bind(this, onClick));
}

std::string InvitationDialog::Body() const {
    const std::string_view pattern = INVITE_BODY_FORMAT[ToInt(type)];
    // From a server on this machine there is no page to send: the invitation only tells of the game, and how to find
    // the player in it.
    const std::optional<std::string> page = Constants::DL_PAGE_URL();
    const std::string link = page ? Format(INSTALL_FORMAT, *page) : "";
    // The argument order follows each pattern: here the install paragraph is number 0 and the code
    // number 1, whereas the friend pattern takes name, code and paragraph.
    if (type == Type::BATTLE_FREE) return Format(pattern, link, OwnCode());
    if (type == Type::BATTLE_PASSWORD) return Format(pattern, password.empty() ? "******" : password, link);
    return Format(pattern, UserData::instance().userInfoData.GetUserName(GameMode::ALL), OwnCode(), link);
}

}  // namespace luminar
