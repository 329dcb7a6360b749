/*
 * Fetches bundle files over HTTP into one subfolder of the application's data folder and opens
 * them from there. Both paths check the file name first, and a fetched body is written only after
 * it has opened as a bundle.
 */
#include "core/save/BundleFolder.h"

#include <fmt/core.h>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/net/HttpRequest.h"
#include "platform/storage/Bundle.h"

namespace luminar {

namespace {

constexpr double DOWNLOAD_TIME_LIMIT = 60;

}  // namespace

BundleFolder::BundleFolder(std::string_view subFolder) : folder(Application::DataFolder() / subFolder) {}

Routine BundleFolder::Download(std::string url, std::string fileName, Status* outcome) const {
    *outcome = Failure{"the file name is not safe"};
    // Returning here leaves the failure set above in `outcome`; past this point each branch
    // overwrites it.
    if (!IsSafeRelativePath(fileName)) co_return;

    // The tick count in the query makes the URL a new one, so a cache that goes by URL has no
    // earlier copy to answer with.
    const HttpRequest request =
        HttpRequest::Get(fmt::format("{}?{}", url, Clock::Now().ticks), {.timeLimit = DOWNLOAD_TIME_LIMIT});
    co_await request.Done();
    if (!request.error().empty()) {
        *outcome = Failure{request.error()};
    } else if (const auto bundle = Bundle::Open(request.body()); !bundle) {
        *outcome = Failure{bundle.error()};
    } else {
        *outcome = WriteFileAtomically(folder / fileName, request.body());
    }
}

Result<std::shared_ptr<Bundle>> BundleFolder::Open(const std::string& fileName) const {
    if (!IsSafeRelativePath(fileName)) return Failure{"the file name is not safe"};
    return Bundle::OpenFile(folder / fileName);
}

}  // namespace luminar
