#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collection/data/CollectionData.h"
#include "core/save/PendingMark.h"
#include "core/save/SaveBaseData.h"

namespace luminar {

class Texture;

/// The player's pictures, in the order he came by them, and the one that is his board's background. The server owns
/// the daily ones. Nothing here saves unless it says so.
///
/// A picture that is held stays valid; the server's copy is merged into the same object.
class CollectionDataManager final : public SaveBaseData {
public:
    using Picture = std::shared_ptr<CollectionData>;
    using Pictures = std::vector<Picture>;

    static constexpr char SAVE_DATA_LABEL[] = "CollectionSaveData";
    static constexpr char SAVE_DATA_VERSION[] = "7";
    static constexpr int DEFAULT_BOARD_BG_ID = 1;

    int boardBgId = DEFAULT_BOARD_BG_ID;
    /// Set when the record falls back to its defaults. Boot then fetches the missions, and clears it when they came.
    PendingMark updataFlg{SAVE_DATA_LABEL};

    static CollectionDataManager& instanse();
    CollectionDataManager() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    /// Null when the player has none of that id.
    Picture GetCollectionData(int collectionId) const { return dicCollectionData.ValueOr(collectionId); }
    Pictures GetCollectionDataTypeList(CollectionType type, bool checkUnlockFlg) const;
    Pictures GetCanUseCollectionDataTypeList(CollectionType type) const;
    std::vector<std::string> GetCollectionNameList() const;
    /// The id at a place in the record, or -1.
    int Index2Id(int index) const;
    /// Null until its bundle has been loaded.
    std::shared_ptr<const Texture> GetTex(int collectionId) const;
    void SetBoardBgId(int collectionId) { boardBgId = collectionId; }

    /// Whether the list shows it as the player's.
    static bool CheckUnlock(const CollectionData& picture);
    bool CheckUnlock(int collectionId) const;
    int GetAllCollectionPieceNum() const;
    /// The first daily picture that is begun and not completed, or -1.
    int GetNowProgressCollectionId() const;

    /// The pictures with a badge.
    int GetNewMissionNum() const { return CountNew(CollectionType::MISSION); }
    int GetNewDailyNum() const { return CountNew(CollectionType::DAILY); }
    void DeleteNewFlag();

    /// Grants the pieces won in a daily game, beginning the newest open picture whenever one is full, and queues the
    /// pictures for upload. Gives the id of the last that got one, or -1.
    int GetPiece(int num);
    /// Grants pieces of one picture, neither marked new nor queued. False when the id is no daily picture's.
    bool GetPiece(int collectionId, int num);
    /// Takes back the pieces that were won last. A picture without any goes.
    void DeletePiece(int collectionId, int num);
    void DeleteCollection(int collectionId) { dicCollectionData.Remove(collectionId); }

    /// The daily pictures whose changes the server has yet to accept. They stay so across runs, and its copy does not
    /// replace them meanwhile: otherwise pieces won while the server could not be reached would be lost at the next
    /// start. Save the record after queueing; call `MarkUploaded` only when the answer was a success.
    Pictures sendDataList() const;
    void QueueUpload(int collectionId);
    void MarkUploaded(int collectionId);

    /// Replaces the daily pictures with those of "game_record.collection", and saves.
    void OnWriteServerData(const MyJsonObject& data);

    /// These two save. The second completes every daily picture and gives them.
    void DebugAllDelete();
    Pictures DebugAllGetDailyCollection();

private:
    void OnSetDefault() override;
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;

    Picture FindOrAdd(const CollectionDataMaster::Data& row);
    void AddStartingPictures();
    int CountNew(CollectionType type) const;
    /// Each is null when there is none.
    Picture FindPictureInProgress() const;
    Picture BeginNextPicture();

    OrderedMap<int, Picture> dicCollectionData;
};

}  // namespace luminar
