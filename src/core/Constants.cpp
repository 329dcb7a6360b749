/*
 * Works out the shared values that depend on the running game or on an argument: server addresses,
 * the default user name, the computer opponents' looks, medals, lobby names, screen positions and
 * the texts of modes and rules. An opponent's name, gender and icon all follow from its level
 * alone, so the same level looks the same each time.
 */
#include "core/Constants.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/Application.h"
#include "platform/Singleton.h"
#include "platform/device/Device.h"
#include "platform/net/HttpRequest.h"
#include "platform/text/ShapedText.h"
#include "platform/widgets/Canvas.h"

namespace luminar::Constants {

namespace {

constexpr int NAMES_PER_GENDER = 50;

/// By `Gender`. The levels take turns between the two lists.
constexpr std::array<std::array<const char*, NAMES_PER_GENDER>, 2> AI_NAME{{
    // clang-format off
    {"トモコ", "ナホミ", "リカコ", "サラ", "カスミ", "マオ", "アイ", "リサ", "ユカ", "リカ",
     "ユイ", "ユリナ", "エリカ", "アスカ", "ナナミ", "ナナセ", "マイ", "チエミ", "ユカ", "サクラ",
     "ジュリナ", "マユ", "リノ", "タオ", "マサミ", "ミツキ", "アヤミ", "メイ", "ミカコ", "キョウコ",
     "サオリ", "ナオミ", "アオイ", "ツバサ", "ナナオ", "ユウナ", "ミホ", "アン", "ミヅキ", "エミ",
     "フミノ", "サトミ", "ミスズ", "ヨウ", "ローラ", "アヤ", "ハルカ", "カスミ", "スズ", "マツコ"},
    {"アキラ", "カズ", "ショウヘイ", "ユヅル", "コウヘイ", "ケイ", "サトシ", "ショウ", "マサキ", "カズナリ",
     "ジュン", "ヨシオ", "トシヒコ", "マサヒコ", "ナオト", "タカノリ", "トシオ", "タカヒロ", "アツシ", "ヒロ",
     "ケント", "リョウ", "タカユキ", "タクミ", "シンノスケ", "トモミツ", "シンイチ", "ゴウ", "ショウタ", "ヒトシ",
     "ケンタ", "ガク", "カツユキ", "シンゴ", "ツヨシ", "ゴロウ", "タクヤ", "マサヒロ", "オサム", "サトシ",
     "ヒロシ", "マサキ", "シュン", "ヒロシ", "ユタカ", "ヒデトシ", "シュウゾウ", "ケイ", "タケル", "ジュンヤ"},
    // clang-format on
}};

// Two neighbouring levels share an index, one in each gender's list: 0 and 1 give 0, 28 and 29
// give 14. From level 100 the names start over, and a negative level counts as 0.
int NameIndex(int level) {
    return std::max(level, 0) / 2 % NAMES_PER_GENDER;
}

}  // namespace

std::string CONNECT_VIEW_STR() {
    return Application::IsDebugBuild() ? "開発環境" : RELEASE_ENVIRONMENT;
}

// The slash is added here, so the server option is expected without one.
std::string CONNECT_URL_BASE() {
    return Application::options().serverUrl + "/";
}

std::optional<std::string> DL_PAGE_URL() {
    if (IsLoopbackUrl(Application::options().serverUrl)) return std::nullopt;
    return CONNECT_URL_BASE() + "sns/kdzv.html";
}

std::string CONNECT_VELMORA_HP_URL() {
    return CONNECT_URL_BASE() + "sp/products.html";
}

std::string HELP_URL() {
    return CONNECT_URL_BASE() + "help";
}

std::string DeviceNameAsUserName(std::string_view deviceName) {
    // Blanks go first so that they do not use up the 16 places: "My Phone 12" becomes "MyPhone12".
    // The cut falls between whole characters as the reader sees them, so none is split.
    return CutBetweenClusters(ReplaceAll(deviceName, " ", ""), USER_NAME_SIZE_MAX);
}

namespace {

/// Made once in a run: the device's model does not change while the game runs, and every row of a list of friends
/// starts with this name.
struct DefaultUserName {
    const std::string name = DeviceNameAsUserName(Device::Model());
};

}  // namespace

std::string DEFAULT_USER_NAME() {
    return Lazy<DefaultUserName>().name;
}

std::string GetAiName(int level) {
    return AI_NAME[ToInt(GetAiGender(level))][NameIndex(level)];
}

Gender GetAiGender(int level) {
    // Odd levels are men. A negative odd level leaves a remainder of -1 and so counts as female.
    return level % 2 == 1 ? Gender::MAN : Gender::FEMALE;
}

NpcIconType GetNpcIconType(int level) {
    const NpcIconType first = GetAiGender(level) == Gender::MAN ? NpcIconType::MAN_1 : NpcIconType::FEMALE_1;
    // The icon changes with every second level: 0 and 1 get the first of their gender, 2 and 3 the
    // second, 4 and 5 the first again. This needs the two icons of a gender to have consecutive
    // numbers.
    return static_cast<NpcIconType>(ToInt(first) + NameIndex(level) % 2);
}

float AI_PROXY_WAIT_TIME() {
    // Draws whole tenths of a second; 30 itself is never drawn.
    return Application::random().Next(20, 30) / 10.f;
}

MedalIndex GetMedalIndex(int winningStreak) {
    // Counts the borders that the streak has reached, which needs MEDAL_BORDER in ascending order.
    // A streak of 12 has reached five of them (0, 1, 2, 3, 10), so the index is 4, "medal_purple".
    // A negative streak reaches none and must not become index -1.
    const auto reached = std::ranges::upper_bound(MEDAL_BORDER, winningStreak) - MEDAL_BORDER.begin();
    return reached == 0 ? MedalIndex::NONE : static_cast<MedalIndex>(reached - 1);
}

std::string PHOTON_LOBBY_NAME(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::ONLINE_FREE:
    // Free and tournament games share this start of the name.
    case GameMode::ONLINE_RANKING: return "RES_DefaultLobby_";
    case GameMode::ONLINE_FRIEND: return "RES_FriendLobby_";
    case GameMode::ONLINE_PASSWORD: return "RES_PasswordLobby_";
    default: return "";
    }
}

