/*
 * Keeps text pairs in a map that is filled from disk when the one lazily made `Store` is first
 * used, and written back whole by `Flush`. Integers pass through the string methods as decimal
 * text. Setters and deletions touch memory alone and raise `changed`; without that mark `Flush`
 * returns before it writes.
 */
#include "platform/storage/Preferences.h"

#include <map>

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "base/Log.h"
#include "base/Text.h"
#include "platform/Application.h"
#include "platform/Singleton.h"

namespace luminar {
namespace {

/// The file is a run of texts, a key and its value in turn.
struct Store {
    Store() {
        const auto content = ReadFile(file);
        // A file that cannot be read leaves the store empty.
        if (!content) return;
        try {
            for (BinaryReader reader(*content); reader.remaining() > 0;) {
                const std::string key = reader.ReadString();
                // The key is read in its own statement, because the order in which a call's
                // arguments are evaluated is not fixed. If a key occurs twice, `emplace` keeps its
                // first value.
                values.emplace(key, reader.ReadString());
            }
        } catch (const FormatError& error) {
            // The pairs read before the damage stay in use.
            Log::Warning("the end of {} is damaged: {}", file.string(), error.what());
        }
    }

    Path file = Application::DataFolder() / "preferences";
    std::map<std::string, std::string, std::less<>> values;
    bool changed = false;
};

}  // namespace

bool Preferences::Has(std::string_view key) {
    return Lazy<Store>().values.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto& values = Lazy<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return ParseInt(GetString(key)).value_or(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store& store = Lazy<Store>();
    const auto [entry, added] = store.values.try_emplace(std::string(key));
    // Compared before the assignment, or no difference would be left to see. `added` covers a new
    // key set to an empty text, which equals the fresh entry.
    store.changed |= added || entry->second != value;
    entry->second = value;
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::Delete(std::string_view key) {
    Store& store = Lazy<Store>();
    store.changed |= store.values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    Store& store = Lazy<Store>();
    store.values.clear();
    store.changed = true;
}

void Preferences::Flush() {
    Store& store = Lazy<Store>();
    if (!store.changed) return;
    BinaryWriter writer;
    for (const auto& [key, value] : store.values) {
        writer.WriteString(key);
        writer.WriteString(value);
    }
    const Status written = WriteFileAtomically(store.file, writer.bytes());
    store.changed = !written;
    if (!written) Log::Error("{}", written.error());
}

}  // namespace luminar
