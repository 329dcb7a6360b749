/*
 * Command line of the baking tool, with one subcommand that updates a folder of assets and one
 * that draws a contact sheet. Run declares the options, parses them into local variables, and only
 * then builds the oven that both subcommands share. Failures travel as exceptions up to main,
 * which prints them and turns them into exit code 1.
 */
#include <fmt/format.h>

#include <algorithm>
#include <thread>

#include "bake/Catalogue.h"
#include "bake/Oven.h"
#include "bake/SourceFiles.h"
#include "bake/art/ContactSheet.h"
#include "bake/art/Studio.h"
#include "base/CommandLine.h"

namespace luminar::bake {
namespace {

namespace fs = std::filesystem;

struct SheetOptions {
    std::vector<std::string> sources;
    std::string file = "sheet.png";
    // Left empty, this matches every name, because an empty string is found in any other.
    std::string only;
    std::string background = "#5b5148";
    double zoom = 1;
};

/// A source is a file, a folder or the name of an atlas.
std::vector<Drawing> DrawingsOf(const std::string& source, const fs::path& assets, const Studio& studio) {
    // An existing path wins over an atlas: a folder called "ui" in the working directory hides the
    // atlas of that name.
    const fs::path path = fs::exists(source) ? fs::path(source) : assets / "sprites" / source;
    if (!fs::exists(path)) throw std::runtime_error("no file, folder or atlas " + source);
    return fs::is_directory(path) ? studio.ReadFolder(path, SPRITE_DENSITY) : studio.Read(path, SPRITE_DENSITY);
}

void DrawSheet(const SheetOptions& options, const fs::path& assets, const Oven& oven) {
    const Studio studio(assets);
    std::vector<Drawing> drawings;
    for (const std::string& source : options.sources) {
        // Sources keep the order of the command line. Duplicate names are dropped within one
        // folder only, so a sprite reached through two sources is passed on twice.
        std::ranges::copy_if(
            DrawingsOf(source, assets, studio), std::back_inserter(drawings),
            [&](const Drawing& drawing) { return drawing.name.find(options.only) != std::string::npos; });
    }
    WriteBaked(options.file, oven.Make(ContactSheet(drawings, options.background, options.zoom)).front().bytes);
}

int Run(int argc, char** argv) {
    CLI::App app("Bakes the sources of Reversi Luminar's art, sound and tables.", "luminar-bake");
    // Exactly one subcommand is required, which lets the else branch below stand for "sheet".
    // Fallthrough accepts the general options after the subcommand's name too. The option defaults
    // must be set before any option is added, since options and subcommands take them over when
    // they are created; they make the help show each variable's starting value.
    app.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
    std::string assets = "assets", cache = "build/bake-cache", output;
    unsigned jobs = std::thread::hardware_concurrency();
    app.add_option("--assets", assets, "The folder of sources");
    // The environment variable counts only when the option is not given.
    app.add_option("--cache", cache, "Where finished pieces are kept")->envname("LUMINAR_BAKE_CACHE");
    app.add_option("-j,--jobs", jobs, "Threads to use")->envname("LUMINAR_BAKE_JOBS");

    CLI::App* all = app.add_subcommand("all", "Bring a folder of baked assets up to date");
    all->add_option("output", output, "The folder")->required();

    SheetOptions sheetOptions;
    CLI::App* sheet = app.add_subcommand("sheet", "Draw a contact sheet");
    sheet->add_option("sources", sheetOptions.sources, "Atlas names, source files or folders")->required();
    sheet->add_option("-o,--output", sheetOptions.file, "The PNG file to write");
    sheet->add_option("--only", sheetOptions.only, "Only sprites whose name contains this");
    sheet->add_option("--background", sheetOptions.background, "An SVG colour");
    sheet->add_option("--zoom", sheetOptions.zoom, "Pixels to a design unit")->check(CLI::Range(0.1, 8.0));
    // The variables above hold the user's values from here on, so nothing may use them earlier. A
    // status means the run is over and becomes the exit code.
    if (const std::optional<int> status = ParseCommandLine(app, argc, argv)) return *status;

    const Oven oven(cache, jobs);
    if (all->parsed()) {
        oven.Bake(Catalogue(assets), output);
    } else {
        DrawSheet(sheetOptions, assets, oven);
    }
    return 0;
}

}  // namespace
}  // namespace luminar::bake

int main(int argc, char** argv) {
    try {
        return luminar::bake::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "luminar-bake: {}\n", error.what());
        return 1;
    }
}
