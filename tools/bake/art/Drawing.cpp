/*
 * Turns an SVG drawing into pixels: lettering becomes paths, librsvg paints the document through
 * cairo, and the result is converted to straight alpha, optionally trimmed, and given colour in
 * its clear pixels. Wrapped as an ingredient, the same work is put off until the PNG is needed,
 * under a fingerprint of the source and the settings.
 */
#include "bake/art/Drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "bake/art/Lettering.h"

namespace luminar::bake {
namespace {

/// Change this whenever the same source is to give different pixels: it makes the cached ones stale.
constexpr const char* RENDERER_EDITION = "drawing 2";

[[noreturn]] void Throw(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// Cairo stores colours multiplied by alpha, with alpha in the top byte. Half of alpha is added to
// round: red 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
Pixel Unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(((argb >> shift & 0xff) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap Rasterise(const std::string& xml, int width, int height) {
    GError* error = nullptr;
    // The stream borrows the bytes of `xml`, which has to outlive it.
    const std::unique_ptr<GInputStream, decltype(&g_object_unref)> stream(
        g_memory_input_stream_new_from_data(xml.data(), static_cast<gssize>(xml.size()), nullptr), g_object_unref);
    // The flag lifts the XML parser's size limits, which a document with embedded pictures can
    // exceed.
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    if (!handle) Throw(error);

    // Rows lie without gaps, matching the stride of width * 4 given to cairo.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width * height));
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width,
                                            height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) Throw(error);
    // Cairo may still hold back drawing; flush before reading the memory directly.
    cairo_surface_flush(surface.get());

    Bitmap bitmap(width, height);
    auto source = argb.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.At(x, y) = Unpremultiplied(*source++);
    }
    return bitmap;
}

}  // namespace

Bitmap Drawing::Render() const {
    // A side never falls to zero pixels: 1 unit at density 0.25 rounds to 0 and becomes 1.
    const auto pixels = [&](int units) { return std::max(static_cast<int>(std::lround(units * density)), 1); };
    Bitmap bitmap = Rasterise(WithLetteringOutlined(svg).ToXml(), pixels(width), pixels(height));
    if (trimmed) bitmap = bitmap.Trimmed(pixels(2));  // an even size puts the centre on a whole unit
    // Comes after trimming, so that clear pixels added by rounding up are coloured too.
    bitmap.BleedColours();
    return bitmap;
}

Ingredient Drawing::ToIngredient() const {
    const std::string settings = fmt::format("{} {} {}", RENDERER_EDITION, density, trimmed);
    // The hash takes the document before its lettering is outlined, so a change in how outlines
    // are made does not show in it and needs a new edition. The function holds a copy of the
    // drawing and can outlive this one.
    return {fmt::format("{}: {}", origin, name), Fingerprint().Add(settings).Add(svg.ToXml()),
            [drawing = *this] { return drawing.Render().ToPng(); }};
}

}  // namespace luminar::bake
