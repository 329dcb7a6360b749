#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "server/admin/AdminReply.h"

namespace luminar::server {

class Store;
struct Config;
struct Content;

/// Runs one of the operator's commands in one transaction. It works on the store alone, so a server that is running
/// on the same folder obeys from its next request on. What a command names of the master tables is looked for in
/// `content`.
AdminReply RunAdminCommand(const std::vector<std::string>& arguments, Store& store, const Config& config,
                           const Content& content, DateTime now);

/// The list of the commands.
std::string AdminHelp();

}  // namespace luminar::server
