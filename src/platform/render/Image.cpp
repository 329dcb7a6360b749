/*
 * Reads, writes and resizes pictures, with SDL_image doing the packing and unpacking. Decoding
 * first takes the size from the file's header, so that an oversized picture is refused before
 * memory is spent on it, and then converts whatever SDL loaded to tightly packed RGBA rows.
 * Encoding lends the pixels to a temporary surface and gathers the output in memory. Scaling
 * computes each new pixel as a weighted mean of old ones.
 */
#include "platform/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/Math.h"

namespace luminar {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8";

// Checks no bounds, so callers must make sure that the file reaches to `at + 1`.
int BigEndian16(ByteView file, std::size_t at) {
    return file[at] << 8 | file[at + 1];
}

std::optional<Image::Size> PngSize(ByteView file) {
    // The 24 bytes cover the signature, the first chunk's length and type, and the two four-byte
    // sides at 16 and 20.
    if (file.size() < 24 || AsText(file).substr(12, 4) != "IHDR") return std::nullopt;
    // The upper halves must be zero, so a side of 65536 or more yields no size instead of a
    // truncated one.
    if (BigEndian16(file, 16) != 0 || BigEndian16(file, 20) != 0) return std::nullopt;
    return Image::Size{BigEndian16(file, 18), BigEndian16(file, 22)};
}

std::optional<Image::Size> JpegSize(ByteView file) {
    std::size_t at = JPEG_SIGNATURE.size();
    // Nine bytes take in the marker, the segment length, the sample precision and both sides of a
    // frame header, so the reads below stay inside the file.
    while (at + 9 <= file.size() && file[at] == 0xFF) {
        const int marker = file[at + 1];
        // Of the markers C0 to CF, these three do not begin a frame: C4 holds Huffman tables, C8
        // is reserved and CC sets up arithmetic coding.
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return Image::Size{BigEndian16(file, at + 7), BigEndian16(file, at + 5)};
        // Markers without a length have no business here, and could hide another frame header from this walk.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) break;
        // A segment's length counts its own two bytes but not the marker: a length of 16 moves on
        // by 18. A second FF is padding, passed one byte at a time.
        at += marker == 0xFF ? 1 : 2 + BigEndian16(file, at + 2);
    }
    return std::nullopt;
}

/// Collects what `save(surface, stream)` writes.
template <class Save>
Bytes Encode(const Image& image, Save save) {
    Bytes file;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &file;
    // The stream only appends, so `save` has to write from start to end. It lives on the stack and
    // has no close function, so `save` must not close it either.
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& written = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        written.insert(written.end(), first, first + size * count);
        return count;
    };
    // The surface borrows the pixels without copying or owning them, so the image must outlive it.
    // The cast is needed because SDL takes a mutable pointer.
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || save(surface.get(), &stream) != 0) throw std::runtime_error(SDL_GetError());
    return file;
}

/// The mean of the pixels within `radius` of a point, the nearer and the more opaque weighing more.
Vec4 MeanAround(const Image& image, Vec2 point, float radius) {
    const glm::ivec2 first = glm::max(glm::ivec2(point - radius), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(point + radius), glm::ivec2(image.width - 1, image.height - 1));
    Vec4 sum(0);
    float total = 0;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // Pixel centres lie at half coordinates. With radius 1 and a point on a centre, that
            // pixel weighs 1 and its neighbours 0.
            const Vec2 nearness = glm::max(radius - glm::abs(Vec2(x, y) + 0.5f - point), 0.f);
            const std::uint8_t* pixel = image.At(x, y);
            // Weighting by opacity keeps the hidden colour of clear pixels out: opaque red and
            // clear black, equally near, give pure red at alpha 127.5.
            sum += Vec4(pixel[0], pixel[1], pixel[2], 1) * (nearness.x * nearness.y * pixel[3]);
            total += nearness.x * nearness.y;
        }
    }
    return sum.a > 0 ? Vec4(Vec3(sum) / sum.a, sum.a / total) : Vec4(0);
}

}  // namespace

std::optional<Image::Size> Image::SizeOf(ByteView file) {
    std::optional<Size> size;
    if (AsText(file).starts_with(PNG_SIGNATURE)) size = PngSize(file);
    if (AsText(file).starts_with(JPEG_SIGNATURE)) size = JpegSize(file);
    return size && size->width > 0 && size->height > 0 ? size : std::nullopt;
}

Result<Image> Image::Decode(ByteView file, int maxSide) {
    const auto size = SizeOf(file);
    if (!size) return Failure{"the picture is neither a PNG nor a JPEG file"};
    if (std::max(size->width, size->height) > maxSide) return Failure{"the picture is too large"};

    const SdlSurface loaded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE),
                            SDL_FreeSurface);
    // A failed load is passed on as null, so that the check below catches both steps.
    const SdlSurface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!rgba) return Failure{std::string("the picture is damaged: ") + SDL_GetError()};

    Image image = Blank(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        // SDL may pad its rows, so they are copied one by one by `pitch`.
        std::memcpy(image.At(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, image.width * 4);
    }
    return image;
}

Bytes Image::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

Bytes Image::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

Image Image::ScaledToFill(int newWidth, int newHeight) const {
    Image scaled = Blank(newWidth, newHeight);
    const Vec2 oldSize(width, height);
    const Vec2 newSize(newWidth, newHeight);
    // Old pixels per new pixel. The smaller ratio fills the target and cuts the other direction:
    // 400x200 to 100x100 gives step 2 and corner (100, 0), losing 100 columns on each side.
    const float step = std::min(oldSize.x / newSize.x, oldSize.y / newSize.y);
    const Vec2 corner = (oldSize - newSize * step) / 2.f;
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            // The radius grows with the step, so shrinking skips no pixels; at least 1 keeps
            // enlarged pictures blended between neighbours.
            const Vec4 mean = MeanAround(*this, corner + (Vec2(x, y) + 0.5f) * step, std::max(step, 1.f));
            for (int channel = 0; channel < 4; ++channel) {
                scaled.At(x, y)[channel] = static_cast<std::uint8_t>(std::lround(mean[channel]));
            }
        }
    }
    return scaled;
}

}  // namespace luminar
