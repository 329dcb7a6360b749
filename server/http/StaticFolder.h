#pragma once

#include <filesystem>
#include <memory>

#include "server/http/Response.h"

namespace luminar::server {

/// A handler that serves the file named by the request's `subPath` from one folder. Nothing outside the folder can be
/// reached, by dots or by links, and folders are never listed.
///
/// A file is read once for all the answers that are sending it at a time, however many they are, and read again once
/// it has changed, so a crowd that asks for the largest bundle costs one copy of it.
class StaticFolder {
public:
    explicit StaticFolder(std::filesystem::path folder);

    Response operator()(const Request& request) const;

private:
    class Contents;

    std::filesystem::path folder;
    std::shared_ptr<Contents> contents;  // shared by the copies that a router makes
};

}  // namespace luminar::server
