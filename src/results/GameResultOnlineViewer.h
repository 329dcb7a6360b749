#pragma once

#include "results/GameResultBaseViewer.h"
#include "ui/dialogs/ConnectDialog.h"

namespace luminar {

/// The result of an online game, for its two players and for those who watched. It hands back as soon as the result has
/// been told; the match calls for the buttons once it has wound up the room.
class GameResultOnlineViewer final : public View<GameResultOnlineViewer, GameResultBaseViewer> {
public:
    void Init() override;
    Routine ShowLoseButton();
    void HideLoseButton();

private:
    void SetStartView() override;
    Routine StartViewScore() override;
    Routine StartEnd() override;
    void HideMainButton() override;
    void Retry() override { controllerGame.onRetry(); }

    std::string Message() const;
    bool SpendsLife() const;
    void AddTournamentPoints() const;
    void OfferStreak();
    bool Reports() const;
    Until SetConnectObject();
    /// Shows the spinner while the report is still under way.
    Routine AwaitReport(Until report);

    Ref<CommonNGUIButtonCircle> buttonNext;
    /// The report's, which turns only when the screen has to wait for its answer.
    Ref<ConnectDialog> spinner;
    /// The device's user is one of the two who played.
    bool playerFlg = false;
};

}  // namespace luminar
