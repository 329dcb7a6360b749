/*
 * Announces newly cleared missions one window at a time, commits them, and sends the mission list
 * to the server. CHECK_CLEAR_MISSION starts the announcement, which ends by moving to
 * CONNECT_SAVE_MISSION. With nothing to announce, the save is skipped. Both ways meet in
 * EnterPromptOrWait, which picks the survey, the review prompt or plain waiting.
 * MissionDataManager holds the progress throughout, so its check, commit, post and save must run
 * in that order.
 */
#include "title/notices/MissionFlow.h"

#include "client/ConnectJsonObject.h"
#include "collection/data/MissionDataManager.h"
#include "title/data/WorkSheetData.h"
#include "ui/sound/SoundManager.h"

namespace luminar {
namespace {

constexpr LabelParam LABEL_MISSION_TITLE_PARAM{
    .text = "ミッションクリア", .pos = {0, 100, 0}, .size = 40, .width = 400, .height = 50};
constexpr LabelParam LABEL_MISSION_MESSAGE_PARAM_1{.pos = {0, 18, 0}, .width = 480, .height = 56};
constexpr LabelParam LABEL_MISSION_MESSAGE_PARAM_2{
    .text = "新しい盤面を獲得しました！", .pos = {0, -24, 0}, .width = 400, .height = 50};
constexpr LabelParam LABEL_MISSION_SUB_MESSAGE_PARAM{.text = "1P GAMEのミッションから\n盤面を変更できます。",
                                                     .pos = {0, -100, 0},
                                                     .size = 24,
                                                     .width = 400,
                                                     .height = 50};

/// Its message is what the player has done.
class MissionClearDialog final : public View<MissionClearDialog, CommonNGUIDialog> {
public:
    void Init() {
        // The first message label is the window's own message, which AwaitTap fills in for the
        // mission being shown. The labels added below keep their fixed texts.
        InitWindow(DEFAULT_WIDTH, DEFAULT_HEIGHT, LABEL_MISSION_MESSAGE_PARAM_1);
        AddLabel("title", LABEL_MISSION_TITLE_PARAM);
        AddLabel("message_2", LABEL_MISSION_MESSAGE_PARAM_2);
        AddLabel("subMessage", LABEL_MISSION_SUB_MESSAGE_PARAM);
    }
};

}  // namespace

void MissionFlow::StartState(State state) {
    if (state == State::CHECK_CLEAR_MISSION) CheckClearMission();
    if (state == State::CONNECT_SAVE_MISSION) Run(ConnectSaveMission());
}

void MissionFlow::CheckClearMission() {
    auto missions = MissionDataManager::instance().CheckClearMission();
    if (missions.empty()) return EnterPromptOrWait();
    host.StopLensFlare();
    // The list is moved into the routine, which owns it across its waits and still needs it for
    // the commit at the end.
    Run(StartShowClearMissionDialog(std::move(missions)));
}

Routine MissionFlow::StartShowClearMissionDialog(std::vector<MissionDataMaster::MissionData> missions) {
    const Ref<MissionClearDialog> dialog = CreateDialog<MissionClearDialog>();
    host.fadeObj->Dim();
    for (const auto& mission : missions) {
        // The pause comes before every window, so the first waits for the dimming and later ones
        // leave a gap after the window before.
        co_await Seconds(FADE_TIME);
        PlaySe(SeType::CLEAR_MISSON);
        co_await dialog->AwaitTap("「" + MissionDataManager::GetMissionClearInfo(mission.missionType, mission.param) +
                                  "」");
        co_await PutAway(dialog);
    }
    // The commit waits until the last window has been tapped away, and comes before the boards are
    // refreshed and the save state builds its request.
    MissionDataManager::instance().CommitCheckClearMission(missions);
    host.RefreshBoards();
    host.fadeObj->Undim();
    co_await Seconds(FADE_TIME);
    host.ChangeState(State::CONNECT_SAVE_MISSION);
}

Routine MissionFlow::ConnectSaveMission() {
    MissionDataManager& missions = MissionDataManager::instance();
    // The announcement has just lifted the dimming, so it is put back for the time of the request.
    co_await EnsureDimmed();
    co_await connect().Request(ConnectType::SAVE_DATA_MISSION,
                               {{CSK_MISSION_ID_LIST, missions.GetPostServerData().value_or("")}});
    // After an error neither the local save nor the prompts are reached; TellError decides what
    // comes next.
    if (connect().errorFlg) co_return TellError();
    missions.Save();
    host.fadeObj->Undim();
    EnterPromptOrWait();
}

void MissionFlow::EnterPromptOrWait() {
    const WorkSheetData& prompts = WorkSheetData::instance();
    // If both prompts are due, the survey goes first. The lens flare is stopped just for a prompt,
    // and keeps its state when the screen goes to WAIT.
    if (!prompts.CheckWorkSheet() && !prompts.CheckReview()) return host.ChangeState(State::WAIT);
    host.StopLensFlare();
    host.ChangeState(prompts.CheckWorkSheet() ? State::SHOW_WORK_SHEET : State::SHOW_REVIEW);
}

}  // namespace luminar
