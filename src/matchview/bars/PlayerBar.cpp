/*
 * Runs one player's bar by polling. `SetUserId` names the user and drops the old profile and icon;
 * `Step` then asks through `FetchUser` until both are there, slides the plate in and seats the
 * spectators. The strip follows `showFlg` and the plate `showUserInfoFlg`, which outlives a `Hide`
 * so that the next `Show` can bring the plate back. `InitBar` has to run before the other methods,
 * which use the plate and the board without testing them; `Step` alone waits for the plate.
 */
#include "matchview/bars/PlayerBar.h"

#include <optional>

#include "core/GlobalData.h"
#include "core/user/UserInfoData.h"
#include "core/user/UserRecord.h"
#include "ui/tween/MyTween.h"

namespace luminar {
namespace {

constexpr Vec3 STRIP_OPEN_POS{0, 0, 0};
constexpr float SHOW_TIME = 0.5f;
constexpr float PLATE_SLIDE_TIME = 0.3f;

/// Nothing for a mode in which no streak is shown.
std::optional<UserRecord::DATA_TYPE> StreakRecordOf(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::ONLINE_FREE: return UserRecord::DATA_TYPE::ONLINE_FREE;
    case GameMode::ONLINE_PASSWORD: return UserRecord::DATA_TYPE::ONLINE_PASSWORD;
    case GameMode::ONLINE_RANKING: return UserRecord::DATA_TYPE::ONLINE_TOURNAMENT;
    default: return std::nullopt;
    }
}

}  // namespace

void PlayerBar::InitBar(Vec3 closePos, const PlayerPlate::Layout& plateLayout,
                        const SpectatorBoard::Layout& boardLayout, DelegateGetUserIcon getUserIcon,
                        IconAction onRemoveIcoon, Action timeLimitAction) {
    stripClosePos = closePos;
    onGetUserIcon = std::move(getUserIcon);
    objStrip = node().CreateChild("ObjStrip");
    objStrip->SetPosition(stripClosePos);
    spectators = SpectatorBoard::Create(objStrip, boardLayout, std::move(onRemoveIcoon));
    plate = PlayerPlate::Create(this, plateLayout);
    // A child of the plate, so it slides along with it.
    timeLimitPlayer = GameTimeLimitObject2::CreateHidden(plate, std::move(timeLimitAction));
    plate->PlaceOverIcon(*timeLimitPlayer);
}

Routine PlayerBar::Show() {
    if (showFlg) co_return;
    showFlg = true;
    MyTween::Add(objStrip, SHOW_TIME).Move(STRIP_OPEN_POS);
    // Otherwise the plate waits for `Step`, which slides it in once profile and icon are there.
    if (showUserInfoFlg) plate->SlideIn(SHOW_TIME);
    // The bottom bar tucks its board away as it hides; its spectators must not come back standing on nothing.
    spectators->Settle();
    // Ends after 0.25 of the 0.5 seconds, so whoever awaits it goes on while the strip is still
    // sliding.
    co_await Seconds(SHOW_TIME / 2);
}

Routine PlayerBar::Hide() {
    if (!showFlg) co_return;
    showFlg = false;
    // A slide still running from `Show` would pull the strip out again after it has been put back.
    MyTween::Clear(objStrip);
    objStrip->SetPosition(stripClosePos);
    plate->SlideOut(0);
    OnHide();
    co_await NextFrame();
}

void PlayerBar::Step() {
    if (!plate) return;
    FetchUser();
    // The flag makes this happen once per appearance, not in each frame.
    if (showFlg && !showUserInfoFlg && userInfoData && plate->HasUserIcon()) {
        showUserInfoFlg = true;
        plate->SlideIn(PLATE_SLIDE_TIME);
        spectators->Seat();
    }
    spectators->ApplyQueues();
}

void PlayerBar::FetchUser() {
    // A null answer leaves `userInfoData` empty, so the question is put again in the next step. An
    // empty id asks for nothing.
    if (!userInfoData && !shownUserId.empty()) {
        if (auto info = GlobalData::instance().GetUserInfo(shownUserId)) {
            SetUserInfoData(std::move(info));
            // Only after the profile is set, because without one `UpdateWins` clears the streak.
            UpdateWins();
        }
    }
    // The icon is asked for by the profile's own id, so it cannot come before the profile. This
    // serves made-up profiles too.
    if (userInfoData && !plate->HasUserIcon() && onGetUserIcon) {
        if (GameUserIconObject* icon = onGetUserIcon(userInfoData->userId)) plate->SetUserIcon(*icon);
    }
}

void PlayerBar::SetUserId(std::string_view newUserId, GameMode newGameMode) {
    if (newUserId == shownUserId) return;
    gameMode = newGameMode;
    shownUserId = newUserId;
    // Only an empty id sends the plate away. From one user straight to another it stays in, and
    // its contents are replaced as they come.
    if (showUserInfoFlg && shownUserId.empty()) {
        showUserInfoFlg = false;
        plate->SlideOut(PLATE_SLIDE_TIME);
    }
    userInfoData = nullptr;
    plate->ForgetUserIcon();
    OnTurn(false);
    SetClearWins();
}

void PlayerBar::SetUserInfoData(std::shared_ptr<const UserInfoData> info) {
    userInfoData = std::move(info);
    if (userInfoData) plate->SetName(userInfoData->GetUserName(GlobalData::instance().gameMode));
}

void PlayerBar::ClearInfo() {
    SetUserId("", GameMode::ALL);
    // Repeated here because `SetUserId` returns at once when the id is already empty, though a
    // profile may have come through `SetUserInfoData`.
    userInfoData = nullptr;
    plate->ForgetUserIcon();
    SetColor(GridState::EMPTY);
    SetGetNum(0);
}

std::string PlayerBar::GetUserName() const {
    return userInfoData ? userInfoData->GetUserName(GameMode::ALL) : "";
}

void PlayerBar::SetColor(GridState color) {
    shownColor = color;
    plate->SetColor(color);
}

bool PlayerBar::MayShowWins() const {
    const GameMode playing = GlobalData::instance().gameMode;
    return playing == GameMode::ONLINE_FREE || playing == GameMode::ONLINE_PASSWORD;
}

void PlayerBar::UpdateWins() {
    const auto record = StreakRecordOf(gameMode);
    // Two modes count here: `MayShowWins` looks at the match being played, the record at the mode
    // of the user. A user of ONLINE_RANKING in an ONLINE_FREE match shows his ONLINE_TOURNAMENT
    // streak.
    if (!userInfoData || !record || !MayShowWins()) return SetClearWins();
    plate->SetWinStreak(UserRecord::instanse().GetData(shownUserId, *record).seq_now);
}

void PlayerBar::SetCursor(bool shown) {
    // The cursor is a sprite on the icon, so the plate cannot show one without it; `OnTurn` is
    // held back as well.
    if (!plate->HasUserIcon()) return;
    plate->SetCursor(shown);
    OnTurn(shown);
}

}  // namespace luminar
