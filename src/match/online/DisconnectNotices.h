#pragma once

#include "match/online/OnlinePlay.h"
#include "matchview/dialogs/GameDissconnectWaitDialog.h"

namespace luminar {

/// What a room of friends is told when a battle player drops out. The waiting dialog is up for as long as somebody is
/// waited for, whatever ends that, and the player's countdown stands still meanwhile.
class DisconnectNotices final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;

    void CreateViews();
    void Update();

    void ShowDisconnectCpuDialog();
    void ShowDisconnectBackDialog();

private:
    using Mode = GameDissconnectWaitDialog::Mode;

    /// Empty when nobody is.
    std::string AwaitedUserId() const;
    Routine ShowDissconeectWaitDialog(std::string userId);
    Routine ChangeDissconeectWaitDialog(Mode mode);
    void ChangeMode(Mode mode);
    void OnConfirm(bool reconnect, std::string userId);
    void Tell(std::string text);

    Ref<GameDissconnectWaitDialog> dialogDisconnectWait;
    /// The dialog's coming, going or change of mode.
    RoutineHandle transition;
    bool telling = false;
};

}  // namespace luminar
