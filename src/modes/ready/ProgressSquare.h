#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ui/widgets/CommonNGUINumberLabel.h"
#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// A numbered square of the ladder or the calendar, with a row of marks to be won and a medal for winning them all.
class ProgressSquare : public ViewBase {
public:
    static constexpr int MARK_MAX = 3;
    /// Between the landings of two marks, in seconds.
    static constexpr float MARK_INTERVAL = 0.15f;

    struct Style {
        int size;
        Vec3 numberPos;
        Vec3 medalPos;
        Vec3 glowPos;
        /// None keeps the glow's picture at its own size.
        std::optional<Vec2> glowSize;
        std::string_view markOff;
        std::string_view markOn;
        float markScale;
        float markY;
    };

    /// A board orders these three apart, so that each kind is drawn at one go.
    virtual int SetDepthSpUI(int depth) { return ChainDepth(depth, spBg, spMarkBases, spMarks, spClearIcon); }
    int SetNumlabelDepth(int depth) { return numlabel->SetDepth(depth); }
    int SetDepthSpAdd(int depth) { return spEffect->SetDepth(depth); }

    virtual void SetHitEnable(bool enabled);

protected:
    void CreateParts(const Style& style, Action onClick);

    void ShowEmpty();
    void ShowLocked(int number);
    void ShowProgress(int number, int won, int total);

    /// The square swells while the marks from `from` to before `to` land on it, the first after `delay`. It stays so
    /// for `hold` seconds, and for the time that one landing takes.
    Routine LandMarks(int from, int to, float delay, float hold);
    Routine AwardMedal();

private:
    void SetLook(std::string_view background, Color numberColor);
    void Glow(std::string_view picture);
    Routine FadeGlow();

    Ref<CommonNGUISprite> spBg;
    std::array<Ref<CommonNGUISprite>, MARK_MAX> spMarkBases;
    std::array<Ref<CommonNGUISprite>, MARK_MAX> spMarks;
    Ref<CommonNGUISprite> spClearIcon;
    Ref<CommonNGUINumberLabel> numlabel;
    Ref<CommonNGUISprite> spEffect;
    float markScale = 1;
};

}  // namespace luminar
