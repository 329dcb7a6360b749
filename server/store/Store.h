#pragma once

#include <mutex>

#include "server/store/CollectionTable.h"
#include "server/store/GameTable.h"
#include "server/store/HistoryTable.h"
#include "server/store/NoticeTable.h"
#include "server/store/RankingTable.h"
#include "server/store/RejectedNameTable.h"
#include "server/store/RelationTable.h"
#include "server/store/ServiceTable.h"
#include "server/store/TransferTable.h"
#include "server/store/UserTable.h"

namespace luminar::server {

enum class Access { READ, WRITE };

/// All that the backend remembers, in one SQLite file. It is reached through a `Transaction`, from any thread.
///
/// Writers take turns on one connection and readers on another, so a long ranking never holds up a game's report.
class Store final {
public:
    /// Makes the folder and the database when they are missing.
    explicit Store(const Path& folder);

    /// Whether the folder holds a database.
    static bool ExistsIn(const Path& folder);

private:
    friend class Transaction;

    struct Lane {
        Database database;
        std::mutex turn;
    };

    Lane writer;
    Lane reader;
};

/// One consistent visit to the store. What it has not committed when it ends is undone.
class Transaction final {
    Store::Lane& lane;
    std::scoped_lock<std::mutex> turn{lane.turn};

public:
    Transaction(Store& store, Access access);
    ~Transaction();

    void Commit();

    UserTable users{lane.database};
    RejectedNameTable rejectedNames{lane.database};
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
