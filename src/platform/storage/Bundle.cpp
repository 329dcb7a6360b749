/*
 * Unpacks a whole zip archive into memory and makes textures, atlases and sounds from its entries
 * on request. Open checks the entry count first and each size before unpacking, so a caller gets a
 * bundle with all its entries or a failure. The loaders find an entry by name plus extension and
 * return null when there is none.
 */
#include "platform/storage/Bundle.h"

#include <fmt/core.h>
#include <zip.h>

#include "platform/audio/Sound.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Atlas.h"

namespace luminar {
namespace {

constexpr zip_int64_t MAX_ENTRIES = 256;
// 64 MiB for all the entries of a bundle together.
constexpr std::size_t MAX_UNPACKED_SIZE = 64 << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive OpenArchive(ByteView zip) {
    // The 0 leaves the bytes with the caller: the archive reads from them directly, so they must
    // outlive it.
    zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr) : nullptr, zip_discard);
    // An opened archive owns its source; after a failure the source still has to be freed here.
    if (!archive) zip_source_free(source);
    return archive;
}

std::optional<Bytes> Unpack(zip_t& archive, zip_uint64_t index, std::size_t size) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(&archive, index, 0), zip_fclose);
    // One spare byte gives the read that tests for the end a place to go, even when the entry is
    // empty.
    Bytes content(size + 1);
    if (!file || zip_fread(file.get(), content.data(), size) != static_cast<zip_int64_t>(size)) return std::nullopt;
    // The checksum is only tested by a read that meets the end.
    if (zip_fread(file.get(), &content.back(), 1) != 0) return std::nullopt;
    content.pop_back();
    return content;
}

}  // namespace

Result<std::shared_ptr<Bundle>> Bundle::Open(ByteView zip) {
    const Archive archive = zip.empty() ? Archive(nullptr, zip_discard) : OpenArchive(zip);
    if (!archive) return Failure{"not a bundle"};
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > MAX_ENTRIES) return Failure{"the bundle has too many entries"};

    auto bundle = std::make_shared<Bundle>();
    std::size_t room = MAX_UNPACKED_SIZE;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0) return Failure{"the bundle is damaged"};
        // Compared before subtracting, as the unsigned `room` would wrap: after a 60 MiB entry 4
        // MiB are left, and one of 5 MiB is refused.
        if (entry.size > room) return Failure{"the bundle is too large"};
        room -= entry.size;
        auto content = Unpack(*archive, index, entry.size);
        if (!content) return Failure{"the bundle is damaged"};
        bundle->files.emplace(entry.name, std::move(*content));
    }
    return bundle;
}

Result<std::shared_ptr<Bundle>> Bundle::OpenFile(const Path& path) {
    const auto zip = ReadFile(path, MAX_UNPACKED_SIZE);
    if (!zip) return Failure{zip.error()};
    return Open(*zip);
}

std::shared_ptr<const Texture> Bundle::LoadTexture(std::string_view name) {
    const auto file = files.find(fmt::format("{}.png", name));
    if (file == files.end()) return nullptr;
    // Textures are held weakly: one in use is shared, and one that everybody has dropped is made
    // again from the file's bytes.
    auto texture = textures[file->first].lock();
    if (!texture) textures[file->first] = texture = Texture::FromFileBytes(file->second);
    return texture;
}

std::shared_ptr<const Atlas> Bundle::LoadAtlas(std::string_view name) {
    const auto file = files.find(fmt::format("{}.atlas", name));
    if (file == files.end()) return nullptr;
    // Page 0 of "ui" is the texture "ui.0", stored as "ui.0.png".
    const auto loadPage = [&](int page) { return LoadTexture(fmt::format("{}.{}", name, page)); };
    const auto atlas = Atlas::Parse(std::string(name), AsText(file->second), loadPage);
    return atlas ? *atlas : nullptr;
}

std::shared_ptr<const Sound> Bundle::LoadSound(std::string_view name) {
    const auto file = files.find(fmt::format("{}.ogg", name));
    return file == files.end() ? nullptr : Sound::FromOgg(std::string(name), file->second);
}

}  // namespace luminar
