#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "core/save/SaveBaseData.h"

namespace luminar {

class MyJsonObject;

/// The timed events that the server last announced.
class EventDataMaser final : public SaveBaseData {
public:
    static constexpr char SAVE_DATA_LABEL[] = "EventMasterData";
    static constexpr char SAVE_DATA_VERSION[] = "1";

    /// A period in which playing costs no life, and a contest between groups.
    enum class EVENT_TYPE { NO_LIFE_PLAY = 1, SELECT_RANKING = 2 };

    struct Data {
        int eventId = 0;
        EVENT_TYPE type{};
        DateTime start;
        DateTime end;
        /// A contest's first is the key of its groups in `EventDataConst`.
        std::array<int, 5> param{};
        std::string title;
        /// With the server's escapes in it.
        std::string body;
    };

    static EventDataMaser& instanse();
    EventDataMaser() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    /// Replaces the events with those of "event_data.master" whose dates can be read, and saves.
    void OnWriteServerData(const MyJsonObject& array);
    std::optional<Data> GetData(int eventId) const;
    /// Whether playing was free at the time of the server's last answer.
    bool CheckLifeFreeEvent() const;

private:
    void OnSetDefault() override { dicList.Clear(); }
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;

    OrderedMap<int, Data> dicList;
};

}  // namespace luminar
