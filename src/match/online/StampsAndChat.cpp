/*
 * Carries stamps and chat lines between the players and draws them at the sender's icon. A tapped
 * stamp goes from ExecStamp through PushStamp to ViewStamp, which shows it and then sends it;
 * stamps from others wait in the receive list until Update passes them to the same ViewStamp
 * without sending. Chat differs: SendChat only sends, and log and balloons are filled from the
 * message list in Update. CreateViews has to run before a tap can open a dialog, and OnPlayerStart
 * begins a new count of stamps.
 */
#include "match/online/StampsAndChat.h"

#include "base/Result.h"
#include "base/Text.h"
#include "client/icons/GameUserIconObject.h"
#include "core/GlobalData.h"
#include "core/remote/NgWordData.h"
#include "core/remote/ServerSwitchData.h"
#include "core/user/UserData.h"
#include "match/menu/MatchMenu.h"
#include "match/screen/MatchDialogs.h"
#include "match/screen/MatchScreen.h"
#include "matchview/bars/GameBottomObject.h"
#include "matchview/chat/GameChatMessageObject.h"
#include "matchview/chat/GameChatWinndow.h"
#include "matchview/data/StampDataManager.h"
#include "matchview/stamps/GameStampSelectDialog.h"
#include "matchview/stamps/GameStampViewObject.h"
#include "matchview/stamps/StampOffConfirmDialog.h"
#include "online/session/RPCManager.h"
#include "title/data/OptionData.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

// Tells the player that the chat was not sent because it contains an inappropriate expression.
constexpr char NG_WORD_MESSAGE[] = "不適切な表現が含まれているために\nチャットを送信出来ませんでした。";
/// Of a stamp or a balloon: the bottom player's, and anybody else's.
constexpr float NEAR_SCALE = 1.3f;
constexpr float FAR_SCALE = 1.5f;
/// Clear of the countdown and the thinking caption, which lie on the icon.
constexpr int DEPTH_OVER_ICON = 30;
constexpr float BALLOON_OFFSET = 60;

bool AreStampsOn() {
    return OptionData::instance().GetOptionParam(OptionData::OptionType::USE_STAMP_FLG);
}

GameStampViewObject::ViewType StampViewType(const StampsAndChat::Sender& sender) {
    using enum GameStampViewObject::ViewType;
    // Being near outranks being seated. With players A and B and onlooker C, A sees B as
    // PLAYER_ENEMY and C as PLAYER_SPECTOR. C sees A, the first player, as SPECTOR_MY and his own
    // stamps as SPECTOR_SPECTOR.
    if (sender.seenByPlayer) return sender.near ? PLAYER_MY : sender.seated ? PLAYER_ENEMY : PLAYER_SPECTOR;
    return sender.near ? SPECTOR_MY : sender.seated ? SPECTOR_ENEMY : SPECTOR_SPECTOR;
}

}  // namespace

bool StampsAndChat::CanUseChat(GameMode gameMode) {
    if (gameMode != GameMode::ONLINE_PASSWORD) return false;
    try {
        // Zero switches chat off, and any other number switches it on.
        return ServerSwitchData::instance().GetInt(ServerSwitchData::SwitchKey::CHAT) != 0;
    } catch (const FormatError&) {
        return false;  // a switch that is no number, such as "true", must not stop the match being set up
    }
}

void StampsAndChat::CreateViews() {
    dialogSelectStamp = dialogs.Create<GameStampSelectDialog>(Bind(this, [this] { dialogs.Close(*dialogSelectStamp); }),
                                                              Bind(this, &StampsAndChat::ExecStamp));
    dialogStampOffConfirm = dialogs.Create<StampOffConfirmDialog>();
}

void StampsAndChat::OnPlayerStart() {
    // Reads the turn's count and zeroes it in one step. Exactly STAMP_ONE_TURN_NUM pushes are
    // still within the limit; any number above it adds one to stampOverCounter, however far above.
    const int pushed = std::exchange(match.counters.stampTurnCounter, 0);
    if (pushed > Constants::STAMP_ONE_TURN_NUM) ++match.counters.stampOverCounter;
    // Gives every other sender a fresh allowance for the new turn.
    dicStampTurnNum.Clear();
}

