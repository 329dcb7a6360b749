#pragma once

#include <filesystem>
#include <vector>

#include "bake/Product.h"

namespace luminar::bake {

/// Makes what has changed, on several threads. Ingredients are kept in a cache folder that any number of build trees
/// may share; a ledger in the output folder records which product wrote which files from what.
class Oven {
public:
    Oven(std::filesystem::path cache, unsigned threads);

    /// Brings `output` up to date, removing the files of products that are gone. Returns how many products it wrote.
    std::size_t Bake(const std::vector<Product>& products, const std::filesystem::path& output) const;

    /// The product's files, written nowhere.
    std::vector<BakedFile> Make(const Product& product) const;

private:
    void FillCache(const std::vector<const Product*>& products) const;
    std::vector<BakedFile> Assemble(const Product& product) const;
    std::filesystem::path CacheFile(const Ingredient& ingredient) const;

    std::filesystem::path cache;
    unsigned threads;
};

}  // namespace luminar::bake
