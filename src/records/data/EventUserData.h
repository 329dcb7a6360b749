#pragma once

#include <array>
#include <optional>

namespace luminar {

class MyJsonObject;

/// The group that the player chose in each of the last three contests.
class EventUserData final {
public:
    enum class EVENT_DATE_TYPE { CURRENT, PREV, BEFORE };

    /// He has not chosen.
    static constexpr int DEFAULT_CONST_ID = 0;

    struct Data {
        int eventId = 0;
        int constId = DEFAULT_CONST_ID;
    };

    static EventUserData& instanse();

    /// Takes an answer's "event_user" block.
    void OnWriteServerData(const MyJsonObject& block);
    /// Nothing when that term had no contest.
    std::optional<Data> GetData(EVENT_DATE_TYPE type) const { return dicList.at(static_cast<int>(type)); }
    /// His group in the running contest, if he has chosen one.
    std::optional<int> CurrentChoice() const {
        const int constId = GetData(EVENT_DATE_TYPE::CURRENT).value_or(Data()).constId;
        return constId == DEFAULT_CONST_ID ? std::nullopt : std::optional(constId);
    }

private:
    std::array<std::optional<Data>, 3> dicList;
};

}  // namespace luminar