void StampsAndChat::Update() {
    // Stands before the check for the window, because stamps also work in matches without chat.
    TakeStamps();
    if (!screen.windowChat) return;
    for (const PhotonChatManager::MessageInfo& line : RPCManager::instance().pchm().GetMessageList(true)) {
        // A line from a sender whose info is not there reaches neither the log nor a balloon.
        if (!GlobalData::instance().GetUserInfo(line.userId)) continue;
        screen.windowChat->AddChatMessage(line);
        ViewChatMessage(line);
    }
    // CloseChat resets chatOpen, so this happens once and not on every frame of the result.
    if (chatOpen && host.state() == GameState::VIEW_RESULT) CloseChat();
}

void StampsAndChat::TakeStamps() {
    // Holds one stamp per sender. If somebody's three stamps arrive between two updates, the last
    // one is shown and his count rises by one, not three.
    OrderedMap<std::string, StampType> latest;
    for (const ReceivedItem& item : pgm.GetReceiveDataList(ReceiveDataKey::PUSH_STAMP, true)) {
        const auto [userId, stampType] = item->ReadStamp();
        latest.Set(userId, static_cast<StampType>(stampType));
    }
    for (const auto& [userId, stampType] : latest) {
        // A new sender starts at 0 and the count grows by one after this test, so it stops exactly
        // at the limit and equality is enough.
        if (dicStampTurnNum[userId] == Constants::STAMP_ONE_TURN_NUM) continue;
        ++dicStampTurnNum[userId];
        ViewStamp(userId, stampType, false);
    }
}

void StampsAndChat::ExecStamp(StampType stampType) {
    if (stampType == StampType::EMPTY) return;
    // A real stamp has its own sound, which ViewStamp plays; the other tiles get the plain click
    // here.
    if (!StampDataManager::IsPushStamp(stampType)) PlaySe(SeType::SELECT_2);

    switch (stampType) {
    case StampType::STAMP_LIST: return dialogs.Open(*dialogSelectStamp);
    case StampType::CHAT_LOG:
        // Remembered so that Update can close the log when the result comes. The part of the bar
        // under the window takes no taps until CloseChat enables it again.
        chatOpen = true;
        Run(screen.windowChat->Open());
        return screen.objBottom->SetHitEnableMenuUnder(false);
    case StampType::ON_OFF: {
        const bool on = !AreStampsOn();
        NeedsConfirmation(on) ? ShowStampOffConfirmDialog(on) : SetStampsOn(on);
        break;
    }
    default: PushStamp(stampType);
    }
    // Reached by a pushed stamp and by the on/off tile, either of which may have been tapped in
    // the picker. Opening the picker or the log returns earlier.
    if (dialogSelectStamp->active()) dialogs.Close(*dialogSelectStamp);
}

void StampsAndChat::PushStamp(StampType stampType) {
    // A tap during the cool-down is dropped before anything is shown, counted or sent.
    if (screen.objBottom->stampCoolDownFlg()) return;
    ViewStamp(UserData::OwnId(), stampType, true);
    screen.objBottom->SetStampCoolDown(true);
    UserData::instance().SetStampList(stampType, true);
    screen.objBottom->RefreshStamopIcon();
}

std::optional<StampsAndChat::Sender> StampsAndChat::SenderOf(const std::string& userId) const {
    const GamePlayer me = pgm.MyPlayerData();
    const GamePlayer first = pgm.GetBattlePlayer1();
    if (!me || !first || !pgm.GetGamePlayerFromUserId(userId)) return std::nullopt;
    // Seated by the same rule, the bar still shows where the icons are while roles are given out between games.
    const bool near = screen.objBottom->userId() == userId;
    return Sender{.near = near, .seated = pgm.IsSeated(userId), .seenByPlayer = me->isPlayer()};
}

