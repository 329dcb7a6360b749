/*
 * Holds the pictures in one ordered map and works on it in three ways: it writes and reads the
 * saved record, grants pieces of daily pictures, and merges the server's answer. The ids waiting
 * for upload are kept apart from the record, in a preference. GetPiece adds to that queue,
 * sendDataList resolves it to pictures, MarkUploaded shortens it, and OnWriteServerData leaves the
 * queued pictures as they are.
 */
#include "collection/data/CollectionDataManager.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "collection/data/CollectionAssetBundleManager.h"
#include "core/GlobalData.h"
#include "core/save/MasterSource.h"
#include "core/util/ReversiUtil.h"
#include "core/util/Util.h"
#include "platform/Application.h"
#include "platform/Singleton.h"
#include "platform/storage/Preferences.h"

namespace luminar {

namespace {

/// The preference that lists the ids of the pictures waiting for upload.
constexpr char UNSENT_KEY[] = "CollectionSaveData.unsent";

std::vector<int> UnsentIds() {
    std::vector<int> ids;
    for (const std::string& part : Split(Preferences::GetString(UNSENT_KEY), ',')) {
        if (const auto id = ParseInt(part)) ids.push_back(*id);
    }
    return ids;
}

void SetUnsentIds(const std::vector<int>& ids) {
    Preferences::SetString(UNSENT_KEY, ReversiUtil::ConvertListToString(ids));
}

/// Null for any other id.
const CollectionDataMaster::Data* FindDailyRow(int collectionId) {
    const auto* row = CollectionDataMaster::instance().GetData(collectionId);
    return row && row->collectionType == CollectionType::DAILY ? row : nullptr;
}

bool IsOffered(const CollectionDataMaster::Data& row) {
    return row.collectionType == CollectionType::DAILY && row.openDate <= GlobalData::instance().serverTime;
}

// Cuts off the day: 20170305 becomes 201703, so pictures of the same month rank alike.
int OpenMonth(const CollectionDataMaster::Data& row) {
    return row.GetOpenDataInt() / 100;
}

void GrantPiece(CollectionData& picture, bool markNew) {
    picture.AddHasPiece(picture.GetDontHasPieceIndex(Application::random()), markNew);
}

// A missing date means not completed. SetPieces drops repeats and pieces that do not fit together,
// so the lists in the answer need not be consistent.
CollectionData ReadServerPicture(const CollectionDataMaster::Data& row, const MyJsonObject& element) {
    const auto pieces = [&](const char* key) { return ReversiUtil::ConvertStringToList(element.GetFieldString(key)); };
    CollectionData picture(row);
    picture.openInfo = element.GetFieldDate("open_date").value_or(DateTime{});
    picture.SetPieces(pieces("get_index_list"), pieces("set_index_list"), pieces("new_index_list"));
    return picture;
}

}  // namespace

CollectionDataManager& CollectionDataManager::instanse() {
    return Lazy<CollectionDataManager>();
}

// The stored record

void CollectionDataManager::OnSetDefault() {
    boardBgId = DEFAULT_BOARD_BG_ID;
    dicCollectionData.Clear();
    AddStartingPictures();
    // An id left in the queue would count a later picture of that id as unsent and keep the
    // server's copy off it.
    SetUnsentIds({});
    updataFlg.Set();
}

// Leaves held pictures as they are, so it can also run after a read, where it adds the rows the
// master gained since the record was written. Mission pictures enter while still locked; being in
// the record does not mean being unlocked.
void CollectionDataManager::AddStartingPictures() {
    for (const auto& [id, row] : CollectionDataMaster::instance().GetDataList()) {
        if (row.collectionType == CollectionType::PRE_IN || row.collectionType == CollectionType::MISSION)
            FindOrAdd(row);
    }
}

CollectionDataManager::Picture CollectionDataManager::FindOrAdd(const CollectionDataMaster::Data& row) {
    Picture& picture = dicCollectionData[row.collectionId];
    if (!picture) picture = std::make_shared<CollectionData>(row);
    return picture;
}

// OnRead takes the fields in exactly this order. A change here needs a new SAVE_DATA_VERSION,
// because the version is what keeps OnRead from misreading older records.
void CollectionDataManager::OnWrite(BinaryWriter& writer) const {
    writer.WriteInt32(boardBgId);
    writer.WriteCount(dicCollectionData.size());
    for (const auto& [id, picture] : dicCollectionData) {
        writer.WriteInt32(id);
        writer.WriteBool(picture->newFlg);
        writer.WriteString(picture->openInfo.ToString(Constants::SORTABLE_DATE_FORMAT));
        Util::WriteList(writer, picture->hasPieseIndexs, &BinaryWriter::WriteInt32);
        Util::WriteList(writer, picture->fixPieceIndexs, &BinaryWriter::WriteInt32);
        Util::WriteList(writer, picture->newPieceIndexs, &BinaryWriter::WriteInt32);
    }
}

void CollectionDataManager::OnRead(BinaryReader& reader, std::string_view readVersion) {
    if (readVersion != version) return OnSetDefault();
    boardBgId = reader.ReadInt32();
    dicCollectionData.Clear();
    for (int left = reader.ReadCount(); left > 0; --left) {
        const auto* row = CollectionDataMaster::instance().GetData(reader.ReadInt32());
        const bool newFlg = reader.ReadBool();
        const auto openInfo = DateTime::Parse(reader.ReadString());
        std::vector<int> owned, placed, unseen;
        for (auto* list : {&owned, &placed, &unseen}) Util::ReadList(reader, *list, &BinaryReader::ReadInt32);
        // Skipped only now, after the entry's fields are read, because the reader has to stand at
        // the next entry. This drops pictures that the master no longer names.
        if (!row) continue;

        const Picture picture = FindOrAdd(*row);
        picture->newFlg = newFlg;
        picture->openInfo = openInfo.value_or(DateTime{});
        picture->SetPieces(owned, placed, unseen);
    }
    AddStartingPictures();
}

// Questions

CollectionDataManager::Pictures CollectionDataManager::GetCollectionDataTypeList(CollectionType type,
                                                                                 bool checkUnlockFlg) const {
    Pictures pictures;
    for (const auto& [id, picture] : dicCollectionData) {
        if (picture->type() == type && (!checkUnlockFlg || CheckUnlock(*picture))) pictures.push_back(picture);
    }
    return pictures;
}

CollectionDataManager::Pictures CollectionDataManager::GetCanUseCollectionDataTypeList(CollectionType type) const {
    Pictures pictures = GetCollectionDataTypeList(type, true);
    // For a daily picture one piece is enough to be unlocked, but CanUse asks for completion. For
    // the other types the two tests agree.
    std::erase_if(pictures, [](const Picture& picture) { return !picture->CanUse(); });
    return pictures;
}

std::vector<std::string> CollectionDataManager::GetCollectionNameList() const {
    std::vector<std::string> names;
    for (const auto& [id, picture] : dicCollectionData) names.push_back(picture->mst->collectionName);
    return names;
}

int CollectionDataManager::Index2Id(int index) const {
    return HasIndex(dicCollectionData, index) ? std::next(dicCollectionData.begin(), index)->first
                                              : Constants::COLLECTION_NONE_ID;
}

std::shared_ptr<const Texture> CollectionDataManager::GetTex(int collectionId) const {
    if (!dicCollectionData.Contains(collectionId)) return nullptr;
    return CollectionAssetBundleManager::instance().GetCollectionTexture(collectionId);
}

bool CollectionDataManager::CheckUnlock(const CollectionData& picture) {
    return picture.type() == CollectionType::DAILY ? !picture.hasPieseIndexs.empty() : picture.CanUse();
}

bool CollectionDataManager::CheckUnlock(int collectionId) const {
    const Picture picture = GetCollectionData(collectionId);
    return picture && CheckUnlock(*picture);
}

int CollectionDataManager::GetAllCollectionPieceNum() const {
    int pieces = 0;
    for (const auto& [id, picture] : dicCollectionData) pieces += Count(picture->hasPieseIndexs);
    return pieces;
}

int CollectionDataManager::GetNowProgressCollectionId() const {
    for (const Picture& picture : GetCollectionDataTypeList(CollectionType::DAILY, true)) {
        // A picture with its 64 pieces but no date still counts here, unlike in
        // FindPictureInProgress.
        if (!picture->IsCompleted()) return picture->collectionId;
    }
    return Constants::COLLECTION_NONE_ID;
}

int CollectionDataManager::CountNew(CollectionType type) const {
    return static_cast<int>(std::ranges::count_if(GetCollectionDataTypeList(type, false), &CollectionData::newFlg));
}

void CollectionDataManager::DeleteNewFlag() {
    for (const auto& [id, picture] : dicCollectionData) picture->newFlg = false;
}

// Pieces

CollectionDataManager::Picture CollectionDataManager::FindPictureInProgress() const {
    Picture last;
    for (const auto& [id, picture] : dicCollectionData) {
        // The last match in the map's order wins, where GetNowProgressCollectionId takes the
        // first.
        if (IsOffered(*picture->mst) && !picture->IsCompleted() && !picture->HasAllPieces()) last = picture;
    }
    return last;
}

CollectionDataManager::Picture CollectionDataManager::BeginNextPicture() {
    const CollectionDataMaster::Data* newest = nullptr;
    for (const auto& [id, row] : CollectionDataMaster::instance().GetDataList()) {
        // Only a later month replaces the candidate. Of rows opening on 20170305 and 20170320 the
        // first in the table stays, both being 201703; one of 20170401 takes over.
        if (IsOffered(row) && !dicCollectionData.Contains(id) && (!newest || OpenMonth(row) > OpenMonth(*newest)))
            newest = &row;
    }
    return newest ? FindOrAdd(*newest) : nullptr;
}

// Unseen marks are cleared first, so that afterwards the picture in progress marks just the pieces
// of this call. With 62 of 64 owned and num 3, two pieces fill that picture, the third goes to the
// next one on offer, whose id is returned, and both are queued.
int CollectionDataManager::GetPiece(int num) {
    Picture picture = FindPictureInProgress();
    if (picture) picture->newPieceIndexs.clear();

    int lastId = Constants::COLLECTION_NONE_ID;
    for (; num > 0; --num) {
        if (!picture || picture->HasAllPieces()) picture = BeginNextPicture();
        // With no further picture on offer the remaining pieces are dropped.
        if (!picture) break;
        GrantPiece(*picture, true);
        lastId = picture->collectionId;
        QueueUpload(lastId);
    }
    return lastId;
}

// The opening date is not checked, and the picture is added even when num is 0. A full picture
// ends the loop early and still gives true.
bool CollectionDataManager::GetPiece(int collectionId, int num) {
    const auto* row = FindDailyRow(collectionId);
    if (!row) return false;
    for (const Picture picture = FindOrAdd(*row); num > 0 && !picture->HasAllPieces(); --num)
        GrantPiece(*picture, false);
    return true;
}

void CollectionDataManager::DeletePiece(int collectionId, int num) {
    const Picture picture = GetCollectionData(collectionId);
    if (!picture || picture->type() != CollectionType::DAILY || num <= 0) return;

    // The copy is needed: SetPieces takes references and clears the picture's lists before it
    // reads its arguments. It also drops the marks of the pieces cut off. With owned 4, 9, 2,
    // placed 9, 2 and num 1, owned becomes 4, 9 and placed 9.
    CollectionData before = *picture;
    before.hasPieseIndexs.resize(std::max(Count(before.hasPieseIndexs) - num, 0));
    picture->SetPieces(before.hasPieseIndexs, before.fixPieceIndexs, before.newPieceIndexs);
    if (picture->hasPieseIndexs.empty()) DeleteCollection(collectionId);
}

// The server's copy

CollectionDataManager::Pictures CollectionDataManager::sendDataList() const {
    Pictures pictures;
    for (const int id : UnsentIds()) {
        if (const Picture picture = GetCollectionData(id)) pictures.push_back(picture);
    }
    return pictures;
}

void CollectionDataManager::QueueUpload(int collectionId) {
    std::vector<int> ids = UnsentIds();
    if (!FindDailyRow(collectionId) || Holds(ids, collectionId)) return;
    ids.push_back(collectionId);
    SetUnsentIds(ids);
}

void CollectionDataManager::MarkUploaded(int collectionId) {
    std::vector<int> ids = UnsentIds();
    std::erase(ids, collectionId);
    SetUnsentIds(ids);
    Preferences::Flush();
}

void CollectionDataManager::OnWriteServerData(const MyJsonObject& data) {
    // Taken before the daily pictures are removed, because sendDataList looks them up in the map.
    const Pictures unsent = sendDataList();
    const auto before = dicCollectionData;
    // Suppose 201 is queued, 202 is held but not queued, and the answer names 202 and 203. Then
    // 202 is overwritten, 203 is new, and 201 returns at the end with its local pieces. A daily
    // picture that is neither queued nor named is gone.
    dicCollectionData.RemoveIf([](int, const Picture& picture) { return picture->type() == CollectionType::DAILY; });

    MasterSource::ForEachRow(data, [&](const MyJsonObject& element, int) {
        const auto* row = FindDailyRow(element.GetFieldInt("collection_id"));
        if (!row) return;
        const Picture picture = before.ValueOr(row->collectionId, std::make_shared<CollectionData>(*row));
        dicCollectionData.Set(row->collectionId, picture);
        // Holds compares shared pointers, which works because `before` shares its objects with
        // `unsent`.
        if (!Holds(unsent, picture)) *picture = ReadServerPicture(*row, element);
    });
    for (const Picture& picture : unsent) dicCollectionData.Add(picture->collectionId, picture);
    Save();
}

// For developers

void CollectionDataManager::DebugAllDelete() {
    OnSetDefault();
    Save();
}

CollectionDataManager::Pictures CollectionDataManager::DebugAllGetDailyCollection() {
    Pictures pictures;
    for (const auto& [id, row] : CollectionDataMaster::instance().GetDataList()) {
        if (row.collectionType != CollectionType::DAILY) continue;
        CollectionData& picture = *pictures.emplace_back(FindOrAdd(row));
        picture.DebugAllGet();
        picture.CompletPiece();
        // Comes after DebugAllGet, which marks the pieces it adds as unseen.
        picture.DebugAllNewDelete();
    }
    Save();
    return pictures;
}

}  // namespace luminar
