/*
 * Hands each transaction a connection and holds it until the transaction ends. Writers queue on
 * one mutex for the single writing connection; readers draw on a pool that grows when it is empty.
 */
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

// The folder must exist before `writer` opens the file, so it is made while `file` is initialised.
Store::Store(const Path& folder) : file(PrepareFile(folder)), writer(file) {
    Migrate(writer);
}

Store::~Store() = default;

bool Store::ExistsIn(const Path& folder) {
    return std::filesystem::exists(folder / FILE_NAME);
}

std::unique_ptr<Database> Store::LendReader() {
    {
        const std::scoped_lock lock(readersMutex);
        if (!idleReaders.empty()) {
            std::unique_ptr<Database> reader = std::move(idleReaders.back());
            idleReaders.pop_back();
            return reader;
        }
    }
    // Opened outside the lock, so that other readers need not wait for it.
    auto reader = std::make_unique<Database>(file);
    reader->RunScript("PRAGMA query_only = ON");
    return reader;
}

void Store::TakeBack(std::unique_ptr<Database> reader) {
    const std::scoped_lock lock(readersMutex);
    idleReaders.push_back(std::move(reader));
}

// The mutex is not recursive: a thread must not open a second write transaction within its first.
Store::Lane::Lane(Store& store, Access access)
    : store(store),
      writerTurn(access == Access::WRITE ? std::unique_lock(store.writerMutex) : std::unique_lock<std::mutex>()),
      reader(access == Access::READ ? store.LendReader() : nullptr),
      database(reader ? *reader : store.writer) {}

Store::Lane::~Lane() {
    if (reader) store.TakeBack(std::move(reader));
}

Transaction::Transaction(Store& store, Access access) : lane(store, access) {
    lane.database.Change(access == Access::WRITE ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    // This runs before `lane` is destroyed, so the rollback comes before the connection passes on.
    lane.database.RollBack();
}

void Transaction::Commit() {
    lane.database.Change("COMMIT");
}

}  // namespace luminar::server
