#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"

namespace luminar {

class MyJsonObject;

/// The news for everybody and the notices for this player, from the last answer that had any.
class NewsManager final {
public:
    enum class NewsType { ALL, PERSON };

    struct NewsData {
        NewsType type = NewsType::ALL;
        int id = 0;
        DateTime day;  ///< of its arrival
        std::string title;
        std::vector<std::string> body;  ///< the pages
    };

    static NewsManager& instance();

    /// The pages of a message from the server, with real line breaks.
    static std::vector<std::string> MessageConvert(std::string_view text);

    void ClearNewsList() { newsList.clear(); }
    /// Appends.
    void ReadNews(const MyJsonObject& array, NewsType type);
    bool CheckNews() const { return !newsList.empty(); }
    /// A copy, as any answer may replace the list.
    std::vector<NewsData> GetList() const { return newsList; }

private:
    std::vector<NewsData> newsList;
};

}  // namespace luminar
