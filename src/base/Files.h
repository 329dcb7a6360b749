#pragma once

#include <filesystem>
#include <string_view>

#include "base/Bytes.h"
#include "base/Result.h"

namespace luminar {

using Path = std::filesystem::path;

/// Where the build put the baked assets: share/luminar beside the folder of the running program.
Path ShareFolder();

/// Fails for anything but a regular file of at most `maxSize` bytes.
Result<Bytes> ReadFile(const Path& path, std::size_t maxSize = 256 << 20);

/// Replaces the file in one step, so that a kill at any instant leaves the old or the new content. Missing folders
/// are made. Only the owner can read the file.
Status WriteFileAtomically(const Path& path, ByteView content);

/// Makes the folder and the parents it lacks, and lets only the owner enter the folder and what was made; parents
/// that were there stay as they are.
Status CreatePrivateFolder(const Path& path);

/// Whether a name from outside stays inside the folder it is appended to.
bool IsSafeRelativePath(std::string_view name);

/// A new empty folder that is removed, with all it holds, when this object goes.
class TemporaryFolder final {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& path() const { return folder; }

private:
    Path folder;
};

}  // namespace luminar
