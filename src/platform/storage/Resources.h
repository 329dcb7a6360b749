#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/Bytes.h"

namespace luminar {

class Atlas;
class Material;
class Sound;
class Texture;

/// The built-in assets, by their paths without an extension. What does not exist comes back null and is written into
/// the `Journal` as missing. Everything is loaded once and shared.
class Resources final {
public:
    /// An atlas or a bitmap font: "Sprites/Atlas/UI", "Prefabs/Font/NumberCommonSet".
    static std::shared_ptr<const Atlas> LoadAtlas(std::string_view path);
    static std::shared_ptr<const Texture> LoadTexture(std::string_view path);
    static std::shared_ptr<const Material> LoadMaterial(std::string_view path);
    static std::shared_ptr<const Sound> LoadSound(std::string_view path);
    static std::optional<Bytes> LoadBytes(std::string_view path);

    /// For a data file that need not be there; asking is not a miss.
    static bool Exists(std::string_view path);

    /// Frees what nobody holds and nobody has asked for since the previous call.
    static void ReleaseUnused();
};

}  // namespace luminar
