#pragma once

#include <memory>
#include <string>

#include "base/Files.h"
#include "platform/scene/Routine.h"

namespace luminar {

class Bundle;

/// A folder of the profile that holds downloaded bundles. File names come from the server: one that would lead out of
/// the folder fails like a missing file.
class BundleFolder final {
public:
    static constexpr char BUNDLE_SUFFIX[] = ".unity3d";

    explicit BundleFolder(std::string_view subFolder);

    const Path& path() const { return folder; }

    /// Fetches a bundle past every cache and stores it, whole or not at all. `outcome` must outlive the routine.
    Routine Download(std::string url, std::string fileName, Status* outcome) const;
    Result<std::shared_ptr<Bundle>> Open(const std::string& fileName) const;

private:
    Path folder;
};

}  // namespace luminar
