/*
 * Each method is one statement on the table of rejected names, whose primary key is the pair of
 * user and name.
 */
#include "server/store/RejectedNameTable.h"

namespace luminar::server {

void RejectedNameTable::Add(int user, std::string_view name) {
    // A name already noted for this user is left as it is, not reported as an error.
    database.Change("INSERT OR IGNORE INTO rejected_names VALUES (?, ?)", user, name);
}

void RejectedNameTable::Remove(int user, std::string_view name) {
    database.Change("DELETE FROM rejected_names WHERE user = ? AND name = ?", user, name);
}

std::vector<std::string> RejectedNameTable::NamesOf(int user) {
    std::vector<std::string> names;
    Rows rows = database.Query("SELECT name FROM rejected_names WHERE user = ?", user);
    for (std::string name; rows.Next(name);) names.push_back(name);
    return names;
}

}  // namespace luminar::server
