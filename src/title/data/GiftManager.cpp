/*
 * Parses the gifts of a server answer into a list and, in a separate step, hands out what they
 * grant. Reading appends to the list and may raise the save and load flags, but touches neither
 * the collection nor the missions. That happens in ExecGrant, which works on the gifts its caller
 * passes in and not on the stored list. The flags are only raised here, so they stay up until they
 * are cleared from outside.
 */
#include "title/data/GiftManager.h"

#include "base/Result.h"
#include "base/Text.h"
#include "collection/data/CollectionDataManager.h"
#include "collection/data/MissionDataManager.h"
#include "core/MyJsonObject.h"
#include "core/remote/NewsManager.h"
#include "platform/Clock.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

/// `amounts` has a member for each picture or mission, named by its id.
void ReadGrants(const MyJsonObject* amounts, GiftManager::GRANT_TYPE type,
                std::vector<GiftManager::GrantData>& grants) {
    // Either kind of grant may be absent from a gift; a null block adds nothing.
    if (!amounts) return;
    for (const std::string& key : amounts->GetKeys()) {
        const auto id = ParseInt(key);
        if (!id) throw FormatError("a gift grants something without an id");
        grants.push_back({type, *id, amounts->GetFieldInt(key)});
    }
}

}  // namespace

GiftManager& GiftManager::instance() {
    return Lazy<GiftManager>();
}

void GiftManager::OnWriteServerData(const MyJsonObject& array) {
    for (const MyJsonObject& element : array.list) {
        GiftData gift{element.GetFieldInt("id"), Clock::Now().Date(),
                      NewsManager::MessageConvert(element.GetFieldString("body"))};
        if (const MyJsonObject* param = element["param"]) {
            ReadGrants(param->GetField("cl"), GRANT_TYPE::ADD_COLLECTION, gift.grantDataList);
            ReadGrants(param->GetField("mt"), GRANT_TYPE::ADD_MISSION, gift.grantDataList);
            // The presence of the member counts, not its value, and the |= keeps a flag that an
            // earlier gift raised.
            serverSaveFlag |= param->HasField("save");
            serverLoadFlag |= param->HasField("load");
        }
        // Added only once it is read in full: a grant without a numeric id throws before this, and
        // the gifts ahead of it stay in the list.
        giftList.push_back(std::move(gift));
    }
}

std::vector<int> GiftManager::ExecGrant(const std::vector<GiftData>& gifts) {
    CollectionDataManager& collection = CollectionDataManager::instanse();
    std::vector<int> collectionIds;
    for (const GiftData& gift : gifts) {
        for (const GrantData& grant : gift.grantDataList) {
            serverSaveFlag = true;
            if (grant.type == GRANT_TYPE::ADD_MISSION) {
                MissionDataManager::instance().CommitClearMission(grant.id);
            } else if (collection.GetPiece(grant.id, grant.amount)) {
                // Two grants of the same picture that both succeed list its id twice.
                collectionIds.push_back(grant.id);
            }
        }
    }
    // Saved once after all the grants, and also when there were none.
    collection.Save();
    MissionDataManager::instance().Save();
    return collectionIds;
}

}  // namespace luminar
