/*
 * Builds the match menu from rows that depend on the mode, and leads from it to the dialogs and
 * back. CreateViews makes the menu dialog first, then the online or offline rows, and lays them
 * out. A button hides the menu but keeps the screen dimmed, so the next dialog can appear over the
 * same dimmer; who closes the last dialog has to lift it. Before each showing, ShowMenuDialog
 * brings the greyed rows, the time limit and the leave or resign row up to date. Step watches for
 * the menu's disappearance to take the banner away.
 */
#include "match/menu/MatchMenu.h"

#include "ads/AdManagerReversi.h"
#include "collection/data/CollectionDataManager.h"
#include "core/GlobalData.h"
#include "core/device/VibrationManager.h"
#include "core/util/Util.h"
#include "match/menu/QuitDialogs.h"
#include "match/online/LeaveDialogs.h"
#include "match/online/StampsAndChat.h"
#include "match/screen/MatchDialogs.h"
#include "match/screen/MatchScreen.h"
#include "matchview/board/GameBoardObject.h"
#include "matchview/dialogs/GameSelectBoardDialog.h"
#include "matchview/menu/GameMenuDialog.h"
#include "matchview/menu/GameMenuOneButtonContainer.h"
#include "matchview/menu/GameMenuSelectListContainer.h"
#include "matchview/menu/GameMenuSwitchContainer.h"
#include "online/session/RPCManager.h"
#include "platform/device/Device.h"
#include "platform/widgets/Panel.h"
#include "title/data/OptionData.h"
#include "ui/dialogs/HelpConfirmDialog.h"
#include "ui/dialogs/HelpInfoDialog.h"
#include "ui/dialogs/InquialyConfirmDialog.h"
#include "ui/screen/FadeObject.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

using Option = OptionData::OptionType;
using SelectList = GameMenuSelectListContainer;

constexpr Vec3 MENU_POS{0, 30, 0};

}  // namespace

// The dialog must exist before any row is added, since the rows are created inside it. Its own
// close action passes true, as closing the menu returns to the game and the dimmer has to go.
void MatchMenu::CreateViews() {
    dialogMenu =
        dialogs
            .Create<GameMenuDialog>(screen.panelDialog->depth + 2, Bind(this, &MatchMenu::HideMenuDialog, true),
                                    match.gameMode, RuleLimitIndex(), MatchScreen::AddHeight())
            .At(MENU_POS);
    dialogHelp = dialogs.Create<HelpInfoDialog>(Bind(this, &MatchMenu::HideHelpDialog));
    // Online matches skip CreateDialogs, so the board, help and inquiry dialogs stay unset there.
    // The methods that show them are reached from offline rows alone.
    if (match.onlineFlg()) {
        AddOnlineEntries();
    } else {
        CreateDialogs();
        AddOfflineEntries();
    }
    LayOut();
}

void MatchMenu::CreateDialogs() {
    // The menu comes back without dimming again, because the dimmer is still up from its first
    // showing.
    quitting.CreateViews(Bind(this, &MatchMenu::ShowMenuDialog, false));
    dialogSelectBoard = dialogs.Create<GameSelectBoardDialog>(CollectionDataManager::instanse().boardBgId,
                                                              Bind(this, &MatchMenu::OnBoardChosen),
                                                              Bind(this, &MatchMenu::HideSelectBoardDialog));
    dialogHelpConfirm = dialogs.Create<HelpConfirmDialog>();
    ReturnAfter(*dialogHelpConfirm, [] { Device::OpenAddress(Constants::HELP_URL()); });
    dialogInquialy = dialogs.Create<InquialyConfirmDialog>();
    ReturnAfter(*dialogInquialy, [] {
        Util::MailTo(Constants::SUPPORT_MAIL_ADDRESS(), Constants::SUPPORT_MAIL_SUBJECT,
                     Constants::SUPPORT_MAIL_BODY());
    });
}

/// Either answer leads back to the menu.
void MatchMenu::ReturnAfter(ConfirmDialog& dialog, Action onYes) {
    // The dialog is captured by reference, so it has to live as long as its buttons can be
    // pressed. The Ref members of this class hold it.
    const Action back = [this, &dialog] {
        dialog.Hide();
        ShowMenuDialog(false);
    };
    // `onYes` is this method's own copy. Appending `back` makes Yes do its work first and then
    // return to the menu, while No gets `back` alone.
    dialog.SetClickActionYes(onYes += back);
    dialog.SetClickActionNo(back);
}

