#pragma once

#include <string>
#include <vector>

#include "collection/data/CollectionDataMaster.h"
#include "platform/net/HttpRequest.h"

namespace luminar {

class Random;

/// The player's progress on one picture. Its pieces are numbered from 0 to 63.
class CollectionData final {
public:
    using Type = CollectionType;

    int collectionId;
    const CollectionDataMaster::Data* mst;
    /// The badge of a picture whose mission has just been cleared.
    bool newFlg = false;
    /// When it was completed; the earliest date until then.
    DateTime openInfo;
    /// The pieces owned, in the order they were won; of those, the placed ones and the ones not yet seen.
    std::vector<int> hasPieseIndexs;
    std::vector<int> fixPieceIndexs;
    std::vector<int> newPieceIndexs;

    /// `row` is one of the master's.
    explicit CollectionData(const CollectionDataMaster::Data& row) : collectionId(row.collectionId), mst(&row) {}

    Type type() const { return mst->collectionType; }

    /// Both ignore a piece that is there already or cannot be.
    void AddHasPiece(int index, bool newFlag);
    void AddFixPiece(int index);
    /// Replaces the three lists with what is sound in these.
    void SetPieces(const std::vector<int>& owned, const std::vector<int>& placed, const std::vector<int>& unseen);
    /// A missing piece, by chance; -1 when there is none.
    int GetDontHasPieceIndex(Random& random) const;
    bool HasAllPieces() const;
    bool IsAllFix() const;

    bool IsCompleted() const { return openInfo != DateTime{}; }
    /// Dates it by the server's time.
    void CompletPiece();
    void DeleteOpenData() { openInfo = {}; }
    /// The date of completion for the player and for the server; empty until then.
    std::string GetOpenDataString() const;
    std::string GetOpenDataServerPostString() const;
    /// Its fields in a SAVE_DATA_COLLECTION request.
    std::vector<FormField> MakeUploadForm() const;

    /// Whether it may be the board's background.
    bool CanUse() const;
    /// The list's order: by id, locked mission pictures last.
    int GetSortIndex() const;

    /// The first and the last act on daily pictures only.
    void DebugAllGet();
    void DebugAllNewDelete() { newPieceIndexs.clear(); }
    void DebugAllRemove();
};

}  // namespace luminar