std::string GetCPK(CustomPropertyKey key) {
    // The key is the enum's number in decimal, so renumbering the enum changes what is sent, and
    // clients with different numbers would misread each other.
    return std::to_string(ToInt(key));
}

std::string GetPCPK(PlayerCustomPropertyKey key) {
    return std::to_string(ToInt(key));
}

std::string GAME_MODE_NAME(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::ONLINE_FREE: return "フリー対戦";
    case GameMode::ONLINE_RANKING: return "トーナメント";
    case GameMode::ONLINE_FRIEND: return "フレンド対戦";
    case GameMode::ONLINE_PASSWORD: return "合言葉対戦";
    case GameMode::LOCAL_FRIEND: return "対面対戦";
    case GameMode::DAILY: return "デイリーゲーム";
    case GameMode::ARCADE: return "チャレンジゲーム";
    default: return "";
    }
}

// Measured from the centre of the canvas, so the distance to the lower edge stays 196: a height of
// 1136 gives y = -372.
Vec3 GAME_PLAYER_INFO_POS_MY() {
    return {-200, -Canvas::Height() / 2 + 196, 0};
}

Vec3 GAME_PLAYER_INFO_POS_ENEMY() {
    return {200, Canvas::Height() / 2 - 180, 0};
}

std::string RULE_VIEW_NAME_JP(Rule rule) {
    return rule == Rule::LIMIT_TIME ? "制限時間" : "";
}

std::string RULE_VIEW_NAME_EN(Rule rule) {
    return rule == Rule::LIMIT_TIME ? "TIME LIMIT" : "";
}

std::vector<std::string> RULE_ARROW_LIST(Rule rule) {
    if (rule != Rule::LIMIT_TIME) return {};
    std::vector<std::string> choices;
    // Keeps the order of the table, as a rule's value is an index into both: value 0 reads "10"
    // and value 3 reads "なし".
    for (int seconds : RULE_TIME_LIMIT_VALUE)
        choices.push_back(seconds == NO_TIME_LIMIT ? "なし" : std::to_string(seconds));
    return choices;
}

}  // namespace luminar::Constants