void MatchMenu::AddOfflineEntries() {
    // QuitDialogs creates its break dialog for solo games alone, so this condition must match the
    // one there.
    if (match.IsSolo()) {
        AddButton("break", "中断する", "BREAK", HelpIndex::MENU_BREAK, Bind(&quitting, &QuitDialogs::ShowBreakDialog));
    }
    AddButton("retry", "リトライ", "RETRY", HelpIndex::MENU_RETRY, Bind(&quitting, &QuitDialogs::ShowRetryDialog));
    AddButton("retire", "リタイア", "RETIRE", HelpIndex::MENU_RETIRE, Bind(&quitting, &QuitDialogs::ShowRetireDialog));
    AddButton("board", "盤面変更", "CHANGE BG", HelpIndex::MENU_CHANGE_BG,
              Bind(this, &MatchMenu::ShowSelectBoardDialog));
    AddSettings();
    AddButton("support", "お問い合わせ", "INQUIRY", HelpIndex::MENU_INQUIRY,
              Bind(this, &MatchMenu::ShowInquialyConfirmDialog));
    AddButton("help", "ヘルプ", "HELP", HelpIndex::MENU_HELP, Bind(this, &MatchMenu::ShowHelpConfirmDialog));
}

void MatchMenu::AddOnlineEntries() {
    LeaveDialogs* leaving = &host.online().leaveDialogs;
    AddButton("leave", "退室する", "LEAVE", HelpIndex::MENU_LEAVE,
              Bind(leaving, &LeaveDialogs::ShowLeaveDialogFromMenu));
    // In a password room SwapLeaveAndGiveUp uses the "leave" and "giveup" rows directly, so that
    // mode must count as being among friends here.
    if (match.IsAmongFriends()) {
        AddButton("giveup", "投了", "GIVE UP", HelpIndex::MENU_GIVE_UP,
                  Bind(leaving, &LeaveDialogs::ShowGiveUpConfirmDialog));
    }
    AddSettings();
    // One row serves both features; where the mode has no chat, its titles speak of stamps alone.
    const bool withChat = StampsAndChat::CanUseChat(match.gameMode);
    AddSwitch("stamp", withChat ? "スタンプ & チャット" : "スタンプ表示", withChat ? "STAMP & CHAT" : "STAMP",
              HelpIndex::OPTION_STAMP, OptionData::instance().GetOptionParam(Option::USE_STAMP_FLG),
              Bind(&host.online().stamps, &StampsAndChat::OnMenuSwitch));
}

void MatchMenu::AddSettings() {
    OptionData& options = OptionData::instance();
    // Wraps a row's effect so that the choice is stored, applied and then shown in the menu. The
    // inner function copies `option` and `apply`, because it is called long after AddSettings has
    // returned. Storing comes first: the "bgm" effect gets no index, so the new volume has to be
    // in the options by then.
    const auto storing = [this](ParamKey<int> option, Callback<int> apply) {
        return [this, option, apply](int index) {
            OptionData::instance().SetOptionParam(option, index);
            apply(index);
            dialogMenu->Refresh();
        };
    };
    // This helper captures by reference, which holds because it is called within AddSettings and
    // never kept. It returns the row so that the caller can adjust it further.
    const auto addVolume = [&](const char* key, const char* title, HelpIndex help, ParamKey<int> option,
                               Callback<int> apply) -> SelectList& {
        auto& row = SelectList::Create(dialogMenu, title, title, storing(option, apply), SelectList::Type::STRING,
                                       OptionData::SOUND_VOLUME_SELECT_OPTION_LIST(), options.GetOptionParam(option),
                                       false, HelpAction(help), help);
        dialogMenu->AddContainer(key, row);
        return row;
    };

    // Two who share the device each have a colour of their own.
    if (!match.IsLocalFriend()) {
        // Marks already on the board change at once, without waiting for the next turn.
        const auto recolor = [this](int index) {
            screen.boardObj->ChangeColorCanGrid(static_cast<PutCursorType>(index));
        };
        const std::vector<std::string> samples(OptionData::PUT_CURSOR_TYPE_LIST.begin(),
                                               OptionData::PUT_CURSOR_TYPE_LIST.end());
        dialogMenu->AddContainer(
            "assist", SelectList::Create(dialogMenu, "アシスト", "ASSIST", storing(Option::PUT_CURSOR_TYPE, recolor),
                                         SelectList::Type::SP, samples, options.GetOptionParam(Option::PUT_CURSOR_TYPE),
                                         true, HelpAction(HelpIndex::OPTION_ASSIST), HelpIndex::OPTION_ASSIST));
    }
    addVolume("bgm", "BGM", HelpIndex::OPTION_BGM, Option::BGM_VOLUME,
              [](int) { SoundManager::instance().SetVolumeBGM(); });
    // The effect plays a sound at the new volume as a sample. The arrows' own sound is turned off
    // so that the two don't overlap.
    addVolume("se", "SE", HelpIndex::OPTION_SE, Option::SE_VOLUME, [](int) {
        PlaySe(SeType::SELECT_TAB);
    }).SetArrowSeType(SeType::NONE);
    AddSwitch("vibration", "振動", "VIBRATION", HelpIndex::OPTION_VIBRATION, options.GetOptionParam(Option::VIBRATION),
              [](bool on) {
                  // Stored before the sample vibration, so that the call below already meets the
                  // new setting.
                  OptionData::instance().SetOptionParam(Option::VIBRATION, on);
                  VibrationManager::Vibration();
              });
}

