/*
 * Answers GET and HEAD with files from one folder. A request's name is first resolved to a real
 * path inside the folder, then its contents are looked up among those still being sent, and read
 * from disk only when no current copy is alive. Worker threads share that table under a mutex,
 * while the answers own the contents.
 */
#include "server/http/StaticFolder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>

namespace luminar::server {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<std::string_view, std::string_view> CONTENT_TYPES[] = {
    {".html", "text/html; charset=utf-8"},
    {".json", "application/json"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".ogg", "audio/ogg"},
    {".zip", "application/zip"},
};

std::string ContentTypeOf(const fs::path& file) {
    // Compared exactly, so ".PNG" is sent as "application/octet-stream".
    for (const auto& [extension, type] : CONTENT_TYPES) {
        if (file.extension() == extension) return std::string(type);
    }
    return "application/octet-stream";
}

/// Where the name really leads, when that is a file inside the folder.
std::optional<fs::path> Resolve(const fs::path& folder, const std::string& name) {
    // System calls end a path at a NUL, so the file opened would differ from the name checked.
    if (name.find('\0') != name.npos) return std::nullopt;
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return std::nullopt;
    // `relative_path` drops a leading slash, since joining an absolute path would replace the
    // root. `canonical` then follows links and dots, and fails for a missing file.
    const fs::path file = fs::canonical(root / fs::path(name).relative_path(), error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;
    // Compared part by part, not as text: "/srv/web2/a" begins with the letters of "/srv/web" but
    // is not inside it.
    if (std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first != root.end()) return std::nullopt;
    return file;
}

std::shared_ptr<const std::string> ReadWhole(const fs::path& file, std::uintmax_t size) {
    auto content = std::make_shared<std::string>(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails also when the file has shrunk below `size`, so no partly filled string is returned.
    if (!stream.read(content->data(), std::ssize(*content))) return nullptr;
    return content;
}

}  // namespace

/// The contents of the files that answers are sending, each held for as long as one of them is.
class StaticFolder::Contents final {
public:
    /// Nothing when the file cannot be read.
    std::shared_ptr<const std::string> Of(const fs::path& file) {
        std::error_code error;
        // Taken before the read: if the file changes meanwhile, the contents are filed under the
        // old version and the next request reads anew.
        const Version version{fs::last_write_time(file, error), fs::file_size(file, error)};
        if (error) return nullptr;
        {
            const std::scoped_lock lock(mutex);
            if (const auto known = files.find(file); known != files.end() && known->second.version == version) {
                if (auto content = known->second.content.lock()) return content;
            }
        }
        // Read without the lock, so a large file does not hold up requests for others. Two threads
        // may read the same file at once; the later entry replaces the earlier.
        auto content = ReadWhole(file, version.size);
        if (content) {
            const std::scoped_lock lock(mutex);
            files.insert_or_assign(file, Held{version, content});
        }
        return content;
    }

private:
    struct Version {
        fs::file_time_type written;
        std::uintmax_t size;
        bool operator==(const Version&) const = default;
    };
    struct Held {
        Version version;
        // Weak, so the table does not keep contents in memory once the last answer lets go.
        std::weak_ptr<const std::string> content;
    };

    std::mutex mutex;
    std::map<fs::path, Held> files;  // at most one for each file of the folder
};

StaticFolder::StaticFolder(fs::path folder) : folder(std::move(folder)), contents(std::make_shared<Contents>()) {}

Response StaticFolder::operator()(const Request& request) const {
    if (request.method != "GET" && request.method != "HEAD") return Response::Refusal(405, "Files can only be read.");
    const auto file = Resolve(folder, request.subPath);
    if (!file) return Response::Refusal(404, "No such file.");

    auto content = contents->Of(*file);
    if (!content) return Response::Refusal(500, "The file cannot be read.");
    return Response::Shared(ContentTypeOf(*file), std::move(content));
}

}  // namespace luminar::server
