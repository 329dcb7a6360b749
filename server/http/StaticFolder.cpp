#include "server/http/StaticFolder.h"

#include <algorithm>
#include <fstream>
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
    for (const auto& [extension, type] : CONTENT_TYPES) {
        if (file.extension() == extension) return std::string(type);
    }
    return "application/octet-stream";
}

/// Where the name really leads, when that is a file inside the folder.
std::optional<fs::path> Resolve(const fs::path& folder, const std::string& name) {
    if (name.find('\0') != name.npos) return std::nullopt;
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return std::nullopt;
    const fs::path file = fs::canonical(root / fs::path(name).relative_path(), error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;
    if (std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first != root.end()) return std::nullopt;
    return file;
}

}  // namespace

Response StaticFolder::operator()(const Request& request) const {
    if (request.method != "GET" && request.method != "HEAD") return Response::Refusal(405, "Files can only be read.");
    const auto file = Resolve(folder, request.subPath);
    if (!file) return Response::Refusal(404, "No such file.");

    std::string content(fs::file_size(*file), '\0');
    std::ifstream stream(*file, std::ios::binary);
    if (!stream.read(content.data(), std::ssize(content))) return Response::Refusal(500, "The file cannot be read.");
    return Response::Ok(ContentTypeOf(*file), std::move(content));
}

}  // namespace luminar::server