// The menu is hidden first and `action` follows, with the dimmer left up for the dialog it opens.
// An action that opens nothing must lift the dimmer itself, as the developers' entries do.
void MatchMenu::AddButton(std::string_view key, std::string_view title, std::string_view subTitle, HelpIndex help,
                          Action action) {
    Action onClick = Bind(this, &MatchMenu::HideMenuDialog, false);
    onClick += std::move(action);
    dialogMenu->AddContainer(key, GameMenuOneButtonContainer::Create(dialogMenu, title, subTitle, TextIndex::EMPTY,
                                                                     onClick, HelpAction(help), help));
}

// Unlike a button, a switch leaves the menu open and just reports its new position.
void MatchMenu::AddSwitch(std::string_view key, std::string_view title, std::string_view subTitle, HelpIndex help,
                          bool on, Callback<bool> action) {
    dialogMenu->AddContainer(
        key, GameMenuSwitchContainer::Create(dialogMenu, title, subTitle, action, on, HelpAction(help), help));
}

// A row with HelpIndex::NONE gets a null callback instead of one that would open the help for no
// topic.
Callback<HelpIndex> MatchMenu::HelpAction(HelpIndex help) {
    if (help == HelpIndex::NONE) return nullptr;
    return Bind(this, &MatchMenu::ShowHelpDialog);
}

void MatchMenu::LayOut() {
    dialogMenu->SetDepth(MatchDialogs::WINDOW_DEPTH);
    dialogMenu->ResetPositionWithScroll();
}

// A key without a row is ignored. ShowMenuDialog relies on this, as it greys "break" and "retry"
// in online matches too, where neither row exists.
void MatchMenu::SetGray(std::string_view key, bool gray) {
    if (GameMenuContainer* row = dialogMenu->GetContainer(key)) row->SetGray(gray);
}

// Does nothing in an offline match, which has no "stamp" row.
void MatchMenu::ShowStampSwitch(bool on) {
    if (auto* row = dialogMenu->GetContainer<GameMenuSwitchContainer>("stamp")) row->SetOnFlg(on);
}

// Solo games take the last entry of the list of time limits: with a list of five, index 4. Other
// games use the limit from the chosen rule set.
int MatchMenu::RuleLimitIndex() const {
    if (match.IsSolo()) return Constants::RULE_TIME_LIMIT_VALUE.size() - 1;
    return GlobalData::instance().selectRuleSetData.GetRuleValue(Rule::LIMIT_TIME);
}

