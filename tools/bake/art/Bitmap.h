#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace luminar::bake {

struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: straight alpha, rows from the top.
class Bitmap {
public:
    Bitmap(int width, int height, Pixel fill = {});
    static Bitmap FromPng(const std::string& png);
    std::string ToPng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    /// Copies `source` with its top-left corner at (x, y), repeating its outermost pixels `margin` times around it.
    void Paste(const Bitmap& source, int x, int y, int margin);

    /// Without its empty margins. The middle row stays the middle, so that trimmed lettering keeps one baseline.
    /// Both sides of the result are multiples of `step`.
    Bitmap Trimmed(int step) const;

    /// Gives clear pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
    void BleedColours();

private:
    int width;
    int height;
    std::vector<Pixel> pixels;
};

}  // namespace luminar::bake
