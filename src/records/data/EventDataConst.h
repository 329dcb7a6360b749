#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "core/save/SaveBaseData.h"

namespace luminar {

class MyJsonObject;

/// The groups that contests offer, in sets. A contest names its set by its first parameter.
class EventDataConst final : public SaveBaseData {
public:
    static constexpr char SAVE_DATA_LABEL[] = "EventConstData";
    static constexpr char SAVE_DATA_VERSION[] = "1";

    struct Data {
        int constId = 0;
        int event_type = 0;
        int param = 0;  ///< the key of its set
        std::string const_name;
    };

    static EventDataConst& instanse();
    EventDataConst() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    /// Replaces the groups with those of "event_data.const", and saves.
    void OnWriteServerData(const MyJsonObject& array);
    /// Empty for an unknown set.
    std::vector<Data> GetDataList(int param) const { return dicList.ValueOr(param); }
    std::optional<Data> GetData(int param, int constId) const;

private:
    void OnSetDefault() override { dicList.Clear(); }
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;

    void File(const Data& group);

    OrderedMap<int, std::vector<Data>> dicList;
};

}  // namespace luminar
