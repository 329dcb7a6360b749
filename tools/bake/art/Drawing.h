#pragma once

#include <array>
#include <string>

#include "bake/Product.h"
#include "bake/art/Bitmap.h"
#include "bake/art/Element.h"

namespace luminar::bake {

/// One sprite or picture, complete in itself: an SVG document that carries exactly the definitions it uses.
struct Drawing {
    std::string name;
    std::string origin;  ///< its source file
    Element svg;
    int width = 0;  ///< in design units
    int height = 0;
    double density = 1;             ///< pixels to a design unit
    std::array<int, 4> slice = {};  ///< left, right, top, bottom
    bool trimmed = false;           ///< cut down to what is drawn, which then decides its size
    /// The atlas that it goes into when that is not its folder's: a sprite that shows without the rest of its sheet
    /// keeps the others out of memory.
    std::string atlas;

    Bitmap Render() const;

    /// Its PNG file.
    Ingredient ToIngredient() const;
};

}  // namespace luminar::bake
