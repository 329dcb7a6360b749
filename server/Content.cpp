/*
 * Loads what the backend hands out: the master tables from JSON files, and the names of the bundle
 * files that the asset host serves. `Load` computes one digest over the tables and one over the
 * resource bundles and exchanges each for a version number in the store. The other functions look
 * ids up in the loaded tables, or build the address under which a request came in.
 */
#include "server/Content.h"

#include <algorithm>

#include "server/Secrets.h"
#include "server/WireText.h"
#include "server/http/Request.h"
#include "server/store/Store.h"

namespace luminar::server {
namespace {

constexpr int DAILY_PICTURE_TYPE = 200;

Json LoadMaster(const Path& file) {
    // Exceptions are off, so broken JSON becomes a discarded value and fails the array check
    // below, which names the file.
    Json rows = Json::parse(*ReadFile(file), nullptr, false);
    if (!rows.is_array()) throw FormatError(file.string() + " is not a JSON array");
    return rows;
}

std::vector<std::string> ListFiles(const Path& folder) {
    std::vector<std::string> names;
    std::error_code missing;
    // With an error code a missing folder gives no entries instead of throwing, so the list is
    // just empty. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename());
    }
    // A directory is listed in no fixed order. Unsorted names would change the digest, and with it
    // the version, although no file had changed.
    std::ranges::sort(names);
    return names;
}

std::string DigestOfFiles(const Path& folder, const std::vector<std::string>& names) {
    std::string summary;
    // The name goes in beside the content's digest, so renaming a file counts as a change too.
    for (const std::string& name : names) summary += name + ' ' + Digest(AsText(*ReadFile(folder / name)));
    return Digest(summary);
}

}  // namespace

Content Content::Load(const Path& shareFolder, Store& store) {
    const Path resourceFolder = shareFolder / "host/resource";
    Content content = LoadMasters(shareFolder);
    content.resourceBundles = ListFiles(resourceFolder);
    content.houseAdBundles = ListFiles(shareFolder / "host/ads");
    // Taken from the parsed tables, so new spacing in the files keeps the version. The house ads
    // enter neither digest.
    const std::string masterDigest = Digest(content.pictures.dump() + content.missions.dump());
    const std::string resourceDigest = DigestOfFiles(resourceFolder, content.resourceBundles);

    // Opened only after the files have been read and hashed, so that the write transaction stays
    // short.
    Transaction transaction(store, Access::WRITE);
    content.masterVersion = transaction.service.VersionOf("masters", masterDigest);
    content.resourceVersion = transaction.service.VersionOf("resources", resourceDigest);
    transaction.Commit();
    return content;
}

Content Content::LoadMasters(const Path& shareFolder) {
    return {.pictures = LoadMaster(shareFolder / "masters/collection.json"),
            .missions = LoadMaster(shareFolder / "masters/mission.json")};
}

bool Content::IsDailyPicture(int id) const {
    return std::any_of(pictures.begin(), pictures.end(), [&](const Json& row) {
        return row.at("collection_id") == id && row.at("collection_type") == DAILY_PICTURE_TYPE;
    });
}

bool Content::IsMission(int id) const {
    return std::any_of(missions.begin(), missions.end(), [&](const Json& row) { return row.at("mission_id") == id; });
}

std::string OriginOf(const Request& request) {
    // The sender chooses the Host header, so characters that would need an escape in JSON are
    // dropped from it.
    return (request.secure ? "https://" : "http://") + ToPlainText(request.Header("Host"));
}

}  // namespace luminar::server
