/*
 * Defines the hash that tells whether a result is still current, and the recipes that turn
 * ingredient bytes into output files. Each recipe carries an assemble function that holds copies
 * of the paths it needs, so it can run long after the function that made it has returned. A bundle
 * wraps the assemble function of another product: the inner one produces its files first, and
 * those are then packed into a zip built in memory.
 */
#include "bake/Product.h"

#include <fmt/format.h>
#include <zip.h>

#include <memory>
#include <stdexcept>

#include "bake/SourceFiles.h"

namespace luminar::bake {
namespace {

constexpr std::uint64_t FNV_PRIME = 0x100000001b3;
constexpr std::time_t ENTRY_TIME = 1'700'000'000;  // fixed, so that the same content gives the same bundle

std::string Zip(const std::vector<BakedFile>& entries) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // Until the close succeeds, a throw discards the half-made archive through this pointer.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    if (!archive) throw std::runtime_error("cannot start a bundle");
    zip_source_keep(buffer.get());  // the archive drops its own reference when it closes

    for (const BakedFile& entry : entries) {
        // The source only borrows the entry's bytes, and they are read at zip_close, so `entries`
        // must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive.get(), entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), entry.path.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A source belongs to the archive only once it has been added; after a failed add it
            // still has to be freed here.
            zip_source_free(source);
            throw std::runtime_error(zip_strerror(archive.get()));
        }
        zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive.get(), static_cast<zip_uint64_t>(index), ENTRY_TIME, 0);
    }
    if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
    // A successful zip_close has already freed the archive, so the pointer must let go without
    // discarding it a second time.
    archive.release();

    zip_stat_t status;
    if (zip_source_stat(buffer.get(), &status) != 0 || zip_source_open(buffer.get()) != 0) {
        throw std::runtime_error("cannot read a bundle back");
    }
    std::string bytes(status.size, '\0');
    zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    return bytes;
}

}  // namespace

Fingerprint& Fingerprint::Add(std::string_view bytes) {
    for (const char byte : bytes) value = (value ^ static_cast<unsigned char>(byte)) * FNV_PRIME;
    // Mixing in the length keeps the boundaries between calls: "ab" then "c" hashes differently
    // from "a" then "bc".
    value = (value ^ bytes.size()) * FNV_PRIME;
    return *this;
}

Fingerprint& Fingerprint::Add(const Fingerprint& other) {
    return Add(other.Hex());
}

std::string Fingerprint::Hex() const {
    return fmt::format("{:016x}", value);
}

Product SingleFile(const std::string& path, Ingredient ingredient) {
    return {path, {}, {std::move(ingredient)}, [path](const std::vector<std::string>& made) {
                return std::vector<BakedFile>{{path, made.front()}};
            }};
}

// Size and modification time stand in for the content, so the source is not read until the product
// is assembled. Both queries throw when the source is missing.
Product CopiedFile(const std::string& path, const std::filesystem::path& source) {
    const auto changed = static_cast<long long>(std::filesystem::last_write_time(source).time_since_epoch().count());
    const std::string state = fmt::format("{} {}", std::filesystem::file_size(source), changed);
    return {path, Fingerprint().Add(state), {}, [path, source](const std::vector<std::string>&) {
                return std::vector<BakedFile>{{path, ReadSource(source)}};
            }};
}

Product Bundle(const std::string& path, Product content) {
    // The inner name must go into the hash before the next line replaces it with the bundle's
    // path.
    content.fingerprint.Add(content.name);
    content.name = path;
    content.assemble = [path, entries = std::move(content.assemble)](const std::vector<std::string>& made) {
        return std::vector<BakedFile>{{path, Zip(entries(made))}};
    };
    return content;
}

}  // namespace luminar::bake
