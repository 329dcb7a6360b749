#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Enums.h"
#include "matchview/bars/GameTimeLimitObject2.h"
#include "matchview/bars/PlayerPlate.h"
#include "matchview/bars/SpectatorBoard.h"

namespace luminar {

class UserInfoData;

/// What the bars along the top and the bottom of a match share: a strip that slides in from the screen's edge, the
/// plate of one player, his countdown, and a board of spectators. It is told whom to show, and keeps asking for that
/// user's profile and icon until both have come; then the plate slides in.
class PlayerBar : public ViewBase {
public:
    /// Null while the user has no icon yet.
    using DelegateGetUserIcon = std::function<GameUserIconObject*(const std::string& userId)>;
    using IconAction = SpectatorBoard::IconAction;

    Routine Show();
    /// At once. The next `Show` brings the plate back too.
    Routine Hide();
    void SetShowFlg(bool shown) { showFlg = shown; }

    /// `newGameMode` is the mode in which that user plays. Naming the present user changes nothing.
    void SetUserId(std::string_view newUserId, GameMode newGameMode);
    /// For the computer and the players on this device, whose profiles are made up.
    void SetUserInfoData(std::shared_ptr<const UserInfoData> info);
    /// For a player who has left.
    void ClearInfo();
    const std::string& userId() const { return shownUserId; }
    std::string GetUserName() const;

    /// EMPTY hides the disc and the count.
    void SetColor(GridState color);
    GridState stoneColor() const { return shownColor; }
    void SetGetNum(int num) { plate->SetGetNum(num); }
    void UpdateWins();
    void SetClearWins() { plate->SetWinStreak(0); }
    /// Both do nothing until the icon has come.
    void ShowPlayerCursor() { SetCursor(true); }
    void HidePlayerCursor() { SetCursor(false); }
    /// The marks of the daily puzzle's pieces.
    void AddPiece() { plate->AddPiece(); }
    void DestroyPiece() { plate->DestroyPiece(); }

    void AddSpector(GameUserIconObject& icon) { spectators->Add(icon); }
    /// False when the icon is not this bar's; the caller then disposes of it himself.
    bool RemoveSpector(GameUserIconObject& icon) { return spectators->Remove(icon); }
    void Spector2Player(GameUserIconObject& icon) { spectators->Release(icon); }
    void ClearSepctor() { spectators->Clear(); }
    int GetSpectorNum() const { return spectators->count(); }

    Ref<GameTimeLimitObject2> timeLimitPlayer;
    GameMode gameMode = GameMode::ALL;
    /// The first free depth over the bar.
    int techniqDepth = 0;

protected:
    void InitBar(Vec3 closePos, const PlayerPlate::Layout& plateLayout, const SpectatorBoard::Layout& boardLayout,
                 DelegateGetUserIcon getUserIcon, IconAction onRemoveIcoon, Action timeLimitAction);
    void Step() override;

    virtual bool MayShowWins() const;
    /// The shown player's turn has begun, or is over.
    virtual void OnTurn(bool /*toMove*/) {}
    virtual void OnHide() {}

    /// Slides with all that is not on the plate.
    Ref<Node> objStrip;
    Ref<PlayerPlate> plate;
    Ref<SpectatorBoard> spectators;

private:
    void SetCursor(bool shown);
    void FetchUser();

    Vec3 stripClosePos{0, 0, 0};
    DelegateGetUserIcon onGetUserIcon;
    std::string shownUserId;
    std::shared_ptr<const UserInfoData> userInfoData;
    GridState shownColor = GridState::EMPTY;
    bool showFlg = false;
    bool showUserInfoFlg = false;
};

}  // namespace luminar
