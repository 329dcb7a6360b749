#pragma once

#include "client/ConnectType.h"
#include "ui/screen/ScreenController.h"

namespace luminar {

class BlockConfirmDialog;
class ConnectDialog;
class ConnectJsonObject;

/// What the friend screen and the request screen share: the requests that change the player's relation to one other
/// user, the words for their outcomes, and the question before a block.
class RelationScreen : public ScreenController {
protected:
    static constexpr Vec3 DIALOG_POS{0, -80, 0};
    static constexpr char TEXT_ERROR[] = "エラーが発生しました。";
    static constexpr char TEXT_CONNECT_ERROR[] = "通信エラーが発生しました。";
    static constexpr char TEXT_NO_PLAYER[] = "プレイヤーは存在しません。";

    /// Where the plate above the list stands.
    static Vec3 InfoPos();

    /// The wall, the header, the dimmer, the message and the means to talk to the server. Returns the next free depth
    /// of the middle panel.
    int CreateFrame(Header::CaptionType caption);

    /// A new hidden dialog, a little below the middle.
    template <class Dialog, class... Arguments>
    Dialog& CreateDialog(Arguments&&... arguments) {
        Dialog& dialog = Dialog::CreateHidden(panelDialog, std::forward<Arguments>(arguments)...);
        dialog.SetPos(DIALOG_POS);
        return dialog.AtDepth(DIALOG_DEPTH);
    }
    /// `fadeOnFlg` keeps the screen dim for what follows.
    Routine HideDialog(Ref<CommonNGUIDialog> dialog, bool fadeOnFlg);
    void CreateBlockConfirm(Action onBlock, const Action& onClose);
    /// False when nothing is known of the target, and so nothing is shown.
    bool ShowBlockConfirm();

    /// The next message, which a tap closes before `afterTap`.
    void PrepareMessage(std::string_view text, Action afterTap);
    void ShowPreparedMessage();

    /// Ends at once when the screen is dim already.
    Routine AwaitDim();
    /// Those who are not cached, one after the other. One that fails stays unknown.
    Routine FetchProfiles(std::vector<std::string> userIds);
    /// Sends one of the five requests about the target, and prepares the message on its outcome.
    Routine ChangeRelation(ConnectType type, Action afterTap);

    Ref<ConnectJsonObject> connectObject;
    Ref<ConnectDialog> dialogConnect;
    Ref<BlockConfirmDialog> blockConfirmDialog;
    /// The user whom the next dialog or request is about.
    std::string targetUserId;

private:
    static std::string OutcomeText(const ConnectJsonObject& request);
};

}  // namespace luminar
