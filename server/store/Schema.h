#pragma once

namespace luminar::server {

class Database;

/// Brings the database up to this program's schema, in one transaction. Throws for one made by a newer program.
void Migrate(Database& database);

}  // namespace luminar::server