void StampsAndChat::ViewStamp(const std::string& userId, StampType stampType, bool sendRPCFlg) {
    GameUserIconObject* icon = screen.GetUserIconObject(userId);
    // These checks come before the sending too: while stamps are off, the user's own are neither
    // shown, counted nor sent, and received ones are dropped.
    if (!icon || !AreStampsOn()) return;
    const std::optional<Sender> sender = SenderOf(userId);
    if (!sender) return;

    GameStampViewObject::Create(icon, Vec3{0, 0, 0}, stampType, StampViewType(*sender))
        .AtDepth(icon->depthIconTexBase + DEPTH_OVER_ICON)
        .Scaled(sender->near ? NEAR_SCALE : FAR_SCALE)
        .StartAnime();
    PlaySe(StampDataManager::GetStampData(stampType)->seType);
    // Received stamps end here. Going on would send them back to the room and count them as this
    // user's.
    if (!sendRPCFlg) return;

    ++match.counters.stampCounter;
    // OnPlayerStart compares this one with the limit for a turn and resets it; stampCounter runs
    // on.
    ++match.counters.stampTurnCounter;
    pgm.SendRPCPushStamp(stampType);
}

void StampsAndChat::ViewChatMessage(const PhotonChatManager::MessageInfo& messageInfo) {
    const std::string& userId = messageInfo.userId;
    GameUserIconObject* icon = screen.GetUserIconObject(userId);
    const std::optional<Sender> sender = SenderOf(userId);
    if (!icon || !sender) return;

    // Follows the places that RoomMembers gives the icons. For a playing user only his own balloon
    // is at the bottom, with offset 60, and all others get -60. For a watching user the first
    // player and the onlookers are at the bottom, and the second player is at the top.
    const bool atBottom = sender->near || (!sender->seenByPlayer && !sender->seated);
    GameChatMessageObject::Create(icon, messageInfo.message, Vec3{0, atBottom ? BALLOON_OFFSET : -BALLOON_OFFSET, 0},
                                  atBottom)
        .AtDepth(icon->depthIconTexBase + DEPTH_OVER_ICON)
        .Scaled(sender->near ? NEAR_SCALE : FAR_SCALE)
        .StartAnime();
}

void StampsAndChat::SendChat(const std::string& message) {
    // Line breaks go before the check, so a word split over two lines is tested as one: "ab\r\ncd"
    // is checked and sent as "abcd".
    const std::string line = ReplaceAll(message, "\r\n", "");
    if (NgWordData::instance().CheckNgWord(line)) {
        dialogs.Tell({.text = NG_WORD_MESSAGE, .hideTime = MESSAGE_HIDE_TIME, .dims = false});
    } else {
        RPCManager::instance().pchm().SendRPCSendMessage(line);
    }
}

// Needs the chat window to exist; it undoes what ExecStamp did on opening the log.
void StampsAndChat::CloseChat() {
    chatOpen = false;
    screen.objBottom->SetHitEnableMenuUnder(true);
    Run(screen.windowChat->Close());
}

void StampsAndChat::OnMenuSwitch(bool on) {
    if (!NeedsConfirmation(on)) return SetStampsOn(on);
    // The switch has already moved under the finger, so it is put back until the question is
    // answered. Moved to off, it shows on again; a yes turns it off through SetStampsOn, a no
    // leaves it. The menu returns after either answer.
    menu.ShowStampSwitch(!on);
    menu.HideMenuDialog(false);
    ShowStampOffConfirmDialog(on, Bind(&menu, &MatchMenu::ShowMenuDialog, false));
}

void StampsAndChat::ShowStampOffConfirmDialog(bool on, Action afterwards) {
    StampOffConfirmDialog& dialog = dialogStampOffConfirm;
    // The texts that mention chat are set only where chat can be used.
    if (CanUseChat(match.gameMode)) on ? dialog.ChangeStamoAndChatOnMessage() : dialog.ChangeStampAndChatOffMessage();
    // The answer comes after this method has returned, so the choice and the follow-up are
    // captured by value.
    dialog.SetClickAction(Bind(this, [this, on, afterwards](bool yes) {
        if (yes) SetStampsOn(on);
        afterwards();
        dialogs.Close(*dialogStampOffConfirm);
    }));
    dialogs.Open(dialog);
}

void StampsAndChat::SetStampsOn(bool on) {
    // AreStampsOn reads this option, so the change holds from the next stamp on.
    OptionData::instance().SetOptionParam(OptionData::OptionType::USE_STAMP_FLG, on);
    menu.ShowStampSwitch(on);
    Run(on ? screen.objBottom->OpenStamp(FADE_TIME, 0) : screen.objBottom->CloseStamp(FADE_TIME, 0, false));
}

}  // namespace luminar
