/*
 * Stores two sets of flagged user ids, one for requests received and one for requests sent, and
 * writes them to the save data. `FriendDataManager` feeds them from each friend block, and in turn
 * this class asks it who is still listed and who is blocked.
 */
#include "friends/data/FriendSaveData.h"

#include "core/util/Util.h"
#include "friends/data/FriendDataManager.h"
#include "platform/Singleton.h"

namespace luminar {

FriendSaveData& FriendSaveData::instance() {
    return Lazy<FriendSaveData>();
}

void FriendSaveData::OnSetDefault() {
    dicReserve.Clear();
    dicRequest.Clear();
}

void FriendSaveData::OnWrite(BinaryWriter& writer) const {
    // `OnRead` takes the two tables in this same order, so a change here needs the same change
    // there and a new version.
    Util::WriteDictionary(writer, dicReserve, &BinaryWriter::WriteString, &BinaryWriter::WriteBool);
    Util::WriteDictionary(writer, dicRequest, &BinaryWriter::WriteString, &BinaryWriter::WriteBool);
}

void FriendSaveData::OnRead(BinaryReader& reader, std::string_view readVersion) {
    // Data of another version is not parsed at all; both tables start out empty.
    if (readVersion != version) return OnSetDefault();
    Util::ReadDictionary(reader, dicReserve, &BinaryReader::ReadString, &BinaryReader::ReadBool);
    Util::ReadDictionary(reader, dicRequest, &BinaryReader::ReadString, &BinaryReader::ReadBool);
}

bool FriendSaveData::Mark(Flags& flags, const std::string& userId) {
    // Only an existing entry is marked. For an unknown user nothing is added, and the false result
    // keeps `SaveIf` from saving.
    bool* flag = flags.Find(userId);
    if (flag) *flag = true;
    return flag != nullptr;
}

void FriendSaveData::SaveIf(bool changed, bool withSave) const {
    if (changed && withSave) Save();
}

std::string FriendSaveData::GetSelectReserveUser() const {
    for (const auto& [userId, held] : dicReserve) {
        if (!held) return userId;
    }
    return "";
}

int FriendSaveData::DeleteTrueRequest() {
    const int removed = dicRequest.RemoveIf([](const std::string&, bool accepted) { return accepted; });
    // Saves even when nothing was removed.
    Save();
    return removed;
}

void FriendSaveData::RefreshSaveData() {
    const auto isGone = [](const std::string& userId, bool) {
        // Relies on a table that is already filled: before the first friend block has been read,
        // everyone would count as gone.
        return !FriendDataManager::instance().GetFrinedData(userId);
    };
    dicReserve.RemoveIf(isGone);
    dicRequest.RemoveIf(isGone);
}

int FriendSaveData::GetTitleNotificationNum() const {
    const FriendDataManager& friends = FriendDataManager::instance();
    int count = 0;
    // Each condition adds 0 or 1. One request on hold, one open and one accepted, with nobody
    // blocked, give 2.
    for (const auto& [userId, held] : dicReserve) count += !held && !friends.isBlockUser(userId);
    for (const auto& [userId, accepted] : dicRequest) count += accepted && !friends.isBlockUser(userId);
    return count;
}

}  // namespace luminar
