/*
 * Gathers the server's news entries into one list, each tagged with its kind and its body cut into
 * pages. `ReadNews` only adds, so a caller who wants a fresh list calls `ClearNewsList` first.
 */
#include "core/remote/NewsManager.h"

#include "base/Text.h"
#include "core/MyJsonObject.h"
#include "platform/Clock.h"
#include "platform/Singleton.h"

namespace luminar {
namespace {

// The fields of one entry of the server's news.
constexpr char DB_PARAM_NAME_ID[] = "id";
constexpr char DB_PARAM_NAME_TITLE[] = "title";
constexpr char DB_PARAM_NAME_BODY[] = "body";

}  // namespace

NewsManager& NewsManager::instance() {
    return Lazy<NewsManager>();
}

std::vector<std::string> NewsManager::MessageConvert(std::string_view text) {
    constexpr std::string_view PAGE_MARKER = "$改ページ$";
    std::vector<std::string> pages;
    while (true) {
        // "A$改ページ$B" gives the pages "A" and "B"; a text without the marker gives one page, even
        // when it is empty.
        const std::size_t end = text.find(PAGE_MARKER);
        // The breaks arrive as a written-out backslash-r-backslash-n, not as control characters.
        // When no marker is left, `end` is npos and `substr` takes the rest.
        pages.push_back(ReplaceAll(text.substr(0, end), "\\r\\n", "\n"));
        if (end == std::string_view::npos) return pages;
        text.remove_prefix(end + PAGE_MARKER.size());
    }
}

void NewsManager::ReadNews(const MyJsonObject& array, NewsType type) {
    for (const MyJsonObject& news : array.list) {
        // The day is the date of reading, not a field of the entry.
        newsList.push_back({type, news.GetFieldInt(DB_PARAM_NAME_ID), Clock::Now().Date(),
                            news.GetFieldString(DB_PARAM_NAME_TITLE),
                            MessageConvert(news.GetFieldString(DB_PARAM_NAME_BODY))});
    }
}

}  // namespace luminar
