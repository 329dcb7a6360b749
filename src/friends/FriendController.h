#pragma once

#include <boost/describe/enum.hpp>

#include "friends/RelationScreen.h"
#include "friends/dialogs/FriendUserInfoDialog.h"

namespace luminar {

class BlockReleaseConfirmDialog;
class FriendListViewer;
class FriendReleaseConfirmDialog;
class FriendReserveDialog;
class FriendSearchDialog;
class InvitationDialog;

/// The friend screen. It loads the player's list, greets him with what has happened to it, and takes him from a user's
/// icon or friend code through that user's card to a request, whose outcome is a message.
class FriendController final : public RelationScreen {
public:
    // clang-format off
    enum class State {
        INIT, WAIT, VIEW_MESSAGE, VIEW_SEARCHE, VIEW_FRIEND_INFO, VIEW_RESERVE, VIEW_UNBLOCK,
        CONNECT_GET_FRIEND_LIST, CONNECT_SEARCH, CONNECT_REQUEST, CONNECT_CANCEL, CONNECT_BLOCK, CONNECT_UNBLOCK,
        CONNECT_REMOVE, TO_TITLE,
    };
    // clang-format on
    BOOST_DESCRIBE_NESTED_ENUM(State, INIT, WAIT, VIEW_MESSAGE, VIEW_SEARCHE, VIEW_FRIEND_INFO, VIEW_RESERVE,
                               VIEW_UNBLOCK, CONNECT_GET_FRIEND_LIST, CONNECT_SEARCH, CONNECT_REQUEST, CONNECT_CANCEL,
                               CONNECT_BLOCK, CONNECT_UNBLOCK, CONNECT_REMOVE, TO_TITLE)

    static Component& BuildScene() { return CreateScene<FriendController>(); }

private:
    void Start() override { ChangeState(State::INIT); }
    void ChangeState(State next);
    Routine StartState();
    Action GoTo(State next) { return Bind(this, &FriendController::ChangeState, next); }
    /// Hides the dialog first. The screen stays dim, unless it is to wait.
    Routine LeaveDialog(Ref<CommonNGUIDialog> dialog, State next);
    /// The same for a button of a dialog that may not have been made yet.
    template <class Dialog>
    Action LeaveBy(const Ref<Dialog>& dialog, State next) {
        return Bind(this, [this, &dialog, next] { Run(LeaveDialog(dialog, next)); });
    }
    void Tell(std::string_view text);

    // Arriving
    Routine Open();
    void CreateViews();
    void CreateDialogs();
    Routine LoadFriendList();
    Routine FetchRecentOpponents();
    void Greet();

    // Finding a user
    void OnClickIcon(std::string userId);
    void OnSearch(const std::string& friendCode);
    void OnBattleUser(std::string userId);
    void RejectSearch(std::string_view reason);
    Routine Search();

    // Dealing with him
    void ShowUserInfo();
    void ShowReserve();
    void OpenReserve(const UserSummary& user);
    Routine OnCardAction(FriendUserInfoDialog::Type type);
    Routine OnCardBlock();
    void OnHold();
    Routine Send(ConnectType type);
    void OnOutcomeRead();

    Ref<FriendListViewer> viewerList;
    Ref<FriendSearchDialog> dialogSearch;
    Ref<FriendUserInfoDialog> dialogUserInfo;
    Ref<FriendReserveDialog> dialogReserve;
    Ref<FriendReleaseConfirmDialog> releaseConfirmDialog;
    Ref<BlockReleaseConfirmDialog> blockReleaseConfirmDialog;
    Ref<InvitationDialog> dialogInvitaion;
    Ref<CommonNGUILabel> labelDebug;

    State state = State::INIT;
    std::string targetFriendCode;
};

}  // namespace luminar
