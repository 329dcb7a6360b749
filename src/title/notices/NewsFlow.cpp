/*
 * Shows the waiting news and reports what was read in up to two requests, one for each kind.
 * DisplayNews sorts the ids into two lists, and CheckReadNews sends whichever is not empty, coming
 * back after each answer. When both are empty it lifts the dimming and goes on to the moderation
 * check.
 */
#include "title/notices/NewsFlow.h"

#include "client/ConnectJsonObject.h"
#include "core/util/ReversiUtil.h"
#include "title/notices/NewsDialog.h"

namespace luminar {

void NewsFlow::StartState(State state) {
    switch (state) {
    case State::CHECK_NEWS:
        host.ChangeState(NewsManager::instance().CheckNews() ? State::DISPLAY_NEWS : State::CHECK_READ_NEWS);
        break;
    case State::DISPLAY_NEWS: Run(DisplayNews()); break;
    case State::CHECK_READ_NEWS: CheckReadNews(); break;
    case State::CONNECT_READ_ALL_NEWS: ConnectRead(ConnectType::READ_NEWS, CSK_NEWS_ID, allNewsId); break;
    case State::CONNECT_READ_PERSON_NEWS: ConnectRead(ConnectType::READ_NOTICE, CSK_NOTICE_ID, personNewsId); break;
    default: break;
    }
}

Routine NewsFlow::DisplayNews() {
    host.fadeObj->Dim();
    const Ref<NewsDialog> newsDialog = CreateDialogAt<NewsDialog>({0, 0, 0});
    const std::vector<NewsManager::NewsData> newsList = NewsManager::instance().GetList();
    // Each entry appears in a new window that takes the place of the last one at once; the reports go out as the last
    // window fades.
    for (const NewsManager::NewsData& news : newsList) {
        co_await newsDialog->Read(news.title, news.body);
        (news.type == NewsManager::NewsType::ALL ? allNewsId : personNewsId).push_back(news.id);
    }
    newsDialog->Hide();
    host.ChangeState(State::CHECK_READ_NEWS);
}

void NewsFlow::CheckReadNews() {
    // With 3 and 5 in the first list and 9 in the second, this sends 3 and 5, returns here, sends
    // 9, returns again and moves on.
    if (!allNewsId.empty()) return host.ChangeState(State::CONNECT_READ_ALL_NEWS);
    if (!personNewsId.empty()) return host.ChangeState(State::CONNECT_READ_PERSON_NEWS);
    UndimAndEnter(State::CHECK_NG_USER_INFO);
}

void NewsFlow::ConnectRead(ConnectType type, std::string_view key, std::vector<int>& ids) {
    // The ids are taken out of the member list as the request is built. Left in place, they would
    // make CheckReadNews send the same report again on its return.
    connect().Request(type, {{key, ReversiUtil::ConvertListToString(std::exchange(ids, {}))}},
                      Bind(&host, &TitleHost::ChangeState, State::CHECK_READ_NEWS));
}

}  // namespace luminar
