#pragma once

#include "collection/data/MissionDataMaster.h"
#include "title/TitleFlow.h"

namespace luminar {

/// The last step of every arrival: announces and reports the missions that have been cleared, and goes on to the survey
/// or the review prompt if one is due.
class MissionFlow final : public TitleFlow {
public:
    using TitleFlow::TitleFlow;

    void StartState(State state) override;

private:
    void CheckClearMission();
    Routine StartShowClearMissionDialog(std::vector<MissionDataMaster::MissionData> missions);
    Routine ConnectSaveMission();
    void EnterPromptOrWait();
};

}  // namespace luminar
