#include "server/store/RejectedNameTable.h"

namespace luminar::server {

void RejectedNameTable::Add(int user, std::string_view name) {
    database.Change("INSERT OR IGNORE INTO rejected_names VALUES (?, ?)", user, name);
}

void RejectedNameTable::Remove(int user, std::string_view name) {
    database.Change("DELETE FROM rejected_names WHERE user = ? AND name = ?", user, name);
}

bool RejectedNameTable::Holds(int user, std::string_view name) {
    return database.Query("SELECT 1 FROM rejected_names WHERE user = ? AND name = ?", user, name).Next();
}

}  // namespace luminar::server
