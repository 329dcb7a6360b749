/*
 * Packs drawn sprites into as few columns and shelves as a simple greedy pass finds, then writes
 * the pages and a text index that says where each sprite went. The drawings become ingredients in
 * their own order, and their PNG bytes come back in that order when the product is assembled.
 * Packing reorders the sprites, so each one carries a pointer to its drawing instead of relying on
 * its position.
 */
#include "bake/art/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace luminar::bake {
namespace {

constexpr int PAGE_WIDTH = 2048;
constexpr int PAGE_HEIGHT = 4096;
constexpr int PADDING = 2;

// `drawing` points into the vector handed to Assemble, which outlives the sprites. The position is
// that of the sprite itself, inside its padding.
struct Placed {
    const Drawing* drawing;
    Bitmap bitmap;
    std::size_t page = 0;
    int x = 0, y = 0;
};

struct PageSize {
    int width = 0, height = 0;
};

/// Lays the sprites on shelves, tallest first.
std::vector<PageSize> Pack(std::vector<Placed>& sprites) {
    // The negated height puts the tallest first. Equal heights fall back to the address within one
    // vector, which is the order of the drawings, so the layout is repeatable.
    std::ranges::sort(sprites, {},
                      [](const Placed& sprite) { return std::pair(-sprite.bitmap.Height(), sprite.drawing); });
    std::vector<PageSize> pages(sprites.empty() ? 0 : 1);
    int x = 0, shelf = 0;
    for (Placed& sprite : sprites) {
        const int width = sprite.bitmap.Width() + 2 * PADDING;
        const int height = sprite.bitmap.Height() + 2 * PADDING;
        if (width > PAGE_WIDTH || height > PAGE_HEIGHT) {
            throw std::runtime_error(sprite.drawing->name + " is larger than a page: lower its density");
        }
        // The page's height so far is the bottom of the current shelf. With bitmaps of 1000x100,
        // 1000x50 and 100x40, the first two take 2008 of 2048 pixels; the third needs 104 more, so
        // it starts a shelf at 104 and lands at (2, 106).
        if (x + width > PAGE_WIDTH) {
            x = 0;
            shelf = pages.back().height;
        }
        // This has to follow the shelf change, since a new shelf is what can run off the bottom.
        // The size check above ensures that the sprite fits on the empty page.
        if (shelf + height > PAGE_HEIGHT) {
            pages.emplace_back();
            x = shelf = 0;
        }
        sprite.page = pages.size() - 1;
        sprite.x = x + PADDING;
        sprite.y = shelf + PADDING;
        x += width;
        // A page grows only to what is used, so its image can be smaller than the limits.
        pages.back() = {std::max(pages.back().width, x), std::max(pages.back().height, shelf + height)};
    }
    return pages;
}

std::string IndexLine(const Placed& sprite) {
    const Drawing& drawing = *sprite.drawing;
    // Trimming changes the size, so the index derives it from the pixels: 100 pixels at density 2
    // are 50 units. Otherwise the size given in the drawing stands.
    const auto units = [&](int pixels, int given) {
        return drawing.trimmed ? static_cast<int>(std::lround(pixels / drawing.density)) : given;
    };
    const int width = sprite.bitmap.Width(), height = sprite.bitmap.Height();
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", drawing.name, sprite.page, sprite.x, sprite.y, width,
                       height, units(width, drawing.width), units(height, drawing.height),
                       fmt::join(drawing.slice, "\t"));
}

std::vector<BakedFile> Assemble(const std::string& stem, const std::vector<Drawing>& drawings,
                                const std::vector<std::string>& pngs) {
    std::vector<Placed> sprites;
    for (std::size_t index = 0; index < drawings.size(); ++index) {
        sprites.push_back({&drawings[index], Bitmap::FromPng(pngs[index])});
    }
    std::vector<Bitmap> pages;
    // Pack also sorts `sprites` and fills in their places, so it must run before the loop that
    // pastes them.
    for (const PageSize& size : Pack(sprites)) pages.emplace_back(size.width, size.height);

    std::vector<BakedFile> files{{stem + ".atlas", ""}};
    for (const Placed& sprite : sprites) {
        pages[sprite.page].Paste(sprite.bitmap, sprite.x, sprite.y, PADDING);
        files.front().bytes += IndexLine(sprite);
    }
    for (std::size_t page = 0; page < pages.size(); ++page) {
        files.push_back({fmt::format("{}.{}.png", stem, page), pages[page].ToPng()});
    }
    return files;
}

}  // namespace

Product Atlas(const std::string& stem, const std::vector<Drawing>& drawings) {
    Product atlas{stem + ".atlas", {}, {}, std::bind_front(Assemble, stem, drawings)};
    for (const Drawing& drawing : drawings) {
        // Name and slice appear in the index but not in the ingredient's fingerprint, so they are
        // hashed here.
        atlas.fingerprint.Add(fmt::format("{} {}", drawing.name, fmt::join(drawing.slice, " ")));
        atlas.ingredients.push_back(drawing.ToIngredient());
    }
    return atlas;
}

}  // namespace luminar::bake
