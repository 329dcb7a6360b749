/*
 * Turns an assets folder into the list of products to bake, each with its place in the output.
 * Tables at the top map source folders to output folders, and one function for each kind of asset
 * walks its folders and appends to a shared vector. Drawings are read through one Studio, sounds
 * through ReadSounds, and plain files are copied. Bundles land under host/, the other products
 * under resources/ or masters/.
 */
#include "bake/Catalogue.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <stdexcept>

#include "bake/SourceFiles.h"
#include "bake/art/Atlas.h"
#include "bake/art/Studio.h"
#include "bake/sound/Performance.h"

namespace luminar::bake {
namespace {

namespace fs = std::filesystem;

struct Place {
    const char* source;
    // Joined in front of a name as plain text, so a folder has to end in a slash; for a typeface
    // it is the whole file path.
    const char* output;
};

constexpr Place ATLAS_FOLDERS[] = {{"sprites", "resources/Sprites/Atlas/"}, {"fonts", "resources/Prefabs/Font/"}};
constexpr Place COPIED_FOLDERS[] = {{"resources", "resources/"},
                                    {"data", "resources/Data/"},
                                    {"materials", "resources/Materials/"},
                                    {"masters", "masters/"}};
constexpr Place PICTURE_BUNDLE_FOLDERS[] = {{"collection", "host/collection/android/"}, {"ads", "host/ads/"}};
constexpr Place TYPEFACES[] = {{"BIZ UDPGothic:style=Bold", "resources/Fonts/Proportional.ttf"},
                               {"BIZ UDGothic:style=Bold", "resources/Fonts/Monospaced.ttf"}};
/// The server's master tables are built into the game as well, for a start before any has come: one line per row,
/// the values in this order, without a header.
struct BuiltInMaster {
    const char* source;
    const char* output;
    std::vector<std::string> columns;
};
const BuiltInMaster BUILT_IN_MASTERS[] = {
    {"masters/collection.json",
     "resources/CollectionData/CollectionData.csv",
     {"id", "collection_id", "collection_type", "name", "res_file_name", "res_file_ver", "open_date", "info"}},
    {"masters/mission.json",
     "resources/MissionData/MissionData.csv",
     {"id", "mission_id", "mission_type", "param", "collection_id"}},
};
constexpr const char* BUNDLE_EXTENSION = ".unity3d";
constexpr double PICTURE_DENSITY = 1;
constexpr int THUMBNAIL_SIZE = 104;

// Lists the installed fonts that match the pattern instead of asking for the closest one, so a
// missing typeface is an error and not silently replaced by another. The first match is taken.
fs::path InstalledTypeface(const std::string& name) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(FcFontList(nullptr, pattern.get(), nullptr),
                                                                        FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error("the typeface " + name + " is not installed");
    }
    // The string belongs to the font set, so it is copied into the returned path before found is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

void AddAtlases(std::vector<Product>& products, const fs::path& assets, const Studio& studio) {
    for (const auto& [source, output] : ATLAS_FOLDERS) {
        // Collected over all folders before any atlas is made, because a drawing may name an atlas
        // of its own and drawings from different folders can meet in one.
        std::map<std::string, std::vector<Drawing>> atlases;
        for (const fs::path& folder : FoldersIn(assets / source)) {
            for (Drawing& drawing : studio.ReadFolder(folder, SPRITE_DENSITY)) {
                const std::string atlas = drawing.atlas.empty() ? folder.filename().string() : drawing.atlas;
                atlases[atlas].push_back(std::move(drawing));
            }
        }
        for (auto& [name, drawings] : atlases) products.push_back(Atlas(output + name, std::move(drawings)));
    }
    for (const fs::path& folder : FoldersIn(assets / "bundles")) {
        const std::string name = folder.filename().string();
        // Here a folder makes exactly one atlas, wrapped into a bundle: bundles/x becomes
        // host/resource/x.unity3d.
        products.push_back(
            Bundle("host/resource/" + name + BUNDLE_EXTENSION, Atlas(name, studio.ReadFolder(folder, SPRITE_DENSITY))));
    }
}

void AddPictures(std::vector<Product>& products, const fs::path& assets, const Studio& studio) {
    for (const fs::path& file : FilesBelow(assets / "textures")) {
        // Subfolders are kept, but the file name comes from the drawing: a drawing c read from
        // textures/a/b.svg goes to resources/Texturs/a/c.png.
        const fs::path folder = "resources/Texturs" / file.lexically_relative(assets / "textures").parent_path();
        for (const Drawing& texture : studio.Read(file, PICTURE_DENSITY)) {
            products.push_back(SingleFile((folder / (texture.name + ".png")).string(), texture.ToIngredient()));
        }
    }
    for (const auto& [source, output] : PICTURE_BUNDLE_FOLDERS) {
        for (const Drawing& picture : studio.ReadFolder(assets / source, PICTURE_DENSITY)) {
            products.push_back(Bundle(output + picture.name + BUNDLE_EXTENSION,
                                      SingleFile(picture.name + ".png", picture.ToIngredient())));
        }
    }
    const Drawing icon = studio.Read(assets / "icon.svg", PICTURE_DENSITY).at(0);
    products.push_back(SingleFile("resources/Icon.png", icon.ToIngredient()));
}

/// The list of missions shows its pictures before their bundles are loaded. Daily pictures are not in that list.
void AddThumbnails(std::vector<Product>& products, const fs::path& assets, const Studio& studio) {
    std::vector<Drawing> thumbnails = studio.ReadFolder(assets / "collection", PICTURE_DENSITY);
    std::erase_if(thumbnails, [](const Drawing& picture) { return picture.name.starts_with("daily_"); });
    for (Drawing& thumbnail : thumbnails) {
        // The size is held twice, in the drawing and in its SVG attributes, so both are set
        // together. These drawings are a separate reading of the collection folder, so the full
        // pictures keep their size.
        thumbnail.width = thumbnail.height = THUMBNAIL_SIZE;
        thumbnail.svg.attributes["width"] = thumbnail.svg.attributes["height"] = std::to_string(THUMBNAIL_SIZE);
        thumbnail.density = SPRITE_DENSITY;
    }
    const std::string name = "MissionThumbnail";
    products.push_back(Bundle("host/resource/" + name + BUNDLE_EXTENSION, Atlas(name, thumbnails)));
}

/// Music is downloaded; jingles and effects come with the game.
void AddSounds(std::vector<Product>& products, const fs::path& assets) {
    for (const fs::path& file : FilesBelow(assets / "sounds")) {
        for (const auto& [score, vorbis] : ReadSounds(file)) {
            const std::string name = score.name + ".ogg";
            // A looping score x goes to host/resource/x.unity3d with x.ogg inside; one that does
            // not loop becomes resources/Sounds/x.ogg.
            products.push_back(score.Loops()
                                   ? Bundle("host/resource/" + score.name + BUNDLE_EXTENSION, SingleFile(name, vorbis))
                                   : SingleFile("resources/Sounds/" + name, vorbis));
        }
    }
}

/// The game reads these lines as they stand, so a value may hold neither a comma nor a line break.
std::string CommaSeparated(const std::string& json, const BuiltInMaster& master) {
    std::string lines;
    for (const nlohmann::json& row : nlohmann::json::parse(json)) {
        for (const std::string& column : master.columns) {
            // at throws when a row lacks the column, so a gap in the table cannot shift the values
            // after it.
            const nlohmann::json& value = row.at(column);
            // dump would put quotes around a string, so strings are taken as they are; a number 7
            // gives 7 and null gives the word null.
            const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
            if (text.find_first_of(",\r\n") != std::string::npos)
                throw std::runtime_error(
                    fmt::format("{}: the {} \"{}\" cannot be a comma-separated value", master.source, column, text));
            lines += (column == master.columns.front() ? "" : ",") + text;
        }
        lines += '\n';
    }
    return lines;
}

// Begins as a plain copy of the JSON file and wraps its assemble step to convert the bytes. The
// column names join the fingerprint, so changing the columns in the code bakes the table again
// even if the JSON is the same.
Product BuiltInTable(const fs::path& assets, const BuiltInMaster& master) {
    Product table = CopiedFile(master.output, assets / master.source);
    for (const std::string& column : master.columns) table.fingerprint.Add(column);
    // The old step is moved into the lambda before the new one takes its place. The master is held
    // by reference, so it has to outlive the product; the entries of BUILT_IN_MASTERS do.
    table.assemble = [copy = std::move(table.assemble), &master](const std::vector<std::string>& made) {
        std::vector<BakedFile> files = copy(made);
        for (BakedFile& file : files) file.bytes = CommaSeparated(file.bytes, master);
        return files;
    };
    return table;
}

void AddCopies(std::vector<Product>& products, const fs::path& assets) {
    for (const BuiltInMaster& master : BUILT_IN_MASTERS) products.push_back(BuiltInTable(assets, master));
    for (const auto& [source, output] : COPIED_FOLDERS) {
        for (const fs::path& file : FilesBelow(assets / source)) {
            products.push_back(CopiedFile(output + file.lexically_relative(assets / source).string(), file));
        }
    }
    // These come from the machine that bakes, not from the assets folder, and a missing one makes
    // the whole catalogue fail.
    for (const auto& [name, output] : TYPEFACES) products.push_back(CopiedFile(output, InstalledTypeface(name)));
}

}  // namespace

std::vector<Product> Catalogue(const fs::path& assets) {
    const Studio studio(assets);
    std::vector<Product> products;
    AddSounds(products, assets);  // first, because the music takes longest
    AddAtlases(products, assets, studio);
    AddPictures(products, assets, studio);
    AddThumbnails(products, assets, studio);
    AddCopies(products, assets);
    return products;
}

}  // namespace luminar::bake
