/*
 * Merges property tables, and packs lists of user ids into text so that they fit in a string
 * property.
 */
#include "realtime_wire/Properties.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"

namespace luminar {

PropertyTable MergeProperties(PropertyTable& table, const PropertyTable& changes) {
    PropertyTable changed;
    for (const auto& [key, value] : changes) {
        // Values of different types are never equal, so `true` replaced by 1 counts as a change.
        // Merging {b: 2, c: 3} into {a: 1, b: 2} returns only {c: 3}.
        if (const RealtimeValue* old = table.Find(key); old && *old == value) continue;
        table.Set(key, value);
        changed.Set(key, value);
    }
    return changed;
}

std::string EncodePermittedUsers(const std::vector<std::string>& userIds) {
    BinaryWriter writer;
    writer.WriteCount(userIds.size());
    for (const std::string& userId : userIds) writer.WriteString(userId);
    return EncodeBase64(writer.bytes());
}

std::vector<std::string> DecodePermittedUsers(std::string_view text) try {
    const Bytes bytes = DecodeBase64(text).value_or(Bytes{});
    BinaryReader reader(bytes);
    std::vector<std::string> userIds(reader.ReadCount());
    for (std::string& userId : userIds) userId = reader.ReadString();
    return userIds;
} catch (const FormatError&) {
    // Ids read before the damage are dropped too, so no partial list gets out.
    return {};
}

}  // namespace luminar
