#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "core/Enums.h"
#include "core/util/TimeChecker.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

class TextureWidget;

/// The square picture of a user, a computer opponent or an event's team, with a frame and a tag. The default icon
/// stands in for a user's own until that has been fetched.
///
///     icon = GameUserIconObject::Create(this, userId, IconType::PLAYER, false).At(ICON_POS).Scaled(0.8f);
class GameUserIconObject final : public View<GameUserIconObject> {
public:
    /// The frame.
    enum class IconType { NONE, PLAYER, YOU, FRIEND, SPECTOR };
    enum class IconTagType { NONE, YOU, FRIEND_1, FRIEND_2, REQUEST, KEEP };
    /// It is given the id of the user shown.
    using UserAction = Callback<std::string>;

    static constexpr int ICON_SIZE = 118;
    static constexpr int ICON_FRAME_SIZE = 136;
    /// In seconds.
    static constexpr float ICON_CHECK_RATE = 1;
    static constexpr float ICON_LONG_PRESS_CHECK_TIME = 1;

    /// One of the three follows `CreateObject`. `someNgOk` admits icons that are fit for friends only.
    void Init(std::string_view newUserId, IconType iconType, bool newSomeNgOk = false);
    void InitNPC(NpcIconType npcIconType, IconType iconType);
    void InitEvent(int constId, IconType iconType);

    /// An empty id shows the default icon.
    void SetIcon(std::string_view newUserId, bool newSomeNgOk = false);
    /// The player's own.
    void SetIcon();
    void SetUserIconNpc(NpcIconType npcIconType);
    void SetEvent(int constId);
    /// The touch area takes the frame's size.
    void SetIconType(IconType iconType);
    void SetIconTag(IconTagType iconTagType);
    void SetTexSize(int size);
    const std::string& userId() const { return shownUserId; }

    void SetClickAction(UserAction action) { onClickAction = std::move(action); }
    /// The click still follows on the release.
    void SetLongPressAction(UserAction action) { onLongPressAction = std::move(action); }
    void SetClickSize(int width, int height);
    void SetClickActionEnable(bool enabled);

    /// The picture, then the sprites. A list sets the two apart, so that the sprites of its rows are drawn together.
    int SetDepth(int depth) override { return SetDepthSp(SetDepthIconTex(depth)); }
    int SetDepthIconTex(int depth);
    int SetDepthSp(int depth);
    int depthIconTexBase = 0;
    int depthSpBase = 0;

    /// A sprite of the caller's that is to be ordered and faded with the icon. The depths must be set again.
    void AddSprite(std::string_view key, CommonNGUISprite& sprite);
    /// Null when there is none under that key.
    CommonNGUISprite* GetSptite(std::string_view key) const { return dicAddSp.ValueOr(key).get(); }

    void SetAlpha(float alpha);
    void Fade(float end, float time);
    void SetGray(bool grayFlg);

    Ref<TextureWidget> texIcon;
    Ref<CommonNGUISprite> spFrame;
    Ref<CommonNGUISprite> spFrameTag;

private:
    void Step() override;
    void CreateParts(IconType iconType);
    void ShowFixedPicture(std::string_view textureName);
    bool IsIconExpected() const;
    void OnClickIcon();
    void OnPressIcon(bool pressed);

    OrderedMap<std::string, Ref<CommonNGUISprite>> dicAddSp;
    std::string shownUserId;
    bool someNgOk = false;
    UserAction onClickAction;
    UserAction onLongPressAction;

    /// The default icon stands in for one that is expected.
    bool defIconFlg = false;
    bool pressFlg = false;
    TimeChecker updateTimeChecker;
    TimeChecker updateTimeCheckerPress;
};

using IconType = GameUserIconObject::IconType;
using IconTagType = GameUserIconObject::IconTagType;

}  // namespace luminar
