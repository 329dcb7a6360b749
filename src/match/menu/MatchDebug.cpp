/*
 * Puts the match's inner state on screen as text and adds developers' entries to the match menu.
 * The menu's own views must exist before CreateViews runs, because the rows go into its dialog.
 * Which rows are added depends on whether the match is online, and the same choice sets the menu's
 * onShow, which greys rows just before the menu appears. Each Step rebuilds the label from the
 * match, the room and the logged errors. Those errors can arrive on other threads, so the message
 * list is touched under a mutex.
 */
#include "match/menu/MatchDebug.h"

#include "base/EnumName.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/util/DebugLogManager.h"
#include "match/menu/MatchMenu.h"
#include "match/online/LeaveWatch.h"
#include "match/screen/MatchScreen.h"
#include "matchview/bars/GameBottomObject.h"
#include "matchview/bars/GameTopObject.h"
#include "matchview/board/GameBoardObject.h"
#include "online/session/RPCManager.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Panel.h"
#include "title/data/OptionData.h"
#include "ui/screen/FadeObject.h"
#include "ui/widgets/CommonNGUILabel.h"

namespace luminar {

namespace {

// The subtitle that marks a menu row as a developers' entry.
constexpr char DEV[] = "DEV";
constexpr int LABEL_DEPTH = 999999;
// A Reversi board has 64 squares and starts with four discs, so 60 moves fill it.
constexpr int TURNS_OF_FULL_GAME = 60;

void KickOthers() {
    for (const RoomMember& member : Realtime().members()) {
        if (!member.isLocal) Realtime().CloseConnection(member.actorNumber);
    }
}

}  // namespace

// The listener captures `this` and is declared last in the class, so it is built after the list
// and the mutex it uses, and destroyed before them. Keep that order when adding fields.
MatchDebug::MatchDebug(MatchHost& host, MatchMenu& menu)
    : MatchPart(host), menu(menu), errorListener([this](Log::Level level, std::string_view message) {
          // The message is a view that need not outlive the call, so the list stores a string of
          // its own.
          const std::scoped_lock lock(debMsgMutex);
          if (level >= Log::Level::ERROR) debMsgList.emplace_back(message);
      }) {}

void MatchDebug::CreateViews() {
    // Positions count from the middle of the canvas with y upwards. On a canvas 640 wide and 1136
    // high the top left corner of the text lands at (-318, 424): 2 in from the left edge and 144
    // below the top.
    labelDebug =
        CommonNGUILabel::Create(screen.panelDialog, {.pivot = Pivot::TOP_LEFT,
                                                     .pos = {2 - Canvas::Width() / 2, Canvas::Height() / 2 - 144, 0},
                                                     .size = 20,
                                                     .width = 600,
                                                     .height = Canvas::Height(),
                                                     .color = Color::WHITE,
                                                     .depth = LABEL_DEPTH});
    match.onlineFlg() ? AddOnlineEntries() : AddOfflineEntries();
    if (GlobalData::instance().devflgViewDebStr) {
        menu.AddSwitch("debug_info", "DEV情報表示", DEV, HelpIndex::NONE, viewDebFlg,
                       [this](bool on) { viewDebFlg = on; });
    }
    // Nothing follows the menu that has made way for it, so it takes the menu's dimmer away too.
    menu.AddButton("debug_msg_clear", "DevMsgClear", DEV, HelpIndex::NONE, [this] {
        screen.fadeObj->Undim();
        const std::scoped_lock lock(debMsgMutex);
        debMsgList.clear();
    });
    // MatchMenu::CreateViews has laid out its own rows already; the ones added here need a second
    // pass.
    menu.LayOut();
}

// Both entries set the disc count by force and go straight to the result.
void MatchDebug::AddOfflineEntries() {
    menu.AddButton("debug_result_perfect", "結果へ(完勝)", DEV, HelpIndex::NONE,
                   [this] { EndWith(Board::NUM_SQUARES); });
    menu.AddButton("debug_result_draw", "結果へ(引分)", DEV, HelpIndex::NONE, [this] {
        // The turn count is moved to the end as well, so that the board agrees with a game played
        // out. Half of 64 squares gives 32 discs to each side, whichever colour the player has.
        match.board->SetTurns(TURNS_OF_FULL_GAME);
        EndWith(Board::NUM_SQUARES / 2);
    });
    // Asked anew at each showing, because whether the game is binding can change while it is
    // played.
    menu.onShow = [this] {
        menu.SetGray("debug_result_perfect", !match.IsBinding());
        menu.SetGray("debug_result_draw", !match.IsBinding());
    };
}

void MatchDebug::AddOnlineEntries() {
    menu.AddButton("debug_disconnect", "切断", DEV, HelpIndex::NONE,
                   [] { RPCManager::instance().pcm().DebugErrorDCFlg(); });
    menu.AddButton("debug_other_kick", "他者をキック", DEV, HelpIndex::NONE, [this] {
        // The button's row hides the menu but leaves the dimmer up, and no dialog follows here to
        // take it over.
        screen.fadeObj->Undim();  // as "DevMsgClear" does
        KickOthers();
    });
    // The flag belongs to GameBoardObject and not to this object, so the switch starts from its
    // present value instead of a fixed default.
    menu.AddSwitch("debug_online_drow", "引分用アシスト※最初に設定してね", DEV, HelpIndex::NONE,
                   GameBoardObject::debDrowFlg, [this](bool on) {
                       GameBoardObject::debDrowFlg = on;
                       // Only the player's own turn has marks, and his moves come back when the assist goes.
                       if (match.myTurnFlg) {
                           const auto color = static_cast<PutCursorType>(
                               OptionData::instance().GetOptionParam(OptionData::OptionType::PUT_CURSOR_TYPE));
                           screen.boardObj->SetCanGrid(match.board->turns, match.board->GetCanMovableList(), color);
                       }
                   });
    // The master role can pass to another member during a match, so it is checked whenever the
    // menu appears.
    menu.onShow = [this] { menu.SetGray("debug_other_kick", !Realtime().IsMaster()); };
}

// Takes the player's own discs and turns them into a count for black. With 64 own discs, a black
// player gives 64 and a white player 64 - 64 = 0, so the player wins either way.
void MatchDebug::EndWith(int ownDiscs) {
    match.board->ForceSetBlackNum(match.MyColor() == GridState::BLACK ? ownDiscs : Board::NUM_SQUARES - ownDiscs);
    host.ChangeState(GameState::VIEW_RESULT);
}

// An empty text hides the label, and Describe is not called unless both flags are set. The log is
// printed independently of the label's switch.
void MatchDebug::Step() {
    labelDebug->SetText(viewDebFlg && match.canUpdateFlg ? Describe() : "");
    if (DebugLogManager& log = DebugLogManager::instanse(); log.updateFlg) log.PrintLog(true);
}

// The lock is held until the text is complete, because the errors are joined in the last argument.
// They appear in the order they were logged and pile up until "DevMsgClear" empties the list.
std::string MatchDebug::Describe() const {
    const std::scoped_lock lock(debMsgMutex);
    return fmt::format("mode:{} state:{}\nstart:{} myTurn:{}\nbottom:{} top:{} icons:{}\n{}{}",
                       Constants::GAME_MODE_NAME(match.gameMode), EnumName(host.state()), match.startPlayUserId,
                       match.myTurnFlg, screen.objBottom->userId(), screen.objTop->userId(),
                       screen.dicGameUserIcon.size(), match.onlineFlg() ? DescribeRoom() : "", Join(debMsgList, ","));
}

// Called for online matches alone, since it reads the room and host.online(). Outside a room the
// name is shown as "empty".
std::string MatchDebug::DescribeRoom() const {
    const PhotonGameManager& pgm = RPCManager::instance().pgm();
    std::string text =
        fmt::format("room:{} actor:{} master:{}\nnpc:{} waitNpc:{} break:{}\ngame:{}\n",
                    Realtime().IsInRoom() ? Realtime().roomName() : "empty", Realtime().localMember().actorNumber,
                    Realtime().IsMaster(), match.onlineNpcPlayFlg, static_cast<int>(match.onlineWaitNpcPlayState),
                    match.onlineBreakPlayFlg, pgm.gameTransactionId);
    for (const GamePlayer& player : pgm.GetGamePlayerDataList()) {
        // The blank before "left" is part of the optional word, so a player who is present gets no
        // trailing space.
        text += fmt::format("{} {}{}\n", player->userId, EnumName(player->state()), player->leaveFlg ? " left" : "");
    }
    return text + host.online().leaveWatch.Describe();
}

}  // namespace luminar
