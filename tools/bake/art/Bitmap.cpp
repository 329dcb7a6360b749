/*
 * Holds pictures as rows of four-byte pixels and converts them to and from PNG in memory. The
 * other operations prepare sprites for an atlas: cutting away empty borders, colouring clear
 * pixels, and copying with a repeated edge. Pixel access does no bounds check, so each loop clamps
 * its own coordinates or relies on the caller for room.
 */
#include "bake/art/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace luminar::bake {
namespace {

constexpr int FAINTEST_INK = 3;

// Expects a value of zero or more and a positive step: with step 4, 13 becomes 16 and 12 stays 12.
int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height), fill) {}

Bitmap Bitmap::FromPng(const std::string& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) throw std::runtime_error(image.message);
    // Choosing the format between the two read calls makes libpng convert whatever the file holds
    // into the byte order of Pixel.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return bitmap;
}

std::string Bitmap::ToPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound for the buffer. Writing replaces it with the real size, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    png.resize(size);
    return png;
}

// The target needs `margin` free pixels on each side, and the source at least one pixel. With
// margin 2, columns -2 and -1 both repeat column 0.
void Bitmap::Paste(const Bitmap& source, int x, int y, int margin) {
    for (int row = -margin; row < source.height + margin; ++row) {
        for (int column = -margin; column < source.width + margin; ++column) {
            At(x + column, y + row) =
                source.At(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
        }
    }
}

Bitmap Bitmap::Trimmed(int step) const {
    int left = width, right = 0, reach = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).alpha < FAINTEST_INK) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            // The reach is the furthest distance of ink from the middle row, above or below. At
            // height 100 with ink in rows 40 to 69 it is 20, so the result is 40 rows high, taken
            // from row 30 on.
            reach = std::max({reach, height / 2 - y, y + 1 - height / 2});
        }
    }
    if (left >= right) throw std::runtime_error("nothing is drawn");

    Bitmap trimmed(RoundUp(right - left, step), RoundUp(2 * reach, step));
    const int x0 = (left + right - trimmed.width) / 2;
    const int y0 = (height - trimmed.height) / 2;
    // Rounding up can make the result taller than the source; y0 is then negative, and the rows
    // without a source stay clear.
    for (int y = std::max(y0, 0); y < std::min(y0 + trimmed.height, height); ++y) {
        for (int x = left; x < right; ++x) trimmed.At(x - x0, y - y0) = At(x, y);
    }
    return trimmed;
}

// Filled pixels keep alpha 0 and so never serve as a source for the next ones. Working in place is
// therefore independent of the scan order, and colour spreads by just one pixel.
void Bitmap::BleedColours() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).alpha != 0) continue;
            Pixel strongest;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                    if (At(column, row).alpha > strongest.alpha) strongest = At(column, row);
                }
            }
            At(x, y) = {strongest.red, strongest.green, strongest.blue, 0};
        }
    }
}

}  // namespace luminar::bake
