#pragma once

#include <filesystem>

#include "server/http/Response.h"

namespace luminar::server {

/// A handler that serves the file named by the request's `subPath` from one folder. Nothing outside the folder can be
/// reached, by dots or by links, and folders are never listed.
class StaticFolder {
public:
    explicit StaticFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

    Response operator()(const Request& request) const;

private:
    std::filesystem::path folder;
};

}  // namespace luminar::server
