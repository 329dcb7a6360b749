#pragma once

#include <string>
#include <vector>

#include "base/Files.h"
#include "server/Json.h"

namespace luminar::server {

class Store;
struct Request;

/// What the build baked for the backend to hand out: the master tables and the lists of the asset host's bundles.
/// Its versions rise by themselves when the files change, which makes the games fetch them again.
struct Content {
    Json pictures;
    Json missions;
    int masterVersion = 0;

    std::vector<std::string> resourceBundles;
    int resourceVersion = 0;

    std::vector<std::string> houseAdBundles;

    static Content Load(const Path& shareFolder, Store& store);
    /// The master tables alone, without versions or bundles: what the operator's commands check their ids against.
    static Content LoadMasters(const Path& shareFolder);

    bool IsDailyPicture(int id) const;
    bool IsMission(int id) const;
};

/// The address under which the request's sender reached us, such as "https://example.org:8443".
std::string OriginOf(const Request& request);

}  // namespace luminar::server
