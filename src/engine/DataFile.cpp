/*
 * Resolves engine file names against the resources folder, so callers need only test for empty
 * bytes.
 */
#include "engine/DataFile.h"

#include "base/Files.h"
#include "base/Log.h"

namespace luminar {

Bytes ReadDataFile(std::string_view name) {
    auto bytes = ReadFile(ShareFolder() / "resources" / name);
    if (bytes) return *std::move(bytes);
    Log::Warning("{}", bytes.error());
    return {};
}

}  // namespace luminar
