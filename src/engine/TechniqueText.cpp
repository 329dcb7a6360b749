/*
 * Looks up the name and description shown for a move, in one of two tables that are parsed from
 * data files and kept for the life of the program.
 */
#include "engine/TechniqueText.h"

#include "base/Result.h"
#include "base/Text.h"
#include "engine/DataFile.h"

namespace luminar {

const TECHNIQUE_DATA& TechniqueText(TechniqueType type, BookType bookType) {
    // Each table is read on the first call only; if reading throws, the next call tries again.
    // Afterwards the tables never change, so the returned references stay valid.
    static const auto TECHNIQUE_DATA_TABLE = ReadTechniqueData(AsText(ReadDataFile("Data/TechniqueData")));
    static const auto BOOK_DATA_TABLE = ReadTechniqueData(AsText(ReadDataFile("Data/DefiniteData")));
    static const TECHNIQUE_DATA NO_TEXT;

    const bool isOpening = type == TechniqueType::JOUSEKI;
    const auto& table = isOpening ? BOOK_DATA_TABLE : TECHNIQUE_DATA_TABLE;
    const auto entry = table.find(isOpening ? static_cast<int>(bookType) : static_cast<int>(type));
    return entry != table.end() ? entry->second : NO_TEXT;
}

std::map<int, TECHNIQUE_DATA> ReadTechniqueData(std::string_view text) {
    std::map<int, TECHNIQUE_DATA> table;
    for (const std::string& line : Split(text, '\n')) {
        if (Trim(line).empty()) break;
        const auto fields = Split(Trim(line), ',');
        const auto id = ParseInt(fields[0]);
        // The duplicate check is needed because the assignment below would silently replace the
        // earlier entry.
        if (!id || fields.size() < 3 || table.contains(*id)) throw FormatError("bad technique text: " + line);
        table[*id] = {fields[1], ReplaceAll(fields[2], "\\n", "\n")};
    }
    return table;
}

}  // namespace luminar
