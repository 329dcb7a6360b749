#pragma once

#include <map>
#include <string>
#include <string_view>

namespace luminar {

class MyJsonObject;

/// The features that the server switches on and off.
class ServerSwitchData final {
public:
    enum class SwitchKey { CHAT };

    static ServerSwitchData& instance();

    /// Replaces all switches with those of an answer's "switch" block.
    void ReadResponce(const MyJsonObject& block);

    /// Each gives `fallback` for a switch that was not received.
    std::string GetString(SwitchKey key, std::string_view fallback = "") const;
    /// Throws when it is no number.
    int GetInt(SwitchKey key, int fallback = 0) const;
    /// Only "0" is off.
    bool GetBool(SwitchKey key, bool fallback = false) const;

private:
    std::map<SwitchKey, std::string> dicSwitchData;
};

}  // namespace luminar
