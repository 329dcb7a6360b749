#pragma once

#include "records/RecordsScreen.h"
#include "records/data/GameHistoryData.h"

namespace luminar {

class HistoryConfirmDialog;
class HistoryListViewer;

/// The history screen: the player's recent games, fetched afresh, to lock or to replay. Changed locks are sent when he
/// leaves.
class HistoryController final : public RecordsScreen {
public:
    static Component& BuildScene() { return CreateScene<HistoryController>(); }

private:
    /// The list and the back button take touches in WAIT only.
    enum class State { INIT, SET_DATA, WAIT, SHOW_COMMON_MSG, CONNECT_GET_DATA, CONNECT_SAVE_DATA, TO_TITLE, TO_GAME };

    void Start() override { Run(StartInit()); }
    Routine StartInit();
    void CreateViews();
    void ChangeState(State next);
    void SetHitEnable(bool enabled);

    Routine GetData();
    Routine ShowLockLimit();
    Routine SetTargetHistoryData(GameHistoryData::Data entry);
    Routine HideConfirmDialog();
    /// Sends the changed locks first.
    Routine NextScene(State nextState);
    Routine ToConnectError();
    Routine StartToGame();

    Ref<HistoryListViewer> viewerList;
    Ref<HistoryConfirmDialog> dialogConfirm;
    GameHistoryData::Data targetData;
};

}  // namespace luminar
