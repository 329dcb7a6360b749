#pragma once

#include "base/OrderedMap.h"

namespace luminar {

class MyJsonObject;

/// Every mission there is. The table is built on first use and stands for the run, so do not touch it before the boot
/// answer has come.
class MissionDataMaster final {
public:
    static constexpr char SAVE_DATA_LABEL[] = "MissionMasterData";

    enum class MissionType {
        CHALLENGE_GET_STAR_NUMBER,
        CHALLENGE_WIN_PERFECT_NUMBER,
        CHALLENGE_WIN_COLOR_BOTH,
        DAILY_PLAY_NUMBER,
        DAILY_WIN_NUMBER,
        DAILY_WINNING_STREAK_NUMBER,
        TOURNAMENT_PLAY_NUMBER,
        TOURNAMENT_WIN_NUMBER,
        TOURNAMENT_WINNING_STREAK_NUMBER,
        FREE_PLAY_NUMBER,
        FREE_WIN_NUMBER,
        FREE_WINNING_STREAK_NUMBER,
        FRIEND_INVITE,
        FRIEND_aikotoFACE_TO_FACE,
        FRIEND_WATCHWORD,
        FRIEND_REGISTRATION_NUMBER,
        RANKING_THIS_MONTH_IN,
        CHALLENGE_WIN_LEVEL,
    };

    struct MissionData {
        int missionId = 0;
        MissionType missionType{};
        int param = 0;         ///< the number to reach
        int collectionId = 0;  ///< the picture it unlocks
    };

    static const MissionDataMaster& instance();
    MissionDataMaster();

    /// Keeps an answer's "mst_data.mission_data" for the next time the table is built.
    static void OnWriteMasterData(const MyJsonObject& mstData);

    /// Both are null when there is none. The second is the first mission that unlocks the picture.
    const MissionData* GetData(int missionId) const { return missionDataList.Find(missionId); }
    const MissionData* GetDataToCollectionId(int collectionId) const;
    const OrderedMap<int, MissionData>& GetDataList() const { return missionDataList; }

private:
    OrderedMap<int, MissionData> missionDataList;
};

}  // namespace luminar
