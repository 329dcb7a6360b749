/*
 * Stores the caller's pictures and missions and returns them as rows of the game record. Piece
 * lists are checked as numbers but kept as text joined by commas, which loading hands back
 * unchanged. Mission writes answer with the whole list, picture writes with no rows.
 */
#include <fmt/format.h>

#include <set>

#include "server/api/Call.h"
#include "server/api/Handlers.h"

namespace luminar::server {
namespace {

constexpr Range PIECES{0, 63};

std::string ReadPieceList(const Fields& fields, std::string_view name) {
    const std::vector<int> pieces = fields.IntList(name, PIECES);
    // A set drops repeats, so 3,5,3 leaves two values against three and is refused; an empty list
    // passes.
    Require(std::set(pieces.begin(), pieces.end()).size() == pieces.size());
    return fmt::format("{}", fmt::join(pieces, ","));
}

// No date gives an empty text, for which `LoadCollection` leaves out `open_date`. Any other text
// must parse, and is stored as `ToString` writes it, not as it came.
std::string ReadCompletionDate(const Fields& fields) {
    const std::string text = fields.OptionalText("opendate");
    if (text.empty()) return "";
    const std::optional<DateTime> date = DateTime::Parse(text);
    Require(date.has_value());
    return date->ToString();
}

}  // namespace

void LoadCollection(Call& call) {
    // Assigned before the loop, so a player without pictures gets an empty list and not a null.
    Json& rows = call.GameRecord("collection") = Json::array();
    for (const Picture& picture : call.store.collection.LoadPictures(call.user.id)) {
        Json& row = rows.emplace_back();
        row["collection_id"] = picture.id;
        row["get_index_list"] = picture.owned;
        row["set_index_list"] = picture.placed;
        row["new_index_list"] = picture.fresh;
        if (!picture.completedAt.empty()) row["open_date"] = picture.completedAt;
    }
}

// Not echoed: the game would replace all its daily pictures, those still waiting to be sent among them.
void SavePicture(Call& call) {
    const Fields& fields = call.fields;
    const Picture picture{
        .id = fields.Int("id"),
        .completedAt = ReadCompletionDate(fields),
        .owned = ReadPieceList(fields, "getlist"),
        .placed = ReadPieceList(fields, "setlist"),
        .fresh = ReadPieceList(fields, "newlist"),
    };
    // Stands before the write, so no other picture id reaches the store.
    Require(call.content.IsDailyPicture(picture.id));
    call.store.collection.SavePicture(call.user.id, picture);
}

void LoadMissions(Call& call) {
    Json& rows = call.GameRecord("mission") = Json::array();
    for (const int mission : call.store.collection.LoadMissions(call.user.id)) {
        rows.emplace_back()["mission_id"] = mission;
    }
}

void SaveMissions(Call& call) {
    for (const int mission : call.fields.IntList("ids")) {
        // An unknown id is skipped, not refused, so the others in the same request are still
        // saved.
        if (call.content.IsMission(mission)) call.store.collection.AddMission(call.user.id, mission);
    }
    LoadMissions(call);
}

void DebugClearCollection(Call& call) {
    call.store.collection.DeletePictures(call.user.id);
}

void DebugClearMissions(Call& call) {
    call.store.collection.DeleteMissions(call.user.id);
    LoadMissions(call);
}

}  // namespace luminar::server
