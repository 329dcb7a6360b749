#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/art/Drawing.h"

namespace luminar::bake {

constexpr double SPRITE_DENSITY = 2;

/// Reads art sources into drawings, with the palette and the shared definitions of an assets folder at hand.
class Studio {
public:
    explicit Studio(const std::filesystem::path& assets);

    /// The drawings of a sheet, a single picture (both .svg) or a lettering table (.tsv); none for other files.
    /// `density` holds for those that do not set their own.
    std::vector<Drawing> Read(const std::filesystem::path& file, double density) const;

    /// The drawings of every source in the folder. Of two with one name the first is kept, with a warning.
    std::vector<Drawing> ReadFolder(const std::filesystem::path& folder, double density) const;

private:
    using Definitions = std::map<std::string, Element>;

    Element ParseSvg(const std::filesystem::path& file) const;
    std::string WithColours(const std::string& text) const;
    std::vector<Drawing> ReadSvg(const std::filesystem::path& file, double density) const;
    std::vector<Drawing> ReadLetteringTable(const std::filesystem::path& file, double density) const;
    Drawing Complete(Element svg, const Definitions& local, double density) const;

    std::map<std::string, std::string> palette;
    Definitions shared;
};

}  // namespace luminar::bake
