/*
 * Turns a label's fields into a cached layout, and draws that layout as textured quads. `Layout`
 * is the one way to the layout: measuring and drawing both go through it, so they agree on the
 * fitted font size. Drawing then takes one of two paths, pictures from a bitmap font or glyphs
 * from the cache by way of a `Pen`, which may write the text twice, first as its effect and then
 * as itself.
 */
#include "platform/widgets/Label.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/scene/Node.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Typeface.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/WidgetBatch.h"

namespace luminar {
namespace {

/// How far an outline or a shadow reaches.
float EffectReach(int fontSize) {
    // In design units: 1.8 for a font size of 32.
    return 0.8f + fontSize / 32.f;
}

void DrawBitmapText(WidgetBatch& batch, const TextLayout& layout, const Atlas& font) {
    for (std::size_t i = 0; i < layout.characters().size(); ++i) {
        // A character without a picture is skipped, and leaves the others where they are.
        const Atlas::Picture* picture = font.Find(EncodeUtf8(layout.characters().substr(i, 1)));
        if (!picture) continue;
        const Vec2 corner = layout.corners()[i];
        batch.SetSurface(Surface::Flat(picture->page, font.blend()));
        // The corner is the top-left and y points up, so the quad reaches down by the picture's
        // height.
        batch.AddQuad(Rect{corner - Vec2(0, picture->height), corner + Vec2(picture->width, 0)}, picture->uv,
                      batch.color());
    }
}

/// Draws a text's characters in one colour.
class Pen final {
public:
    Pen(WidgetBatch& batch, const TextLayout& layout) : batch(batch), layout(layout) {
        const float wanted = layout.fontSize() * batch.PixelsPerUnit();
        // Coarser steps for larger text, or one that is zooming in would fill the cache with all its sizes.
        const float step = wanted <= LARGEST_EXACT_SIZE ? 0.5f : 16;
        // For example, 20.3 wanted pixels become 20.5, and 100 become 96. The lower bound keeps
        // tiny text from rounding to a size of 0.
        pixelSize = glm::clamp(std::round(wanted / step) * step, 1.f, LARGEST_SIZE);
        exact = wanted <= LARGEST_EXACT_SIZE;
        // Exact text keeps the screen's scale, so a 20.5 pixel glyph is not resampled to 20.3.
        // Other text is scaled from the cached size to its font size.
        pixelsPerUnit = exact && wanted >= 1 ? batch.PixelsPerUnit() : pixelSize / layout.fontSize();
    }

    /// What is drawn `behind` the text, an outline or a shadow, has colour glyphs as silhouettes in its colour.
    void Write(Color color, Vec2 offset = {0, 0}, float outline = 0, bool behind = false) const {
        const Vec2 toBaseline(0, -layout.request().typeface->Ascent() * layout.fontSize());
        // From design units to the glyph's pixels: a reach of 1.8 at font size 32, cached at 64
        // pixels, is 3.6.
        const float outlinePixels = outline * pixelSize / layout.fontSize();
        // Colour glyphs keep their own colours and take over the alpha alone, so they fade with
        // the text.
        const Color ownColours = Color::WHITE.WithAlpha(color.a);
        const Texture* page = nullptr;
        for (const TextLayout::Placed& placed : layout.glyphs()) {
            const auto& glyph =
                GlyphCache::instance().Get(*placed.face, placed.index, pixelSize, outlinePixels, behind);
            if (!glyph.page) continue;
            // The surface is set again when the page changes, not for every glyph.
            if (std::exchange(page, glyph.page.get()) != glyph.page.get()) batch.SetSurface(Surface::Flat(glyph.page));

            const Vec2 baseline = placed.origin + toBaseline;
            // The offset is added after snapping, so a shadow keeps its exact distance from the
            // text.
            const Vec2 at = (exact ? batch.SnapToPixel(baseline) : baseline) + offset;
            batch.AddQuad(Rect{at + glyph.rect.min / pixelsPerUnit, at + glyph.rect.max / pixelsPerUnit}, glyph.uv,
                          glyph.coloured ? ownColours : color);
        }
    }

private:
    static constexpr float LARGEST_EXACT_SIZE = 96;
    static constexpr float LARGEST_SIZE = 256;

    WidgetBatch& batch;
    const TextLayout& layout;
    float pixelSize;
    float pixelsPerUnit;
    /// Whether the characters' pixels fall on the screen's one to one.
    bool exact;
};

}  // namespace

const TextLayout& Label::Layout() const {
    TextLayout::Request request{
        .text = text,
        .typeface = font == Font::MONOSPACED ? &Typeface::Monospaced() : &Typeface::Proportional(),
        .bitmapFont = bitmapFont.get(),
        .fontSize = fontSize,
        .spacing = {spacingX, spacingY},
        .maxLines = maxLines,
        .box = {width(), height()},
        .pivot = PivotPoint(pivot)};
    // Any difference in the request makes a new layout, so a reference from an earlier call must
    // not be kept across a change of fields.
    if (!layout || layout->request() != request) layout = std::make_shared<TextLayout>(std::move(request));
    return *layout;
}

int Label::FittedFontSize() const {
    return Layout().fontSize();
}

Vec2 Label::PrintedSize() const {
    return Layout().extent();
}

Vec2 Label::CharacterPosition(int index) const {
    const std::vector<Vec2>& corners = Layout().corners();
    // An index below 0 gives the first corner, one too large the last, which is the text's end.
    return corners[std::clamp(index, 0, Count(corners) - 1)];
}

void Label::Draw(WidgetBatch& batch) const {
    if (text.empty()) return;
    if (bitmapFont) return DrawBitmapText(batch, Layout(), *bitmapFont);

    const Pen pen(batch, Layout());
    // `layout` is set by the `Layout` call just above. Its font size is the fitted one, so the
    // effect shrinks with the text.
    const float reach = EffectReach(layout->fontSize());
    // The effect fades sooner than the text, or it would show through it.
    const Color behind = effectColor.WithAlpha(effectColor.a * batch.color().a * batch.color().a);
    // The effect is written before the text so that it lies beneath; a shadow falls to the right
    // and down.
    if (effect == Effect::SHADOW) pen.Write(behind, {reach, -reach}, 0, true);
    if (effect == Effect::OUTLINE) pen.Write(behind, {0, 0}, reach, true);
    pen.Write(batch.color());
}

}  // namespace luminar
