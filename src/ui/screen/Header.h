#pragma once

#include <array>

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The bar across the top of a menu screen: a plate with the screen's name that slides down, and three lamps.
class Header final : public View<Header> {
public:
    // clang-format off
    enum class CaptionType {
        ARCADE, DAILY, ONLINE_TOURNAMENT, ONLINE_FREE, ONLINE_PASSWORD, ONLINE_FRIEND, LOCAL_FRIEND,
        MISSION, COLLECTION, OPTION, RANKING, FRIEND, HISTORY, USER_RECORD, REQUEST,
    };
    // clang-format on
    /// NORMAL beams reach down the whole screen.
    enum class LightType { NORMAL, SHORT };

    void Init(CaptionType captionType);
    void SetCaption(CaptionType captionType);
    void SetLightType(LightType lightType);
    int SetDepth(int depth) override;
    /// How far the bar reaches below its node.
    int height() const;

    /// With `subHide` the name is shown for a moment, this once, and never again.
    void Show(bool subHide = false);
    void Hide();

private:
    /// Where the plates stand on this run's screen, worked out once for the header.
    struct Positions {
        static Positions OfScreen();

        /// How far the screen reaches above the design area.
        int d;
        Vec3 SP_BG_POS;
        Vec3 SP_SUB_BG_OPEN_POS;
        Vec3 SP_SUB_BG_CLOSE_POS;
    };

    struct Lamp {
        Ref<CommonNGUISprite> spUnderLight;
        Ref<CommonNGUISprite> spUnderLightLong;
    };

    static void LightOn(const Lamp& lamp, float delay);
    void OpenSub();
    void CloseSub();

    Ref<CommonNGUISprite> spBg;
    Ref<CommonNGUISprite> spSubBg;
    Ref<CommonNGUISprite> spCaptionJp;
    Ref<CommonNGUISprite> spCaptionEn;
    Ref<CommonNGUISprite> spHighLight;
    std::array<Lamp, 3> lamps;
    bool subHideFlg = false;
    const Positions positions = Positions::OfScreen();
};

}  // namespace luminar
