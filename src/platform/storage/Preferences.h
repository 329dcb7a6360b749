#pragma once

#include <string>
#include <string_view>

namespace luminar {

/// The profile's key-value store. Changes live in memory until `Flush`, a pause or the end of the run; a kill at any
/// instant leaves either the old or the new state on disk.
class Preferences final {
public:
    static bool Has(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void Delete(std::string_view key);
    static void DeleteAll();
    /// A failure is logged, and the changes stay for the next try.
    static void Flush();
};

}  // namespace luminar
