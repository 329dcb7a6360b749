#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/DateTime.h"
#include "core/Enums.h"
#include "core/save/SaveBaseMonoBehaviourData.h"
#include "core/util/TimeChecker.h"

namespace luminar {

class ConnectBinaryObject;
class Texture;

/// The users' icons, and the rules for whose icon the player may see. A missing one is fetched in the background, so
/// whoever wants it asks again; one that nobody asks for is forgotten. Only the player's own is kept between runs.
class UserIconCache final : public SaveBaseMonoBehaviourData {
public:
    using Icon = std::shared_ptr<const Texture>;

    static constexpr char SAVE_DATA_LABEL[] = "USER_ICON_CACHE";
    static constexpr char SAVE_DATA_VERSION[] = "2";
    /// In seconds: how long an unused icon is kept, and the least time from one download to the next.
    static constexpr float REFLASH_RATE = 3600;
    static constexpr float REQUEST_ICON_INTERVAL = 0.5f;
    static constexpr int REQUEST_ICON_STACK_MAX = 5;
    /// The most that an icon may have: pixels to a side, and bytes.
    static constexpr int ICON_SIDE_MAX = 1024;
    static constexpr int ICON_BYTES_MAX = 1 << 20;

    static UserIconCache& instance();
    UserIconCache() : SaveBaseMonoBehaviourData(SAVE_DATA_LABEL, SAVE_DATA_VERSION) {}

    /// Null when the default icon is to be shown. `someNgOk` admits icons that are fit for friends only.
    Icon GetUserIcon(const std::string& userId, bool someNgOk);
    /// Queues a download when there is none. With `cacheStateCheck`, only an icon that is fit for all is given.
    Icon GetIcon(const std::string& userId, bool cacheStateCheck);

    /// Takes a PNG or JPEG file; anything else is dropped.
    void SetCache(const std::string& userId, int iconVer, UserIconState iconState, ByteView image);
    /// Drops a null icon. The player's own icon is saved at once.
    void SetCache(const std::string& userId, int iconVer, UserIconState iconState, Icon icon);
    void ClearCache();
    /// Null for what is no picture, or is too large.
    static Icon CreateTexture(ByteView image);

    const Icon& GetDefaultIcon() const { return ICON_DEFAULT; }
    /// Shown in place of the player's own icon when the moderators have refused it.
    const Icon& GetBlockIcon() const { return ICON_BLOCK; }
    bool isDefaultIcon(const Icon& icon) const { return icon == ICON_DEFAULT; }
    /// The default icon as a file to upload.
    static Bytes DefaultIconPng();

private:
    struct IconData {
        Icon icon;
        int iconVer = 0;
        UserIconState iconState = UserIconState::NONE_CHECK;
        /// When it was last stored or asked for.
        DateTime timeStamp;
    };

    void OnWake() override;
    void Step() override;
    void OnSetDefault() override { dicIconData.clear(); }
    void OnWrite(BinaryWriter& writer) const override;
    void OnRead(BinaryReader& reader, std::string_view readVersion) override;

    bool Store(const std::string& userId, int iconVer, UserIconState iconState, Icon icon);
    Icon GetOwnIcon(UserIconState state);
    Routine StartConnectGetIcon(std::string userId);
    Routine ReflashCache();

    Icon ICON_DEFAULT;
    Icon ICON_BLOCK;
    std::map<std::string, IconData> dicIconData;
    /// Those who wait for a download, the oldest first, and those whose download brought nothing.
    std::vector<std::string> reqIconList;
    std::vector<std::string> ngReqIconList;
    Ref<ConnectBinaryObject> connector;
    RoutineHandle fetch;
    TimeChecker requestTimeChecker;
};

}  // namespace luminar
