/*
 * Wraps file access and table parsing for the bakers, reporting a failed write as an exception and
 * returning folder listings in a fixed order.
 */
#include "bake/SourceFiles.h"

#include <algorithm>
#include <stdexcept>

#include "base/Files.h"
#include "base/Text.h"

namespace luminar::bake {

namespace fs = std::filesystem;

std::string ReadSource(const fs::path& file) {
    return std::string(AsText(*ReadFile(file)));
}

void WriteBaked(const fs::path& file, std::string_view bytes) {
    if (const Status written = WriteFileAtomically(file, AsBytes(bytes)); !written)
        throw std::runtime_error(written.error());
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    // A missing folder gives an empty list, where the iterator below would throw.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting gives the same list on each run and
    // machine.
    std::ranges::sort(files);
    return files;
}

std::vector<fs::path> FoldersIn(const fs::path& folder) {
    std::vector<fs::path> folders;
    if (!fs::is_directory(folder)) return folders;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    std::ranges::sort(folders);
    return folders;
}

std::vector<std::vector<std::string>> ParseTable(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Split(text, '\n')) {
        // The '#' counts only as the very first character: a line with a space before it is kept
        // as a row.
        if (!line.empty() && line.front() != '#') rows.push_back(Split(line, '\t'));
    }
    return rows;
}

}  // namespace luminar::bake
