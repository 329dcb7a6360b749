#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/BookType.h"
#include "engine/TechniqueType.h"

namespace luminar {

/// What the player is told about a technique or an opening.
struct TECHNIQUE_DATA {
    std::string name;
    std::string info;
};

/// The texts of a move's name: the opening's for JOUSEKI, else the technique's. Empty when there are none.
const TECHNIQUE_DATA& TechniqueText(TechniqueType type, BookType bookType);

/// Reads lines of "number,name,description" up to the first empty one; "\n" in a description breaks the line.
/// Throws FormatError on any other line and on a number given twice.
std::map<int, TECHNIQUE_DATA> ReadTechniqueData(std::string_view text);

}  // namespace luminar
