#include "online/session/ProfileFetcher.h"

#include "base/Numbers.h"
#include "client/ConnectJsonObject.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"

namespace luminar {

void ProfileFetcher::Add(const std::string& userId) {
    if (userId.empty() || userId == Constants::NONE_SET_USER_ID || userId == Constants::NPC_USER_ID) return;
    if (userId != UserData::OwnId() && !Holds(getUserInfoList, userId)) getUserInfoList.push_back(userId);
}

void ProfileFetcher::Step() {
    // A request that went with its scene never ends: its user stays first in the list and is asked for again.
    if (getUserInfoEndFlg && getUserInfoConnector) {
        if (!getUserInfoConnector->isDone) return;
        getUserInfoList.erase(getUserInfoList.begin());
    }
    getUserInfoEndFlg = !getUserInfoList.empty();
    if (getUserInfoEndFlg) Fetch(getUserInfoList.front());
}

void ProfileFetcher::Fetch(const std::string& userId) {
    if (!getUserInfoConnector) getUserInfoConnector = ConnectJsonObject::CreateObject();
    const auto cached = GlobalData::instance().GetUserInfo(userId);
    getUserInfoConnector->Request(
        ConnectType::GET_USER_INFO,
        {{CSK_ICON_VER, cached ? cached->iconVer : 0}, {CSK_TARGET_USER_ID, userId}, {CSK_RECORD_FLG, 1}});
}

}  // namespace luminar
