/*
 * Keeps the server's switches as text and converts them when they are read. `GetInt` and `GetBool`
 * turn their fallback into text and go through `GetString`, so received and fallback values are
 * converted alike.
 */
#include "core/remote/ServerSwitchData.h"

#include "base/Result.h"
#include "base/Text.h"
#include "core/MyJsonObject.h"
#include "platform/Singleton.h"

namespace luminar {

ServerSwitchData& ServerSwitchData::instance() {
    return Lazy<ServerSwitchData>();
}

void ServerSwitchData::ReadResponce(const MyJsonObject& block) {
    dicSwitchData.clear();
    // A switch missing from the block stays out of the map, so the getters give the fallback
    // rather than an earlier value.
    if (const MyJsonObject* chat = block["CHAT"]) dicSwitchData[SwitchKey::CHAT] = chat->AsText();
}

std::string ServerSwitchData::GetString(SwitchKey key, std::string_view fallback) const {
    return dicSwitchData.contains(key) ? dicSwitchData.at(key) : std::string(fallback);
}

int ServerSwitchData::GetInt(SwitchKey key, int fallback) const {
    const auto number = ParseInt(GetString(key, std::to_string(fallback)));
    if (!number) throw FormatError("a server switch is no number");
    return *number;
}

bool ServerSwitchData::GetBool(SwitchKey key, bool fallback) const {
    // The comparison is with the exact text, so "00" and "false" both count as on.
    return GetString(key, fallback ? "1" : "0") != "0";
}

}  // namespace luminar
