#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"

namespace luminar {

class MyJsonObject;

/// The presents of the last answer that had any: a message each, and perhaps puzzle pieces or cleared missions.
class GiftManager final {
public:
    enum class GRANT_TYPE { ADD_COLLECTION, ADD_MISSION };

    struct GrantData {
        GRANT_TYPE type;
        int id;      ///< of the picture or the mission
        int amount;  ///< of pieces
    };

    struct GiftData {
        int id = 0;
        DateTime day;                   ///< of its arrival
        std::vector<std::string> body;  ///< the pages
        std::vector<GrantData> grantDataList;
    };

    /// A gift asks for the collection to be uploaded, or for everything to be fetched again. The title clears them.
    bool serverSaveFlag = false;
    bool serverLoadFlag = false;

    static GiftManager& instance();

    void ClearGiftList() { giftList.clear(); }
    /// Appends the gifts of an answer's "gift" block.
    void OnWriteServerData(const MyJsonObject& array);
    bool CheckGift() const { return !giftList.empty(); }
    /// A copy, as any answer may replace the list: show, report and grant that one.
    std::vector<GiftData> GetList() const { return giftList; }

    /// Hands out what the gifts grant, and saves the collection and the missions. Gives the id of the picture for each
    /// grant of pieces; each of them is in the collection.
    std::vector<int> ExecGrant(const std::vector<GiftData>& gifts);

private:
    std::vector<GiftData> giftList;
};

}  // namespace luminar
