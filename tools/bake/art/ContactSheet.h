#pragma once

#include <string>
#include <vector>

#include "bake/Product.h"
#include "bake/art/Drawing.h"

namespace luminar::bake {

/// One PNG file that shows the drawings side by side on `background` (an SVG colour), each over its name and size.
/// `zoom` is pixels to a design unit.
Product ContactSheet(const std::vector<Drawing>& drawings, const std::string& background, double zoom);

}  // namespace luminar::bake
