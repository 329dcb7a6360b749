/*
 * Replaces lettering elements in an SVG tree with vector paths, so that rendering them needs no
 * font. Pango lays out each line at a fixed size and cairo hands back its outline, which is put
 * into a copy of a look: a group of layers found elsewhere in the document by its id. Position,
 * size and fitting are then expressed as a transform on that copy.
 */
#include "bake/art/Lettering.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "base/Text.h"

namespace luminar::bake {
namespace {

// Outlines are made at this font size and scaled afterwards, so a look's spacing and baseline are
// in hundredths of the font size.
constexpr double EM = 100;
constexpr double DEFAULT_BASELINE = 38;  // below the middle of a line of Japanese
constexpr double DEFAULT_LEADING = 1.15;
// A backslash followed by the letter n, as typed in the source, not a line feed.
constexpr std::string_view LINE_BREAK = "\\n";

struct Outline {
    std::string path;  ///< from x = 0, around the middle of the line
    // The width of the ink, without the blank space that a font leaves beside its glyphs.
    double width = 0;
};

std::string PathData(cairo_t* context) {
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path(context),
                                                                            cairo_path_destroy);
    std::string data;
    // A cairo path is a flat array in which each step is a header followed by its points. The
    // header's length counts itself: a curve has length 4 with three points, and a close has
    // length 1 with none.
    for (int index = 0; index < path->num_data; index += path->data[index].header.length) {
        const cairo_path_data_t* step = &path->data[index];
        data += "MLCZ"[step->header.type];
        for (int point = 1; point < step->header.length; ++point) {
            data += fmt::format("{:.2f} {:.2f} ", step[point].point.x, step[point].point.y);
        }
    }
    return data;
}

Outline OutlineOf(const std::string& line, const std::string& font, double spacing, double baseline) {
    // Unbounded, because glyphs far outside a surface are left out of the path.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(pango_cairo_create_layout(context.get()),
                                                                         g_object_unref);
    const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> description(
        pango_font_description_from_string(font.c_str()), pango_font_description_free);
    // An absolute size is not scaled by the resolution of the font map, so the outline does not
    // depend on it.
    pango_font_description_set_absolute_size(description.get(), EM * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description.get());

    const std::unique_ptr<PangoAttrList, decltype(&pango_attr_list_unref)> attributes(pango_attr_list_new(),
                                                                                      pango_attr_list_unref);
    pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(static_cast<int>(spacing * PANGO_SCALE)));
    // Asks for lining figures, which share one height, where the font offers them.
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("lnum"));
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_text(layout.get(), line.c_str(), -1);

    PangoRectangle ink;
    // Only the first line is used; the caller has already split the text.
    PangoLayoutLine* laidOut = pango_layout_get_line_readonly(layout.get(), 0);
    pango_layout_line_get_pixel_extents(laidOut, &ink, nullptr);
    // Starting at -ink.x brings the left edge of the ink to 0, which the anchor arithmetic relies
    // on. The baseline lies below y = 0, so the line sits around it.
    cairo_move_to(context.get(), -ink.x, baseline);
    pango_cairo_layout_line_path(context.get(), laidOut);
    return {PathData(context.get()), static_cast<double>(ink.width)};
}

// Reads just the first child, so text after a nested element is ignored.
std::vector<std::string> LinesOf(const Element& lettering) {
    const std::string text = lettering.children.empty() ? "" : lettering.children.front().text;
    return Split(ReplaceAll(text, LINE_BREAK, "\n"), '\n');
}

// Searches depth first and returns the first match. The pointer leads into the given tree and
// holds only while that tree is unchanged.
const Element* FindById(const Element& element, const std::string& id) {
    if (element.Attribute("id") == id) return &element;
    for (const Element& child : element.children) {
        if (const Element* found = FindById(child, id)) return found;
    }
    return nullptr;
}

// A look may contain several "words" layers, for example an outline under a fill. Each receives
// the same path and keeps its other attributes.
void FillInWords(Element& layer, const std::string& path) {
    if (layer.tag == "words") {
        layer.tag = "path";
        layer.attributes["d"] = path;
    }
    for (Element& child : layer.children) FillInWords(child, path);
}

Element Outlined(const Element& lettering, const Element& look) {
    const double size = lettering.Number("size", 32);
    const double scale = size / EM;
    const std::string anchor = lettering.Attribute("anchor", "middle");
    const double anchorShare = anchor == "start" ? 0 : anchor == "end" ? 1 : 0.5;
    const double leading = size * lettering.Number("leading", DEFAULT_LEADING);
    const std::vector<std::string> lines = LinesOf(lettering);

    Element group{"g", lettering.attributes};  // keeps fill, opacity, transform and filter
    // Centres the block of lines on y: three lines with leading 20 around y = 100 stand at 80, 100
    // and 120.
    double y = lettering.Number("y") - leading * static_cast<double>(lines.size() - 1) / 2;
    for (const std::string& line : lines) {
        // Font and spacing of the lettering take precedence over those of the look; the baseline
        // comes from the look alone.
        const Outline outline =
            OutlineOf(line, lettering.Attribute("font", look.Attribute("font")),
                      lettering.Number("spacing", look.Number("spacing")), look.Number("baseline", DEFAULT_BASELINE));
        // A blank line has no ink; the minimum of 1 keeps the division below from being by zero.
        const double natural = std::max(outline.width, 1.0) * scale;
        // `fit` only narrows. A natural width of 120 with fit 90 gives 90, so the horizontal scale
        // drops to three quarters while the height stays.
        const double width = std::min(natural, lettering.Number("fit", natural));
        Element painted = look;
        // The look is copied for each line, and the copies must not repeat its id within the
        // document.
        painted.attributes.erase("id");
        FillInWords(painted, outline.path);
        // The scale applies before the translation, so x and y are in the units of the drawing. A
        // width of 90 anchored in the middle at x = 200 starts at 155.
        const std::string placement =
            fmt::format("translate({} {}) scale({} {})", lettering.Number("x") - width * anchorShare, y,
                        scale * width / natural, scale);
        group.children.push_back({"g", {{"transform", placement}}, {std::move(painted)}});
        y += leading;
    }
    return group;
}

void OutlineBelow(Element& element, const Element& document) {
    if (element.tag != "lettering") {
        for (Element& child : element.children) OutlineBelow(child, document);
        return;
    }
    // The look is sought in the whole document, not just near the element, and has to be part of
    // it.
    const Element* look = FindById(document, LookId(element.Attribute("look")));
    if (!look) throw std::runtime_error(fmt::format("no lettering look \"{}\"", element.Attribute("look")));
    element = Outlined(element, *look);
}

}  // namespace

// Whatever places a look in a document has to give it the id built here, or the search above will
// not find it.
std::string LookId(const std::string& look) {
    return "look-" + look;
}

Element WithLetteringOutlined(const Element& svg) {
    // The copy is edited while looks are read from the untouched original, so pointers to them
    // stay valid throughout.
    Element outlined = svg;
    OutlineBelow(outlined, svg);
    return outlined;
}

}  // namespace luminar::bake
