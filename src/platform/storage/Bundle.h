#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Files.h"

namespace luminar {

class Atlas;
class Sound;
class Texture;

/// A downloaded package of assets: a zip file of plain data, read whole and within bounds. Assets are asked for by
/// name, without an extension; one that is absent or damaged comes back null.
class Bundle final {
public:
    static Result<std::shared_ptr<Bundle>> Open(ByteView zip);
    static Result<std::shared_ptr<Bundle>> OpenFile(const Path& path);

    std::shared_ptr<const Texture> LoadTexture(std::string_view name);
    std::shared_ptr<const Atlas> LoadAtlas(std::string_view name);
    std::shared_ptr<const Sound> LoadSound(std::string_view name);

    /// The files inside, by their full names.
    const std::map<std::string, Bytes, std::less<>>& entries() const { return files; }

private:
    std::map<std::string, Bytes, std::less<>> files;
    /// Weak, so that a picture nobody shows costs only its packed bytes.
    std::map<std::string, std::weak_ptr<const Texture>, std::less<>> textures;
};

}  // namespace luminar
