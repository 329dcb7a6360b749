/*
 * Looks up the help texts and composes the mail to support. Both help getters go through FindHelp,
 * which also picks the variant that suits the server's switches. The mail addresses are read from
 * the environment at each call, with built-in ones to fall back on. The mail's body is put
 * together from the profile, the server's constants and the device as they stand at the moment of
 * the call.
 */
#include <cstdlib>

#include "base/Digest.h"
#include "base/Text.h"
#include "core/Constants.h"
#include "core/GlobalData.h"
#include "core/device/NativeUtilLib.h"
#include "core/remote/ServerSwitchData.h"
#include "core/user/UserData.h"
#include "platform/device/Device.h"

namespace luminar::Constants {

namespace {

// Both pointers lead to string literals, which last for the run, so a Help can be returned by
// value without copying any text.
struct Help {
    HelpIndex index;
    const char* title;
    const char* info;
};

// clang-format off
constexpr Help HELPS[] = {
    {HelpIndex::RULE_TIME_LIMIT, "制限時間",
     "対戦中の1手の制限時間を設定で\nきます。\n\n"
     "リバーシに慣れていない方は初期\n設定を、慣れてきてテンポよく\n進めたい方には短めの制限時間を\nおすすめします。\n\n"
     "配置できる箇所が1箇所の場合は、\n5秒になります。\n"
     "「制限時間」がなくなると、自動\n的にランダムで打たれ相手の番に\n移ります。"},
    {HelpIndex::OPTION_RULE, "ルール設定", "対戦のルールが変更出来ます。"},
    {HelpIndex::OPTION_ASSIST, "アシスト",
     "手番時に配置可能な場所を示す\nカーソルの色を設定出来ます。\n\n非表示にしたい場合は「なし」を\n選択してください。"},
    {HelpIndex::OPTION_BGM, "BGM", "ゲーム中に流れている音楽を\n鳴らすかを設定出来ます。\n音量は５段階まで調整出来ます。"},
    {HelpIndex::OPTION_SE, "SE", "ゲーム中に流れている効果音を\n鳴らすかを設定出来ます。\n音量は５段階まで調整出来ます。"},
    {HelpIndex::OPTION_VIBRATION, "振動",
     "お持ちの端末を振動させるか\nどうかを設定します。\n\n※振動機能のついていない\n端末では振動しません。"},
    {HelpIndex::OPTION_STAMP, "スタンプ & チャット",
     "対戦中に送信されるスタンプや\nチャットを表示するかどうかを\n設定出来ます。\n\n※チャットは合言葉対戦のみです"},
    {HelpIndex::MENU_BREAK, "中断", "現在の対戦を中断して\nタイトルに戻ります。\n中断データはタイトルから\n再開出来ます。"},
    {HelpIndex::MENU_RETRY, "リトライ", "現在の対戦を敗北として\n1手目を配置する状態に戻ります。"},
    {HelpIndex::MENU_RETIRE, "リタイア",
     "現在の対戦を敗北として\n結果画面に進みます。\nまだ1手も打っていない場合は\n選択画面に戻ります。"},
    {HelpIndex::MENU_CHANGE_BG, "盤面変更",
     "盤面の画像を変更出来ます。\n\n※下記のモードでは変更出来ません。\n・トーナメント\n・フリー対戦\n・合言葉対戦"},
    {HelpIndex::MENU_INQUIRY, "お問い合わせ",
     "サポートへお問い合わせメールを\n送信出来ます。\n\n記載されている情報は\n消さずに送信して下さい。"},
    {HelpIndex::MENU_HELP, "ヘルプ", "ヘルプ情報が記載された\nサイトを表示します。\n\n※ブラウザで表示されます。"},
    {HelpIndex::MENU_LEAVE, "退室", "敗北として退室します。"},
    {HelpIndex::MENU_GIVE_UP, "投了", "敗北としてリザルト画面へ\n遷移します。"},
};

// The same entry without its words on chat, for when the server has chat switched off.
constexpr Help STAMP_HELP_WITHOUT_CHAT{
    HelpIndex::OPTION_STAMP, "スタンプ", "対戦中に送信されるスタンプを\n表示するかどうか設定出来ます。"};

// The numbers are positions in the argument list of SUPPORT_MAIL_BODY, from {0}, the mail domain,
// to {7}, the operating system. Whoever adds or moves a placeholder must change that list with it.
constexpr char SUPPORT_MAIL_FORMAT[] =
    "この度は「リバーシ LUMINAR」をご遊戯いただき、ありがとうございます。\n\n"
    "OnlineIDは変更せずに、以下をご記入ください。\n\n"
    "あなたのお名前：\n\n"
    "お問い合わせ内容：\n\n"
    "※携帯電話の迷惑メール受信設定などを行っておりますと\n"
    "返信メールが受け取れないことがございます。\n"
    "「{0}」からのメールを受け取れるように設定してください。\n\n"
    "ゲーム内のお名前:{1}\n"
    "OnlineID:{2}\n"
    "AppVer:{3}/{4}\n"
    "ConstVer:{5}\n"
    "Device:{6} OS:{7}\n";
// clang-format on

Help FindHelp(HelpIndex index) {
    // Has to come before the search, because the table's own entry for this index is the one that
    // speaks of chat.
    if (index == HelpIndex::OPTION_STAMP && !ServerSwitchData::instance().GetBool(ServerSwitchData::SwitchKey::CHAT)) {
        return STAMP_HELP_WITHOUT_CHAT;
    }
    for (const Help& help : HELPS) {
        if (help.index == index) return help;
    }
    // An index without an entry, such as NONE, gives empty texts rather than an error.
    return {index, "", ""};
}

// A variable that is set but empty counts as not set.
std::string Setting(const char* variable, std::string fallback) {
    const char* value = std::getenv(variable);
    return value && *value ? value : fallback;
}

}  // namespace

std::string GetHelpTitle(HelpIndex index) {
    return FindHelp(index).title;
}

std::string GetHelpInfo(HelpIndex index) {
    return FindHelp(index).info;
}

std::string SUPPORT_MAIL_ADDRESS() {
    return Setting("LUMINAR_SUPPORT_MAIL", "support@velmora.example");
}

std::string BUG_REPORT_MAIL_ADDRESS() {
    // Falls back on the support address as configured, so setting that variable alone redirects
    // both kinds of mail.
    return Setting("LUMINAR_BUG_REPORT_MAIL", SUPPORT_MAIL_ADDRESS());
}

// The device id is the account's key, so the mail names the device by its digest, which is what the
// backend keeps to recognise it; support finds the account from that without the mail giving the key away.
std::string SUPPORT_MAIL_BODY() {
    // The mail asks the player to let this domain through the spam filter, so it is cut from the
    // address in use and follows a configured one.
    const std::string domain = Split(SUPPORT_MAIL_ADDRESS(), '@').back();
    return Format(SUPPORT_MAIL_FORMAT, domain, UserData::instance().userInfoData.GetUserName(GameMode::ALL),
                  Digest(NativeUtilLib::GetUniqueId()), NativeUtilLib::BundleVersion(), APP_VERSION,
                  GlobalData::instance().serverConstantsData.constVer, Device::Model(), Device::OperatingSystem());
}

}  // namespace luminar::Constants
