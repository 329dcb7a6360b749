/*
 * Draws an overview picture of many sprites by composing an SVG document and rendering it like any
 * other drawing. Finished PNG files are embedded in the document, each with a caption below, and
 * placed from left to right in rows. The sheet's height is known only after the last one is
 * placed, so the size is set at the end.
 */
#include "bake/art/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Bytes.h"

namespace luminar::bake {
namespace {

constexpr double SHEET_WIDTH = 1600;
constexpr double GAP = 10;
constexpr double CAPTION_HEIGHT = 16;
constexpr double CAPTION_CHARACTER_WIDTH = 6;

std::string DataAddress(const std::string& png) {
    return "data:image/png;base64," + EncodeBase64(AsBytes(png));
}

std::vector<BakedFile> Assemble(const std::vector<Drawing>& drawings, const std::string& background, double zoom,
                                const std::vector<std::string>& pngs) {
    const auto text = [](double number) { return fmt::format("{:.0f}", number); };
    // The sheet keeps the default density of 1, so its units are pixels.
    Drawing sheet;
    sheet.svg = {"svg", {{"font-family", "BIZ UDGothic"}, {"font-size", "12"}, {"fill", "white"}}};
    // Later elements paint over earlier ones, so the background has to be the first child.
    sheet.svg.children.push_back({"rect", {{"width", "100%"}, {"height", "100%"}, {"fill", background}}});

    double x = GAP, top = GAP, bottom = GAP;
    for (std::size_t index = 0; index < drawings.size(); ++index) {
        const Bitmap bitmap = Bitmap::FromPng(pngs[index]);
        const double width = bitmap.Width() / drawings[index].density;
        const double height = bitmap.Height() / drawings[index].density;
        const std::string caption = fmt::format("{} {:.0f}x{:.0f}", drawings[index].name, width, height);
        // A cell is as wide as the picture or its estimated caption. A picture 20 units wide at
        // zoom 2 takes 40, but the caption "gem 20x20" has 9 characters and makes the cell 54.
        const double cell = std::max(width * zoom, CAPTION_CHARACTER_WIDTH * static_cast<double>(caption.size()));
        if (x + cell > SHEET_WIDTH) {
            x = GAP;
            // `bottom` lies below the lowest caption so far, so a new row clears even the tallest
            // picture of the last one. For a first picture that is too wide it still equals `top`,
            // and no empty row appears.
            top = bottom;
        }
        sheet.svg.children.push_back({"image",
                                      {{"x", text(x)},
                                       {"y", text(top)},
                                       {"width", text(width * zoom)},
                                       {"height", text(height * zoom)},
                                       {"href", DataAddress(pngs[index])}}});
        // With top 10, height 20 and zoom 2, the caption sits at 10 + 40 + 16 = 66, and the next
        // row starts at 76 or lower.
        const double baseline = top + height * zoom + CAPTION_HEIGHT;
        sheet.svg.children.push_back({"text", {{"x", text(x)}, {"y", text(baseline)}}, {{.tag = "", .text = caption}}});
        x += cell + GAP;
        bottom = std::max(bottom, baseline + GAP);
    }
    sheet.width = static_cast<int>(SHEET_WIDTH);
    sheet.height = static_cast<int>(bottom);
    sheet.svg.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    sheet.svg.attributes["viewBox"] = fmt::format("0 0 {} {}", sheet.width, sheet.height);
    return {{"sheet.png", sheet.Render().ToPng()}};
}

}  // namespace

Product ContactSheet(const std::vector<Drawing>& drawings, const std::string& background, double zoom) {
    Product sheet{"contact sheet", {}, {}, std::bind_front(Assemble, drawings, background, zoom)};
    // Assemble pairs PNG files with drawings by index, so the order here must match.
    for (const Drawing& drawing : drawings) sheet.ingredients.push_back(drawing.ToIngredient());
    return sheet;
}

}  // namespace luminar::bake
