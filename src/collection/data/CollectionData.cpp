/*
 * Keeps three lists of piece indices for one picture under one rule: no duplicates, and the placed
 * and the unseen pieces are among the owned ones. AddHasPiece, AddFixPiece and SetPieces uphold
 * it, so the counts alone can tell whether a picture is full or fully placed. Completion is
 * separate: it rests on the date in openInfo, not on the pieces.
 */
#include "collection/data/CollectionData.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "collection/data/MissionDataManager.h"
#include "core/GlobalData.h"
#include "core/util/ReversiUtil.h"

namespace luminar {

void CollectionData::AddHasPiece(int index, bool newFlag) {
    if (index < 0 || index >= Constants::PIECE_MAX || Holds(hasPieseIndexs, index)) return;
    hasPieseIndexs.push_back(index);
    if (newFlag) newPieceIndexs.push_back(index);
}

void CollectionData::AddFixPiece(int index) {
    if (Holds(hasPieseIndexs, index) && !Holds(fixPieceIndexs, index)) fixPieceIndexs.push_back(index);
}

void CollectionData::SetPieces(const std::vector<int>& owned, const std::vector<int>& placed,
                               const std::vector<int>& unseen) {
    hasPieseIndexs.clear();
    fixPieceIndexs.clear();
    newPieceIndexs.clear();
    // The owned list has to come first, as the other two are checked against it. With owned 5, 5,
    // 70, placed 5, 9 and unseen 5, the lists end as 5, 5 and 5: the repeat and 70 are refused,
    // and 9 is not owned.
    for (const int index : owned) AddHasPiece(index, false);
    for (const int index : placed) AddFixPiece(index);
    for (const int index : unseen) {
        if (Holds(hasPieseIndexs, index) && !Holds(newPieceIndexs, index)) newPieceIndexs.push_back(index);
    }
}

int CollectionData::GetDontHasPieceIndex(Random& random) const {
    // Gathering the missing indices first gives a result in one draw, however few are left.
    std::vector<int> missing;
    for (int index = 0; index < Constants::PIECE_MAX; ++index) {
        if (!Holds(hasPieseIndexs, index)) missing.push_back(index);
    }
    return missing.empty() ? -1 : missing[random.Next(Count(missing))];
}

bool CollectionData::HasAllPieces() const {
    return Count(hasPieseIndexs) >= Constants::PIECE_MAX;
}

bool CollectionData::IsAllFix() const {
    return Count(fixPieceIndexs) == Constants::PIECE_MAX;
}

// Does not look at the pieces; a second call moves the date.
void CollectionData::CompletPiece() {
    openInfo = GlobalData::instance().serverTime;
}

std::string CollectionData::GetOpenDataString() const {
    return IsCompleted() ? openInfo.ToString("yyyy/M/d") : "";
}

std::string CollectionData::GetOpenDataServerPostString() const {
    return IsCompleted() ? openInfo.ToString(Constants::SORTABLE_DATE_FORMAT) : "";
}

std::vector<FormField> CollectionData::MakeUploadForm() const {
    std::vector<FormField> form{{"id", std::to_string(collectionId)}};
    // The field is left out, not sent empty, until the picture is completed.
    if (IsCompleted()) form.push_back({"opendate", GetOpenDataServerPostString()});
    form.push_back({"getlist", ReversiUtil::ConvertListToString(hasPieseIndexs)});
    form.push_back({"setlist", ReversiUtil::ConvertListToString(fixPieceIndexs)});
    form.push_back({"newlist", ReversiUtil::ConvertListToString(newPieceIndexs)});
    return form;
}

bool CollectionData::CanUse() const {
    switch (type()) {
    case Type::PRE_IN:
    case Type::ARCADE: return true;
    case Type::MISSION: return MissionDataManager::instance().CheckGetMissionCollection(collectionId);
    case Type::DAILY: return IsCompleted();
    }
    return false;
}

int CollectionData::GetSortIndex() const {
    constexpr int LOCKED_OFFSET = 10000;
    // A locked mission picture with id 12 sorts as 10012, behind the others as long as ids stay
    // below 10000.
    return collectionId + (type() == Type::MISSION && !CanUse() ? LOCKED_OFFSET : 0);
}

void CollectionData::DebugAllGet() {
    if (type() != Type::DAILY) return;
    for (int index = 0; index < Constants::PIECE_MAX; ++index) AddHasPiece(index, true);
}

void CollectionData::DebugAllRemove() {
    if (type() != Type::DAILY) return;
    SetPieces({}, {}, {});
    DeleteOpenData();
}

}  // namespace luminar
