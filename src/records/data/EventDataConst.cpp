/*
 * Keeps contest groups in memory, filed by their set's key, and carries them between the server's
 * rows, the save data and the code that looks them up. A server answer replaces everything and is
 * saved at once. OnWrite and OnRead must agree on the order of fields, since the saved form has no
 * names in it.
 */
#include "records/data/EventDataConst.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "core/MyJsonObject.h"
#include "platform/Singleton.h"

namespace luminar {

EventDataConst& EventDataConst::instanse() {
    return Lazy<EventDataConst>();
}

void EventDataConst::File(const Data& group) {
    dicList[group.param].push_back(group);
}

void EventDataConst::OnWriteServerData(const MyJsonObject& array) {
    dicList.Clear();
    for (const MyJsonObject& row : array.list) {
        File({row.GetFieldInt("const_id"), row.GetFieldInt("type"), row.GetFieldInt("param"),
              row.GetFieldString("name")});
    }
    Save();
}

std::optional<EventDataConst::Data> EventDataConst::GetData(int param, int constId) const {
    for (const Data& group : GetDataList(param)) {
        if (group.constId == constId) return group;
    }
    return std::nullopt;
}

void EventDataConst::OnWrite(BinaryWriter& writer) const {
    writer.WriteCount(dicList.size());
    for (const auto& [param, groups] : dicList) {
        writer.WriteCount(groups.size());
        for (const Data& group : groups) {
            writer.WriteInt32(group.constId);
            writer.WriteInt32(group.event_type);
            writer.WriteInt32(group.param);
            writer.WriteString(group.const_name);
        }
    }
}

void EventDataConst::OnRead(BinaryReader& reader, std::string_view readVersion) {
    // Cleared first, so data of another version leaves an empty table.
    OnSetDefault();
    if (readVersion != version) return;
    for (int sets = reader.ReadCount(); sets > 0; --sets) {
        for (int groups = reader.ReadCount(); groups > 0; --groups) {
            // Braces evaluate these reads from left to right, as OnWrite's order requires;
            // ordinary call parentheses would not promise it.
            File({reader.ReadInt32(), reader.ReadInt32(), reader.ReadInt32(), reader.ReadString()});
        }
    }
}

}  // namespace luminar
