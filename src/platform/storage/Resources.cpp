/*
 * Loads asset files from the resources folder and shares them through a cache keyed by path and
 * extension. The typed loaders differ only in the function they hand to `Load`, which looks up the
 * entry, reads the file through `LoadBytes` and stores what the function makes. A failed load
 * leaves a null entry, so the next request tries the file again.
 */
#include "platform/storage/Resources.h"

#include <map>

#include "base/Files.h"
#include "base/Log.h"
#include "platform/Journal.h"
#include "platform/Singleton.h"
#include "platform/audio/Sound.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Atlas.h"

namespace luminar {
namespace {

struct Cache {
    struct Entry {
        // Untyped, so that one map holds all kinds; the extension in the key tells them apart for
        // the cast in `Load`.
        std::shared_ptr<const void> asset;
        bool usedLately = true;
    };

    Path folder = ShareFolder() / "resources";
    std::map<std::string, Entry> entries;
};

/// `make` turns the file's bytes into the asset, or into null.
template <class Asset, class Make>
std::shared_ptr<const Asset> Load(std::string_view path, std::string_view extension, Make make) {
    const std::string file = std::string(path).append(extension);
    // The reference must outlast nested loads: an atlas loads its pages while its own entry is
    // being filled, and a `std::map` does not move its entries on insertion.
    Cache::Entry& entry = Lazy<Cache>().entries[file];
    if (!entry.asset) {
        if (auto bytes = Resources::LoadBytes(file)) entry.asset = make(std::move(*bytes));
        if (!entry.asset) Journal::instance().missingAssets.insert(file);
    }
    entry.usedLately = true;
    return std::static_pointer_cast<const Asset>(entry.asset);
}

std::string NameOf(std::string_view path) {
    // Without a slash `rfind` gives `npos`, which wraps to 0 when 1 is added, so the whole path is
    // kept.
    return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace

std::shared_ptr<const Atlas> Resources::LoadAtlas(std::string_view path) {
    return Load<Atlas>(path, ".atlas", [&](const Bytes& index) {
        // Page 2 of "Sprites/Atlas/UI" is read from "Sprites/Atlas/UI.2.png".
        const auto loadPage = [&](int page) { return LoadTexture(fmt::format("{}.{}", path, page)); };
        const auto atlas = Atlas::Parse(NameOf(path), AsText(index), loadPage);
        if (!atlas) Log::Error("{}: {}", path, atlas.error());
        return atlas ? *atlas : nullptr;
    });
}

std::shared_ptr<const Texture> Resources::LoadTexture(std::string_view path) {
    return Load<Texture>(path, ".png", Texture::FromFileBytes);
}

std::shared_ptr<const Material> Resources::LoadMaterial(std::string_view path) {
    return Load<Material>(path, ".material", [&](const Bytes& text) {
        const auto material = Material::Parse(AsText(text));
        if (!material) Log::Error("{}: {}", path, material.error());
        return material ? std::make_shared<const Material>(*material) : nullptr;
    });
}

std::shared_ptr<const Sound> Resources::LoadSound(std::string_view path) {
    return Load<Sound>(path, ".ogg", [&](Bytes ogg) { return Sound::FromOgg(NameOf(path), std::move(ogg)); });
}

std::optional<Bytes> Resources::LoadBytes(std::string_view path) {
    if (Exists(path)) {
        if (auto bytes = ReadFile(Lazy<Cache>().folder / path)) return std::move(*bytes);
    }
    Journal::instance().missingAssets.emplace(path);
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
    // With an error code the check returns false on a file system error and does not throw.
    std::error_code ignored;
    return IsSafeRelativePath(path) && std::filesystem::is_regular_file(Lazy<Cache>().folder / path, ignored);
}

void Resources::ReleaseUnused() {
    auto& entries = Lazy<Cache>().entries;
    // A count of 1 is the cache's own hold, and 0 is an entry whose load failed.
    std::erase_if(entries,
                  [](const auto& item) { return !item.second.usedLately && item.second.asset.use_count() <= 1; });
    // Cleared after the sweep: an asset loaded just before this call survives it, and goes at the
    // next one if it is neither held nor asked for by then.
    for (auto& [file, entry] : entries) entry.usedLately = false;
}

}  // namespace luminar
