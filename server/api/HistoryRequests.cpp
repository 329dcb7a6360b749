/*
 * Stores, lists and locks the records of a player's past games. An entry arrives as JSON text
 * inside a form field, is rebuilt from known members only, and is stored as text again. Loading
 * parses that text and adds the id and the lock, which are kept beside it.
 */
#include "base/Text.h"
#include "server/WireText.h"
#include "server/api/Call.h"
#include "server/api/Handlers.h"

namespace luminar::server {
namespace {

constexpr std::size_t LONGEST_ENTRY_BYTES = 2048;
constexpr const char* TEXT_MEMBERS[] = {"dVer", "gTime", "gRecord", "aiLv", "eName"};
constexpr const char* NUMBER_MEMBERS[] = {"gMode", "result", "stone", "bnum", "wnum", "piece"};

/// Keeps only what the game can read back, as one bad entry would spoil the whole list.
Json ReadEntry(const std::string& text) {
    Require(text.size() <= LONGEST_ENTRY_BYTES);
    // Parsing without exceptions gives a discarded value for broken text, and the next check
    // refuses it.
    Json sent = Json::parse(text, nullptr, false);
    Require(sent.is_object());
    Json entry;
    for (const char* name : TEXT_MEMBERS) {
        // Looking up a missing member yields null, so this refuses a missing member as well as one
        // of the wrong type.
        Require(sent[name].is_string());
        entry[name] = ToPlainText(sent[name].get<std::string>());
    }
    for (const char* name : NUMBER_MEMBERS) {
        Require(sent[name].is_number_integer());
        // Goes through the text so that a number too big for an int, such as 3000000000, is
        // refused and not cut short.
        entry[name] = Fields::ToInt(sent[name].dump());
    }
    Require(DateTime::Parse(entry["gTime"].get<std::string>()).has_value());
    return entry;
}

}  // namespace

void LoadHistory(Call& call) {
    Json& rows = call.GameRecord("history") = Json::array();
    for (const HistoryEntry& entry : call.store.history.Load(call.user.id)) {
        Json& row = rows.emplace_back(Json::parse(entry.json));
        row["id"] = std::to_string(entry.id);
        row["favorite"] = entry.locked ? 1 : 0;
    }
}

void LockHistory(Call& call) {
    for (const std::string& change : call.fields.List("targetids")) {
        const std::vector<std::string> parts = Split(change, '_');
        // "17_1" locks entry 17 and "17_0" unlocks it.
        Require(parts.size() == 2);
        call.store.history.SetLocked(call.user.id, Fields::ToInt(parts[0]), Fields::ToInt(parts[1], {0, 1}) == 1);
    }
    // Counted after all changes, so one request can unlock an entry and lock another while the
    // list is full. A refusal here keeps the whole request from being committed.
    Require(call.store.history.CountLocked(call.user.id) <= HistoryTable::MOST_LOCKED);
}

void RecordHistory(Call& call) {
    if (call.fields.Has("history")) call.store.history.Add(call.user.id, ReadEntry(call.fields.Text("history")).dump());
}

}  // namespace luminar::server
