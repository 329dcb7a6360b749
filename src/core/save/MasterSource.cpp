/*
 * Keeps master tables as JSON text in the preferences and turns built-in CSV text into the same
 * shape, an array of row objects, which `ForEachRow` can then walk whatever the source.
 */
#include "core/save/MasterSource.h"

#include "base/Log.h"
#include "base/Result.h"
#include "base/Text.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"

namespace luminar::MasterSource {

void Store(std::string_view key, const MyJsonObject& table) {
    Preferences::SetString(key, table.print());
}

std::optional<MyJsonObject> Stored(std::string_view key) {
    if (!Preferences::Has(key)) return std::nullopt;
    return MyJsonObject(Preferences::GetString(key));
}

MyJsonObject BuiltIn(std::string_view path, std::initializer_list<std::string_view> columns) {
    const std::string file = std::string(path) + ".csv";
    if (!Resources::Exists(file)) return {};
    // A file that exists but fails to load is parsed as empty text, which gives an empty array and
    // not null.
    return ParseCsv(AsText(Resources::LoadBytes(file).value_or(Bytes{})), columns);
}

MyJsonObject ParseCsv(std::string_view text, std::initializer_list<std::string_view> columns) {
    MyJsonObject table = MyJsonObject::arr();
    // A "\r" left at the line's end would cling to the last field and keep a blank line from
    // ending the table.
    for (const std::string& line : Split(ReplaceAll(text, "\r\n", "\n"), '\n')) {
        if (line.empty()) break;
        const std::vector<std::string> fields = Split(line, ',');
        MyJsonObject row = MyJsonObject::obj();
        // The shorter side wins: under two columns, "7,a,b" loses "b" and "7" gives a row with the
        // first column only.
        for (std::size_t i = 0; i < std::min(fields.size(), columns.size()); ++i)
            row.AddField(std::data(columns)[i], fields[i]);
        table.Add(std::move(row));
    }
    return table;
}

void ForEachRow(const MyJsonObject& table, const std::function<void(const MyJsonObject& row, int index)>& read) {
    for (int index = 0; index < table.GetSize(); ++index) {
        // The `try` sits inside the loop, so a bad row costs only itself. Whatever `read` did
        // before it threw stays done.
        try {
            read(table[index], index);
        } catch (const FormatError& error) {
            Log::Warning("skipped row {} of a table: {}", index, error.what());
        }
    }
}

}  // namespace luminar::MasterSource
