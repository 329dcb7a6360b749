#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MyJsonObject.h"

namespace luminar::MasterSource {

// Where master tables come from: the server's last copy, kept as JSON in the preferences, or a built-in CSV file.

void Store(std::string_view key, const MyJsonObject& table);
std::optional<MyJsonObject> Stored(std::string_view key);

/// The lines of the built-in "<path>.csv", up to the first empty one. Each is an object with its fields as strings
/// under `columns`, so that one reader serves both sources. Null when there is no such file.
MyJsonObject BuiltIn(std::string_view path, std::initializer_list<std::string_view> columns);
MyJsonObject ParseCsv(std::string_view text, std::initializer_list<std::string_view> columns);

/// Reads each element of an array. One for which `read` throws `FormatError` is skipped with a warning.
void ForEachRow(const MyJsonObject& table, const std::function<void(const MyJsonObject& row, int index)>& read);

}  // namespace luminar::MasterSource
