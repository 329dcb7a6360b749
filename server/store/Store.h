#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "server/store/CollectionTable.h"
#include "server/store/GameTable.h"
#include "server/store/HistoryTable.h"
#include "server/store/NewAccountTable.h"
#include "server/store/NoticeTable.h"
#include "server/store/RankingTable.h"
#include "server/store/RejectedNameTable.h"
#include "server/store/RelationTable.h"
#include "server/store/ServiceTable.h"
#include "server/store/TransferTable.h"
#include "server/store/UserChangeTable.h"
#include "server/store/UserTable.h"

namespace luminar::server {

enum class Access { READ, WRITE };

/// All that the backend remembers, in one SQLite file. It is reached through a `Transaction`, from any thread.
///
/// Writers take turns on one connection. Readers never wait for each other nor for a writer: each transaction that
/// reads has a connection to itself, taken from those that earlier readers gave back, so there are as many as there
/// have been readers at one time.
class Store final {
public:
    /// Makes the folder and the database when they are missing.
    explicit Store(const Path& folder);
    ~Store();

    /// Whether the folder holds a database.
    static bool ExistsIn(const Path& folder);

    /// The connection that one transaction uses for its life: the writer's in its turn, or a reader's of its own.
    class Lane final {
    public:
        Lane(Store& store, Access access);
        Lane(const Lane&) = delete;
        Lane& operator=(const Lane&) = delete;
        ~Lane();

    private:
        Store& store;
        std::unique_lock<std::mutex> writerTurn;
        std::unique_ptr<Database> reader;

    public:
        Database& database;
    };

private:
    std::unique_ptr<Database> LendReader();
    void TakeBack(std::unique_ptr<Database> reader);

    const Path file;
    Database writer;
    std::mutex writerMutex;
    std::mutex readersMutex;
    std::vector<std::unique_ptr<Database>> idleReaders;
};

/// One consistent visit to the store. What it has not committed when it ends is undone.
class Transaction final {
    Store::Lane lane;

public:
    Transaction(Store& store, Access access);
    ~Transaction();

    void Commit();

    UserTable users{lane.database};
    NewAccountTable newAccounts{lane.database};
    RejectedNameTable rejectedNames{lane.database};
    UserChangeTable userChanges{lane.database};
    TransferTable transfers{lane.database};
    GameTable games{lane.database};
    HistoryTable history{lane.database};
    CollectionTable collection{lane.database};
    RelationTable relations{lane.database};
    NoticeTable notices{lane.database};
    RankingTable rankings{lane.database};
    ServiceTable service{lane.database};
};

}  // namespace luminar::server
