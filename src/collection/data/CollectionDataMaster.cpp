/*
 * Builds the table of pictures once, on first use, from the stored answer or, when there is none,
 * from the built-in table. OnWriteMasterData only stores a newer answer; a table that is already
 * built keeps its rows.
 */
#include "collection/data/CollectionDataMaster.h"

#include "base/Result.h"
#include "core/save/MasterSource.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

constexpr char RESOURCE_FILE_NAME[] = "CollectionData/CollectionData";

CollectionDataMaster::Data ReadRow(const MyJsonObject& row, int id) {
    const auto type = row.GetFieldEnum<CollectionType>("collection_type");
    const auto openDate = row.GetFieldDate("open_date");
    // Without a date a daily picture would get the earliest one and so be on offer at once. Other
    // types may go without, since IsOffered turns them down by type.
    if (!openDate && type == CollectionType::DAILY) throw FormatError("a daily picture has no date");
    return {
        .id = id,
        .collectionId = row.GetFieldInt("collection_id"),
        .collectionType = type,
        .collectionName = row.GetFieldString("name"),
        .resFileName = row.GetFieldUrl("res_file_name"),
        .resFileVer = row.GetFieldString("res_file_ver"),
        .openDate = openDate.value_or(DateTime{}),
        .info = row.GetFieldString("info"),
    };
}

}  // namespace

const CollectionDataMaster& CollectionDataMaster::instance() {
    return Lazy<CollectionDataMaster>();
}

CollectionDataMaster::CollectionDataMaster() {
    const auto stored = MasterSource::Stored(SAVE_DATA_LABEL);
    const auto columns = std::initializer_list<std::string_view>{
        "id", "collection_id", "collection_type", "name", "res_file_name", "res_file_ver", "open_date", "info"};
    const MyJsonObject table = stored ? *stored : MasterSource::BuiltIn(RESOURCE_FILE_NAME, columns);
    MasterSource::ForEachRow(table, [&](const MyJsonObject& row, int index) {
        // A stored row is numbered by its place in the answer, a built-in one by its own field.
        // Lookups go by collectionId in either case.
        const Data picture = ReadRow(row, stored ? index : row.GetFieldInt("id"));
        collectionDataList.Add(picture.collectionId, picture);
    });
}

void CollectionDataMaster::OnWriteMasterData(const MyJsonObject& mstData) {
    MasterSource::Store(SAVE_DATA_LABEL, mstData);
}

}  // namespace luminar
