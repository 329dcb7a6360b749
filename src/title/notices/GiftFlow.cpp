/*
 * Takes the title screen through its waiting gifts: copy the manager's list, show the messages,
 * report the ids in one request, then carry out the grants. StartState maps a state to a step, and
 * the steps hand over through host.ChangeState. giftList ties them together, since the same copy
 * is shown, reported, granted and searched for missions. Once it is empty, CHECK_READ_GIFT goes on
 * to the news.
 */
#include "title/notices/GiftFlow.h"

#include <algorithm>

#include "client/ConnectJsonObject.h"
#include "client/PictureUpload.h"
#include "collection/data/CollectionDataManager.h"
#include "collection/data/MissionDataManager.h"
#include "core/Constants.h"
#include "core/util/ReversiUtil.h"
#include "modes/data/ArcadeData.h"
#include "modes/data/DailyDataManager.h"
#include "title/data/CustomerCodeData.h"
#include "title/notices/NewsDialog.h"

namespace luminar {
namespace {

/// A gift has a first page whatever it says; later ones only if they say something.
std::vector<std::string> PagesToShow(std::vector<std::string> body) {
    // The check for an empty body is needed because begin() + 1 would not be a valid position
    // there. A body of "", "a", "", "b" becomes "", "a", "b".
    if (!body.empty()) body.erase(std::remove(body.begin() + 1, body.end(), ""), body.end());
    return body;
}

}  // namespace

void GiftFlow::StartState(State state) {
    switch (state) {
    case State::CHECK_GIFT: CheckGift(); break;
    case State::DISPLAY_GIFT: Run(DisplayGift()); break;
    case State::CHECK_READ_GIFT:
        // This state is entered twice: with a full list after the gifts have been shown, which
        // starts the report, and with an emptied one after the report, which leads to the news.
        host.ChangeState(giftList.empty() ? State::CHECK_NEWS : State::CONNECT_READ_GIFT);
        break;
    case State::CONNECT_READ_GIFT: Run(ConnectReadGift()); break;
    default: break;
    }
}

void GiftFlow::CheckGift() {
    giftList = GiftManager::instance().GetList();
    host.ChangeState(giftList.empty() ? State::CHECK_NEWS : State::DISPLAY_GIFT);
}

Routine GiftFlow::DisplayGift() {
    host.fadeObj->Dim();
    const Ref<NewsDialog> giftDialog = CreateDialogAt<NewsDialog>({0, 0, 0});
    // Each gift comes in a window of its own, which has gone before the next one comes.
    for (const GiftManager::GiftData& gift : giftList) {
        co_await giftDialog->Read("", PagesToShow(gift.body));
        co_await PutAway(giftDialog);
    }
    host.ChangeState(State::CHECK_READ_GIFT);
}

Routine GiftFlow::ConnectReadGift() {
    std::vector<int> ids;
    for (const GiftManager::GiftData& gift : giftList) ids.push_back(gift.id);
    co_await connect().Request(ConnectType::GET_GIFT, {{CSK_GIFT_ID, ReversiUtil::ConvertListToString(ids)}});

    if (!connect().errorFlg) {
        GiftManager& gifts = GiftManager::instance();
        // Grants are made after the report has gone through, so a failed request hands out
        // nothing. The ids that come back are those UploadGrants queues for upload.
        const std::vector<int> collectionIds = gifts.ExecGrant(giftList);
        gifts.ClearGiftList();
        // Before any reload, which would put the server's records over the grants.
        if (std::exchange(gifts.serverSaveFlag, false)) co_await UploadGrants(collectionIds);
        // Reading the flag also resets it, so one grant causes one reload. The boot scene takes
        // over from here, and no further state is set.
        if (std::exchange(gifts.serverLoadFlag, false)) co_return Reload();
    }
    // A failed report comes here too. Emptying the copy keeps CHECK_READ_GIFT from sending it
    // again at once, while the manager still holds its own list because ClearGiftList was skipped.
    giftList.clear();
    host.ChangeState(State::CHECK_READ_GIFT);
}

Routine GiftFlow::UploadGrants(std::vector<int> collectionIds) {
    CollectionDataManager& collection = CollectionDataManager::instanse();
    for (const int id : collectionIds) collection.QueueUpload(id);
    // The queue is saved before the upload starts to wait on the network.
    collection.Save();
    co_await UploadPictures(host.connectObject);

    const std::optional<std::string> cleared = MissionDataManager::instance().GetPostServerData();
    // GrantsMission looks through giftList, so the list must still be filled here; ConnectReadGift
    // empties it after this routine has ended.
    if (!GrantsMission() || !cleared) co_return;
    co_await connect().Request(ConnectType::SAVE_DATA_MISSION, {{CSK_MISSION_ID_LIST, *cleared}});
}

bool GiftFlow::GrantsMission() const {
    return std::ranges::any_of(giftList, [](const GiftManager::GiftData& gift) {
        return std::ranges::count(gift.grantDataList, GiftManager::GRANT_TYPE::ADD_MISSION,
                                  &GiftManager::GrantData::type) > 0;
    });
}

void GiftFlow::Reload() {
    // The flags have to be set before the scene is left, as they are what tells these four stores
    // to update.
    ArcadeData::instance().updataFlg.Set();
    CollectionDataManager::instanse().updataFlg.Set();
    DailyDataManager::instance().updataFlg = true;
    CustomerCodeData::instance().updataFlg = true;
    host.LeaveTo(Constants::SCENE_NAME_BOOT);
}

}  // namespace luminar
