#pragma once

#include "match/online/OnlinePlay.h"

namespace luminar {

class GameGiveUpConfirmDialog;
class GameLeaveConfirmDialog;
class PhotonErrorDisconnectDialog;

/// The dialogs by which a player parts from an online game: he leaves, he resigns, or his connection is lost.
class LeaveDialogs final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;

    void CreateViews();

    void ShowLeaveDialogFromReadyState();
    void ShowLeaveDialogFromMenu();
    /// For a game that starts while the player is still asked. Does nothing otherwise.
    void CloseLeaveDialog();
    void ShowGiveUpConfirmDialog();

    /// Tells of a lost connection. While it returns true the match stands still.
    bool CheckDisconnect();

private:
    void HideLeaveDialogLeaveFromReadyState();
    void HideLeaveDialogLeaveFromMenu();
    void OnGiveUp();
    void HideGiveUpConfirmDialog();
    void OnDisconnectConfirmed();

    Ref<GameLeaveConfirmDialog> dialogLeaveConfirm;
    Ref<GameGiveUpConfirmDialog> dialogGiveUpConfirm;
    Ref<PhotonErrorDisconnectDialog> dialogDCErrer;
};

}  // namespace luminar