// The rows are brought up to date before the dialog shows, so the player doesn't see them change.
// `onShow` runs after the greying done here and can therefore override it.
void MatchMenu::ShowMenuDialog(bool fadeOn) {
    if (GetViewVelmoraAd()) AdManagerReversi::instance().SetVisibleBunnerVelmora(!MatchScreen::flgSizeNoneViewAd());
    // A player with white has passed the second turn before his game is first stored.
    SetGray("break", !BreakPlayData::instanse().breakFlg);
    SetGray("retry", !match.IsBinding());
    dialogMenu->SetRuleLimitIndex(RuleLimitIndex());
    const bool swapped = SwapLeaveAndGiveUp();
    onShow();

    if (fadeOn) screen.fadeObj->Dim();
    dialogMenu->Show();
    // The list is laid out again just when rows were exchanged; otherwise its position is left
    // alone.
    if (swapped) dialogMenu->ResetPositionWithScroll();
}

void MatchMenu::HideMenuDialog(bool fadeOff) {
    dialogMenu->Hide();
    if (fadeOff) dialogs.Undim();
}

/// In a password room, who plays against a person resigns, and everybody else leaves. True when the list has changed.
bool MatchMenu::SwapLeaveAndGiveUp() {
    // Other modes may lack the "giveup" row, so the lookups below must not be reached for them.
    if (match.gameMode != GameMode::ONLINE_PASSWORD) return false;
    const bool resigns = OnlinePlay::IsBattlePlayer() && !match.onlineNpcPlayFlg;
    // "leave" should be active exactly when `resigns` is false, and "giveup" when it is true. If
    // `resigns` is true while both rows are active, the first test finds true == true and reports
    // a change. At the next showing "leave" is off and "giveup" on, both tests fail, and the
    // layout stays.
    const bool changed = dialogMenu->GetContainer("leave")->active() == resigns ||
                         dialogMenu->GetContainer("giveup")->active() != resigns;
    dialogMenu->SetActiveContainer("leave", !resigns);
    dialogMenu->SetActiveContainer("giveup", resigns);
    return changed;
}

// Offline the banner belongs to solo games; online it is for spectators, so a player in the battle
// doesn't get it. The player data can be empty, hence the test before its use.
bool MatchMenu::GetViewVelmoraAd() const {
    if (!match.onlineFlg()) return match.IsSolo();
    const GamePlayer me = RPCManager::instance().pgm().MyPlayerData();
    return me && me->isSpectator();
}

/// The house banner goes with the menu, whoever closes that.
void MatchMenu::Step() {
    // std::exchange stores the present state and returns the previous one, and `&&` reads
    // `menuShown` after that. The condition thus holds in the one step where the menu goes from
    // shown to hidden: true before, false now.
    if (std::exchange(menuShown, dialogMenu->showFlg()) && !menuShown) {
        AdManagerReversi::instance().SetVisibleBunnerVelmora(false);
    }
}

Routine MatchMenu::ShowHelpDialog(HelpIndex index) {
    dialogHelp->SetInfo(index);
    // The dimmer stays up through the wait, and its state afterwards tells whether help is still
    // wanted.
    HideMenuDialog(false);
    co_await Seconds(FADE_TIME);
    // An online game may have ended meanwhile, and closed the dialogs.
    if (screen.fadeObj->isFadeOn()) dialogHelp->Show();
}

Routine MatchMenu::HideHelpDialog() {
    dialogHelp->Hide();
    co_await Seconds(FADE_TIME);
    // If the dimmer has gone during the wait, something else has closed the dialogs, and the menu
    // must not come back over it.
    if (screen.fadeObj->isFadeOn()) ShowMenuDialog(false);
}

void MatchMenu::OnBoardChosen(int collectionId) {
    CollectionDataManager& collection = CollectionDataManager::instanse();
    // Choosing the board already in use saves and redraws nothing, but still closes the dialog.
    // For a new one, the id is set before SetBg, which is given no id of its own.
    if (collectionId != collection.boardBgId) {
        collection.SetBoardBgId(collectionId);
        collection.Save();
        screen.boardObj->SetBg();
    }
    HideSelectBoardDialog();
}

// The menu's dimmer stays up for these.

void MatchMenu::ShowSelectBoardDialog() {
    dialogSelectBoard->Show();
}

// Ends at the game and not at the menu, unlike the dialogs wired by ReturnAfter.
void MatchMenu::HideSelectBoardDialog() {
    dialogs.Close(*dialogSelectBoard);
}

void MatchMenu::ShowHelpConfirmDialog() {
    dialogHelpConfirm->Show();
}

void MatchMenu::ShowInquialyConfirmDialog() {
    dialogInquialy->Show();
}

}  // namespace luminar
