#pragma once

#include <filesystem>
#include <vector>

#include "bake/Product.h"

namespace luminar::bake {

/// Everything that is baked from an assets folder: this is where a source folder is given its place in the output.
std::vector<Product> Catalogue(const std::filesystem::path& assets);

}  // namespace luminar::bake
