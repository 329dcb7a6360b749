#pragma once

#include <memory>
#include <string>
#include <vector>

#include "friends/data/FriendData.h"

namespace luminar {

/// Every user that the last "friend" block named, in the server's order. The next block replaces the entries; one that
/// is held stays as it was.
class FriendDataManager final {
public:
    using List = std::vector<std::shared_ptr<FriendData>>;

    static FriendDataManager& instance();

    /// Also brings `FriendSaveData` and the cached profiles up to date.
    void ReadResponce(const MyJsonObject& array);

    /// Null for a stranger.
    std::shared_ptr<FriendData> GetFrinedData(std::string_view userId) const { return dicFriendData.ValueOr(userId); }
    List GetFriendList(const std::vector<FriendState>& states, bool includeBlocked) const;

    /// These three concern the users whom the player blocks.
    List GetBlockList() const;
    std::vector<std::string> GetBlockUserIdList() const;
    bool isBlockUser(std::string_view userId) const;

private:
    OrderedMap<std::string, std::shared_ptr<FriendData>> dicFriendData;
};

}  // namespace luminar
