#pragma once

#include <map>

namespace luminar {

class MyJsonObject;

/// The switches that the server sets for this player alone.
class TriggerData final {
public:
    enum class TRIGGER_TYPE { REVIEW_FLAG = 1, TUTORIAL, FIRST_TIME_PRESENT, WORK_SHEET_FLAG };

    static TriggerData& instance();

    /// Replaces them all with those of an answer's "trigger_data" block.
    void OnWriteServerData(const MyJsonObject& array);
    /// 1 is on; 0 for one that was not sent.
    int GetData(TRIGGER_TYPE type) const { return triggerList.contains(type) ? triggerList.at(type) : 0; }

private:
    std::map<TRIGGER_TYPE, int> triggerList;
};

}  // namespace luminar
