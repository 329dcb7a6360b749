#include "server/store/Store.h"

#include "server/store/Schema.h"

namespace luminar::server {
namespace {

constexpr std::string_view FILE_NAME = "server.db";

Path PrepareFile(const Path& folder) {
    if (const Status made = CreatePrivateFolder(folder); !made) throw std::runtime_error(made.error());
    return folder / FILE_NAME;
}

}  // namespace

Store::Store(const Path& folder) : writer{Database(PrepareFile(folder))}, reader{Database(folder / FILE_NAME)} {
    Migrate(writer.database);
    reader.database.RunScript("PRAGMA query_only = ON");
}

bool Store::ExistsIn(const Path& folder) {
    return std::filesystem::exists(folder / FILE_NAME);
}

Transaction::Transaction(Store& store, Access access) : lane(access == Access::WRITE ? store.writer : store.reader) {
    lane.database.Change(access == Access::WRITE ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    lane.database.RollBack();
}

void Transaction::Commit() {
    lane.database.Change("COMMIT");
}

}  // namespace luminar::server
