/*
 * Wraps POSIX and std::filesystem calls for reading, replacing and creating files and folders.
 * Most failures come back as a Failure worded by Cannot; ShareFolder and the TemporaryFolder
 * constructor throw instead. Where a raw system call fails, LastError must read errno before
 * another call can change it.
 */
#include "base/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <ranges>
#include <vector>

#include "base/Text.h"

namespace luminar {
namespace {

namespace fs = std::filesystem;

Failure Cannot(std::string_view verb, const Path& path, std::error_code why) {
    return {fmt::format("cannot {} {}: {}", verb, path.string(), why.message())};
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// write may take only part of the content, so the loop goes on from there, and it tries again
// after a signal.
bool WriteAll(int descriptor, ByteView content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content = content.subspan(written);
    }
    return true;
}

}  // namespace

Path ShareFolder() {
    // Two steps up from the program: /opt/x/bin/app gives /opt/x/share/luminar.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "luminar";
}

Result<Bytes> ReadFile(const Path& path, std::size_t maxSize) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return Cannot("read", path, error);
    if (size > maxSize) return Cannot("read", path, std::make_error_code(std::errc::file_too_large));

    Bytes content(size);
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size));
    // A file that shrank since its size was taken ends the read early and fails here.
    if (!file) return Cannot("read", path, LastError());
    return content;
}

Status WriteFileAtomically(const Path& path, ByteView content) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return Cannot("write", path, error);

    // The draft lies beside its target because a rename is atomic only within one file system.
    // mkstemp opens it for the owner alone.
    std::string draft = path.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return Cannot("write", path, LastError());
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    if (!WriteAll(descriptor, content) || fdatasync(descriptor) != 0) error = LastError();
    close(descriptor);

    if (!error) fs::rename(draft, path, error);
    if (!error) return {};
    unlink(draft.c_str());
    return Cannot("write", path, error);
}

Status CreatePrivateFolder(const Path& path) {
    std::error_code error;
    std::vector<Path> missing;
    // Climbs to the nearest folder that exists, deepest first, hence the reversed order below. A
    // trailing slash gives a path without a filename, which is skipped.
    for (Path folder = path; !folder.empty() && !fs::exists(folder, error); folder = folder.parent_path()) {
        if (error) return Cannot("make", path, error);
        if (folder.has_filename()) missing.push_back(folder);
    }
    // Each folder on the way is made for the owner alone from the start, so that nobody lists its names meanwhile.
    for (const Path& folder : std::views::reverse(missing)) {
        if (mkdir(folder.c_str(), S_IRWXU) == 0) continue;
        const std::error_code why = LastError();
        // Another process may have made the folder in the meantime, which is fine if it is a
        // folder.
        if (why != std::errc::file_exists || !fs::is_directory(folder, error)) return Cannot("make", path, why);
    }
    const bool made = !missing.empty();
    fs::permissions(path, fs::perms::owner_all, error);
    if (!error && access(path.c_str(), W_OK) != 0) error = LastError();
    if (error) return Cannot(made ? "make" : "write to", path, error);
    return {};
}

bool IsSafeRelativePath(std::string_view name) {
    // Taken as unsigned, the bytes of UTF-8 letters above 0x7F do not compare as negative and so
    // pass.
    if (std::ranges::any_of(name, [](unsigned char byte) { return byte < ' ' || byte == '\\'; })) return false;
    return std::ranges::none_of(Split(name, '/'),
                                [](auto& part) { return part.empty() || part == "." || part == ".."; });
}

TemporaryFolder::TemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "luminar-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place.
    if (!mkdtemp(name.data())) throw fs::filesystem_error("cannot make a temporary folder", name, LastError());
    folder = name;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal goes unreported.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace luminar
