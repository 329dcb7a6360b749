#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace luminar::bake {

/// The whole file. Throws when it cannot be read.
std::string ReadSource(const std::filesystem::path& file);

/// Writes through a temporary file, so that a reader or another baker never sees half of it. Throws on failure.
void WriteBaked(const std::filesystem::path& file, std::string_view bytes);

/// The files in and below `folder`, sorted; none when the folder does not exist.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

/// The folders directly in `folder`, sorted.
std::vector<std::filesystem::path> FoldersIn(const std::filesystem::path& folder);

/// The rows of tab-separated text, without blank lines and lines that start with '#'.
std::vector<std::vector<std::string>> ParseTable(const std::string& text);

}  // namespace luminar::bake
