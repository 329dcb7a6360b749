#pragma once

#include <deque>
#include <vector>

#include "match/MatchPart.h"
#include "ui/dialogs/DialogOwner.h"

namespace luminar {

class GameUserRecordDialog;

/// Keeps order among the dialogs of a match. It knows which are up, so nobody else switches the board's touches, the
/// menu button or a same-device countdown: `TurnCycle` derives those from it every frame. It also shows the messages,
/// one after another, and a player's record.
class MatchDialogs final : public MatchPart {
public:
    static constexpr int DIALOG_DEPTH = 100;
    /// The menu and the record, over the other dialogs.
    static constexpr int WINDOW_DEPTH = 200;

    struct Message {
        std::string text;
        int width = CommonNGUIDialog::DEFAULT_WIDTH;
        int height = CommonNGUIDialog::DEFAULT_HEIGHT;
        /// It closes by itself after so many seconds; with 0 only a tap closes it.
        float hideTime = 0;
        /// From the tap to its action.
        float closeTime = FADE_TIME;
        bool dims = true;
        float y = 0;
        /// For the player across the table.
        bool upsideDown = false;
        /// Runs when the message has gone.
        Action onClose;
    };

    using MatchPart::MatchPart;

    void CreateViews();

    /// Takes a dialog into account from now on. One that is not `closable` stays up through `CloseDialog`.
    void Watch(CommonNGUIDialog& dialog, bool closable = true);
    void Watch(DialogOwnerBase& owner, bool closable = true);
    /// Makes a hidden dialog at the usual depth, and watches it.
    template <class T, class... Arguments>
    T& Create(Arguments&&... arguments) {
        T& dialog = T::CreateHidden(DialogParent(), std::forward<Arguments>(arguments)...).AtDepth(DIALOG_DEPTH);
        Watch(dialog);
        return dialog;
    }

    /// Dims the screen and shows a dialog; hides it, and undims unless another is up.
    void Open(CommonNGUIDialog& dialog);
    void Open(DialogOwnerBase& owner);
    void Close(CommonNGUIDialog& dialog);
    void Close(DialogOwnerBase& owner);
    /// Does nothing while a dialog is up.
    void Undim();

    /// A dialog or the dimmer covers the game.
    bool IsViewCantHitBoardDialog() const;
    /// Hides every dialog and drops the messages.
    void CloseDialog();

    /// Shows a message as soon as the earlier ones have been closed.
    void Tell(Message message);
    bool HasMessages() const { return !messages.empty(); }
    /// Their actions never run.
    void DropMessages();

    /// Enters VIEW_MESSAGE with a message, and after its action `messegeViewEndState`, unless the state has moved on.
    void EndWithMessage(Message message, GameState messegeViewEndState);

    /// What a tap on a player's icon does.
    void ShowRecordDialog(std::string userId);

private:
    struct Watched {
        Ref<ViewBase> view;
        Ref<CommonNGUIDialog> window;
        Action hide;
    };

    Node& DialogParent() const;
    Routine ShowMessageDialog(Message message);
    Routine HideMessageDialog(float closeTime);

    std::vector<Watched> watched;
    Ref<CommonNGUIDialog> dialogCommon;
    Ref<GameUserRecordDialog> dialogRecord;
    /// The first is the one on the screen.
    std::deque<Message> messages;
    RoutineHandle showing;
};

}  // namespace luminar
