/*
 * Answers a request for an icon without waiting and lets downloads fill the map later. A miss in
 * GetIcon puts the user id in a queue; Step starts one download at a time for the front entry, and
 * the id leaves the queue when its connection ends. Ids that brought no icon go to a second list,
 * which keeps them from being queued again until the periodic sweep empties it. Of the whole map,
 * only the player's own entry is written to the record.
 */
#include "client/icons/UserIconCache.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "client/icons/ConnectBinaryObject.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "core/util/ReversiUtil.h"
#include "friends/data/FriendDataManager.h"
#include "platform/Clock.h"
#include "platform/Singleton.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"

namespace luminar {

UserIconCache& UserIconCache::instance() {
    return LazyComponent<UserIconCache>("UserIconCache");
}

void UserIconCache::OnWake() {
    ICON_DEFAULT = ReversiUtil::LoadResourceTexture("icon_default");
    ICON_BLOCK = ReversiUtil::LoadResourceTexture("icon_block");
    connector = ConnectBinaryObject::CreateObject(node());
    OnCreated();
    Run(ReflashCache());
}

Bytes UserIconCache::DefaultIconPng() {
    return Resources::LoadBytes("Texturs/icon_default.png").value_or(Bytes{});
}

// Who may see what

UserIconCache::Icon UserIconCache::GetUserIcon(const std::string& userId, bool someNgOk) {
    if (userId.empty()) {
        Log::Debug("GetUserIcon userId null or empty");
        return nullptr;
    }
    if (userId == Constants::NPC_USER_ID) return GetIcon(userId, false);

    const auto info = GlobalData::instance().GetUserInfo(userId);
    const auto listed = FriendDataManager::instance().GetFrinedData(userId);
    const bool isFriend = listed && listed->friendState == FriendState::OK;
    // Without user info, the state stored with the cached icon decides: a stranger gets the icon
    // only if that state is OK, a friend gets it without this check.
    if (!info) return GetIcon(userId, !isFriend);
    if (UserData::IsOwnId(userId)) return GetOwnIcon(info->iconState);

    const bool mayShow =
        info->iconState == UserIconState::OK || (info->iconState == UserIconState::SOME_NG && (isFriend || someNgOk));
    if (mayShow) return GetIcon(userId, false);
    // A stranger's icon is fetched whatever its state, to be at hand once it may be shown.
    if (!listed) GetIcon(userId, false);
    return nullptr;
}

UserIconCache::Icon UserIconCache::GetOwnIcon(UserIconState state) {
    switch (state) {
    case UserIconState::NG: return ICON_BLOCK;
    case UserIconState::NONE_CHECK:
    case UserIconState::OK:
    case UserIconState::SOME_NG: return GetIcon(UserData::OwnId(), false);
    }
    return nullptr;
}

// The cache

UserIconCache::Icon UserIconCache::GetIcon(const std::string& userId, bool cacheStateCheck) {
    if (const auto cached = dicIconData.find(userId); cached != dicIconData.end()) {
        IconData& data = cached->second;
        // Refused before the time stamp is renewed, so an icon that is only asked for in vain
        // still ages out. It is not queued again while it is cached.
        if (cacheStateCheck && data.iconState != UserIconState::OK) return nullptr;
        data.timeStamp = Clock::Now();
        return data.icon;
    }
    const bool askedFor = Holds(reqIconList, userId) || Holds(ngReqIconList, userId);
    // With five ids waiting, a sixth is dropped without notice and gets its turn only if it is
    // asked for again later.
    if (!askedFor && Count(reqIconList) < REQUEST_ICON_STACK_MAX) reqIconList.push_back(userId);
    return nullptr;
}

UserIconCache::Icon UserIconCache::CreateTexture(ByteView image) {
    // Checked before decoding, so that an oversized file costs no decoding work; exactly 1,048,576
    // bytes still pass.
    if (image.size() > ICON_BYTES_MAX) return nullptr;
    auto decoded = Image::Decode(image, ICON_SIDE_MAX);
    return decoded ? Texture::FromImage(*std::move(decoded)) : nullptr;
}

void UserIconCache::SetCache(const std::string& userId, int iconVer, UserIconState iconState, ByteView image) {
    SetCache(userId, iconVer, iconState, CreateTexture(image));
}

void UserIconCache::SetCache(const std::string& userId, int iconVer, UserIconState iconState, Icon icon) {
    if (Store(userId, iconVer, iconState, std::move(icon)) && UserData::IsOwnId(userId)) Save();
}

bool UserIconCache::Store(const std::string& userId, int iconVer, UserIconState iconState, Icon icon) {
    Log::Debug("SetCache userId:{} icon:{}", userId, icon != nullptr);
    // The sole place that adds entries, so no entry holds a null icon, which OnWrite relies on. A
    // null icon leaves an earlier entry as it was.
    if (icon) dicIconData[userId] = {icon, iconVer, iconState, Clock::Now()};
    return icon != nullptr;
}

void UserIconCache::ClearCache() {
    dicIconData.clear();
    Save();
}

Routine UserIconCache::ReflashCache() {
    while (true) {
        co_await Seconds(REFLASH_RATE);
        // With sweeps at minutes 60 and 120, an icon last used at minute 10 survives the first,
        // whose limit is minute 0, and goes at the second, whose limit is minute 60.
        const DateTime limit = Clock::Now().AddSeconds(-REFLASH_RATE);
        // The player's own icon stays: the server would not give it back before the moderators have passed it.
        std::erase_if(dicIconData, [&](const auto& entry) {
            return entry.second.timeStamp < limit && !UserData::IsOwnId(entry.first);
        });
        ngReqIconList.clear();
    }
}

// Downloads

void UserIconCache::Step() {
    if (fetch.IsRunning() || reqIconList.empty() || !requestTimeChecker.isTimeOver()) return;
    // The id stays queued during the download, so that GetIcon does not add it again.
    fetch = Run(StartConnectGetIcon(reqIconList.front()));
}

// Takes the id by value, as it is needed after the wait and must outlive the queue entry that is
// erased here.
Routine UserIconCache::StartConnectGetIcon(std::string userId) {
    Log::Debug("StartConnectGetIcon userId:{}", userId);
    requestTimeChecker.Set(REQUEST_ICON_INTERVAL);
    connector->Init(ConnectBinaryObject::ConnectType::GET_ICON);
    connector->SetTypeFormData(CSK_TARGET_USER_ID, userId);
    connector->SetTypeFormData(CSK_ICON_VER, 0);
    co_await connector->Connect();

    std::erase(reqIconList, userId);
    // The answer must have been stored in the map before Connect ends, as success is read from
    // there.
    const bool brought = !connector->errorFlg && dicIconData.contains(userId);
    if (!brought && !Holds(ngReqIconList, userId)) ngReqIconList.push_back(userId);
}

// The record

void UserIconCache::OnWrite(BinaryWriter& writer) const {
    const auto own = UserData::IsRegistered() ? dicIconData.find(UserData::OwnId()) : dicIconData.end();
    if (own == dicIconData.end()) return writer.WriteCount(0);

    const auto& [userId, data] = *own;
    const Bytes png = data.icon->EncodePng();
    writer.WriteCount(1);
    writer.WriteString(userId);
    // OnRead takes the fields in this same order; a change here needs a new SAVE_DATA_VERSION,
    // which makes it discard older records.
    writer.WriteInt32(data.iconVer);
    writer.WriteEnum(data.iconState);
    writer.WriteCount(png.size());
    writer.WriteBytes(png);
}

void UserIconCache::OnRead(BinaryReader& reader, std::string_view readVersion) {
    if (readVersion != SAVE_DATA_VERSION) return OnSetDefault();
    for (int left = reader.ReadCount(); left > 0; --left) {
        const std::string userId = reader.ReadString();
        const int iconVer = reader.ReadInt32();
        const auto iconState = reader.ReadEnum<UserIconState>();
        // Not through `SetCache`, which would write again the record that is being read.
        Store(userId, iconVer, iconState, CreateTexture(reader.ReadBytes(reader.ReadCount())));
    }
}

}  // namespace luminar
