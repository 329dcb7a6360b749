#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace luminar::bake {

/// A hash of everything a result depends on: the same fingerprint means the same bytes.
class Fingerprint {
public:
    Fingerprint& Add(std::string_view bytes);
    Fingerprint& Add(const Fingerprint& other);
    std::string Hex() const;

private:
    std::uint64_t value = 0xcbf29ce484222325;
};

/// Bytes that are slow to make, such as one drawn sprite or one sound. They are kept in the cache under their
/// fingerprint. `make` runs on any thread.
struct Ingredient {
    std::string label;  ///< names the source in an error message
    Fingerprint fingerprint;
    std::function<std::string()> make;
};

struct BakedFile {
    std::string path;  ///< relative to the output folder
    std::string bytes;
};

/// Output files that are written together, assembled from the bytes of their ingredients.
struct Product {
    using Assemble = std::function<std::vector<BakedFile>(const std::vector<std::string>& ingredients)>;

    std::string name;         ///< unique among the products
    Fingerprint fingerprint;  ///< what `assemble` depends on besides the ingredients
    std::vector<Ingredient> ingredients;
    Assemble assemble;
};

/// One file holding the ingredient's bytes.
Product SingleFile(const std::string& path, Ingredient ingredient);

/// A copy of `source`.
Product CopiedFile(const std::string& path, const std::filesystem::path& source);

/// A zip file whose entries are the files of `content`.
Product Bundle(const std::string& path, Product content);

}  // namespace luminar::bake
