#pragma once

#include <string>

#include "base/DateTime.h"
#include "base/OrderedMap.h"

namespace luminar {

class MyJsonObject;

/// How a picture is come by: the first two are there from the start.
enum class CollectionType { PRE_IN = 0, ARCADE = 1, MISSION = 2, DAILY = 200 };

/// Every puzzle picture there is. The table is built on first use and stands for the run, so do not touch it before
/// the boot answer has come.
class CollectionDataMaster final {
public:
    static constexpr char SAVE_DATA_LABEL[] = "CollectionMasterData";

    struct Data {
        int id = 0;  ///< the row's number
        int collectionId = 0;
        CollectionType collectionType = CollectionType::PRE_IN;
        std::string collectionName;
        /// The name of its bundle, and of the texture in it.
        std::string resFileName;
        std::string resFileVer;
        /// From when a daily picture is offered.
        DateTime openDate;
        std::string info;

        /// Such as 20170305.
        int GetOpenDataInt() const { return openDate.Year() * 10000 + openDate.Month() * 100 + openDate.Day(); }
    };

    static const CollectionDataMaster& instance();
    CollectionDataMaster();

    /// Keeps an answer's "mst_data.collection_data" for the next time the table is built.
    static void OnWriteMasterData(const MyJsonObject& mstData);

    /// Null for an unknown id.
    const Data* GetData(int collectionId) const { return collectionDataList.Find(collectionId); }
    bool CheckData(int collectionId) const { return collectionDataList.Contains(collectionId); }
    const OrderedMap<int, Data>& GetDataList() const { return collectionDataList; }

private:
    OrderedMap<int, Data> collectionDataList;
};

}  // namespace luminar
