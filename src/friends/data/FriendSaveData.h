#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "core/save/SaveBaseData.h"

namespace luminar {

/// The friend requests that still need the player's attention: those he has not answered ("reserves"), and his own,
/// until he has been told that they were accepted. `withSave` saves if there was an entry to change.
class FriendSaveData final : public SaveBaseData {
public:
    static constexpr char SAVE_DATA_LABEL[] = "FRIEND_SAVE_DATA";
    static constexpr char SAVE_DATA_VERSION[] = "1";

    static FriendSaveData& instance();
    FriendSaveData() : SaveBaseData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    void AddReserve(const std::string& userId, bool withSave) { SaveIf(dicReserve.Add(userId, false), withSave); }
    void DeleteReserve(const std::string& userId, bool withSave) { SaveIf(dicReserve.Remove(userId), withSave); }
    /// Puts his request on hold.
    void TargetUserReserve(const std::string& userId, bool withSave) { SaveIf(Mark(dicReserve, userId), withSave); }
    bool isReserveUser(const std::string& userId) const { return dicReserve.Contains(userId); }
    /// The first whose request is not on hold; empty when there is none.
    std::string GetSelectReserveUser() const;

    void AddRequest(const std::string& userId, bool withSave) { SaveIf(dicRequest.Add(userId, false), withSave); }
    void DeleteRequest(const std::string& userId, bool withSave) { SaveIf(dicRequest.Remove(userId), withSave); }
    /// He has accepted.
    void TargetUserFriend(const std::string& userId, bool withSave) { SaveIf(Mark(dicRequest, userId), withSave); }
    /// Forgets the accepted requests, saves, and tells how many they were.
    int DeleteTrueRequest();

    /// Forgets whoever is no longer on the friend list. Does not save.
    void RefreshSaveData();
    /// The requests to answer and the acceptances to announce, but for those of blocked users.
    int GetTitleNotificationNum() const;

private:
    using Flags = OrderedMap<std::string, bool>;

    void OnSetDefault() override;
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;

    static bool Mark(Flags& flags, const std::string& userId);
    void SaveIf(bool changed, bool withSave) const;

    Flags dicReserve;  ///< true when on hold
    Flags dicRequest;  ///< true when accepted
};

}  // namespace luminar
