#pragma once

#include "records/RecordsScreen.h"

namespace luminar {

class UserRecordInfoViewer;
class UserRecordListViewer;

/// The record screen: the statistics of the user whom `RecordsRequest` names. Another user's are fetched first, and
/// forgotten on leaving.
class UserRecordController final : public RecordsScreen {
public:
    static Component& BuildScene() { return CreateScene<UserRecordController>(); }

private:
    void Start() override { Run(StartInit()); }
    Routine StartInit();
    void ShowUser();
    Routine StartToPrevScene();

    std::string targetUserId;
    Ref<UserRecordInfoViewer> viewerInfo;
    Ref<UserRecordListViewer> viewerList;
};

}  // namespace luminar
