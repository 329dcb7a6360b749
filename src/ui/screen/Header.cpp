#include "ui/screen/Header.h"

#include <string>

#include "base/Numbers.h"
#include "core/util/UIMyAnchor.h"
#include "platform/widgets/Canvas.h"

namespace luminar {

namespace {

constexpr std::array<std::string_view, 15> SP_CAPTION_NAME{
    "subtitle_text_challenge_",  "subtitle_text_daily_",     "subtitle_text_tournament_", "subtitle_text_free_",
    "subtitle_text_password_",   "subtitle_text_vs_friend_", "subtitle_text_f2f_",        "subtitle_text_mission_",
    "subtitle_text_collection_", "subtitle_text_setting_",   "subtitle_text_ranking_",    "subtitle_text_friend_list_",
    "subtitle_text_log_",        "subtitle_text_record_",    "subtitle_text_history_",
};
constexpr std::array<std::string_view, 2> SP_LIGHT_NAME{"header_light_line_add", "header_light_line_short_add"};

constexpr SpriteParam SP_BG{.name = "common_header", .type = SpriteType::SLICED, .pivot = Pivot::TOP};
constexpr SpriteParam SP_SUB_BG{.name = "header_subtitle_base", .pivot = Pivot::BOTTOM};
constexpr SpriteParam SP_CAPTION_JP{.pivot = Pivot::BOTTOM_LEFT, .pos = {-20, 18, 0}};
constexpr SpriteParam SP_CAPTION_EN{.pivot = Pivot::BOTTOM_RIGHT, .pos = {-26, 28, 0}};
constexpr SpriteParam SP_HIGH_LIGHT{.atlas = "UIAdd", .name = "highlight_add", .pos = {0, 14, 0}, .alpha = 0};
constexpr SpriteParam SP_UNDER_LIGHT{
    .atlas = "UIAdd", .name = "header_light_root_add", .pivot = Pivot::TOP, .scale = 2};
constexpr SpriteParam SP_UNDER_LIGHT_LONG{.atlas = "UIAdd", .pivot = Pivot::TOP, .scale = 2};

constexpr std::array LAMP_X{-190, 0, 190};
constexpr std::array LAMP_DELAY{0.2f, 0.25f, 0.2f};

constexpr float SP_SUB_BG_OPEN_DELAY = 0.35f;
constexpr float SP_SUB_BG_TWEEN_TIME = 0.35f;
constexpr float SP_SUB_BG_VIEW_TIME = 2;

/// The bar grows upwards by this much on a screen that is taller than the design area.
int Overhang() {
    return (Canvas::Height() - UIMyAnchor::GetViewHeight()) / 2;
}
int BgY() {
    return Overhang() + 46;
}
Vec3 SubOpenPos() {
    return {0, -Overhang() - 198, 0};
}
Vec3 SubClosePos() {
    return {0, -Overhang() - 144, 0};
}

}  // namespace

void Header::Init(CaptionType captionType) {
    spBg = CommonNGUISprite::Create(this, SP_BG).At({0, BgY(), 0});
    spBg->SetHeight(spBg->height() + Overhang());
    spSubBg = CommonNGUISprite::Create(spBg, SP_SUB_BG).At(SubClosePos());
    spCaptionJp = CommonNGUISprite::Create(spSubBg, SP_CAPTION_JP);
    spCaptionEn = CommonNGUISprite::Create(spSubBg, SP_CAPTION_EN);
    spHighLight = CommonNGUISprite::Create(spSubBg, SP_HIGH_LIGHT);
    for (int i = 0; i < Count(lamps); ++i) {
        lamps[i].spUnderLight = CommonNGUISprite::Create(spBg, SP_UNDER_LIGHT).At({LAMP_X[i], 0, 0});
        lamps[i].spUnderLightLong = CommonNGUISprite::Create(spBg, SP_UNDER_LIGHT_LONG).At({LAMP_X[i], -BgY(), 0});
    }

    const bool readyScreen = captionType == CaptionType::ARCADE || captionType == CaptionType::DAILY;
    SetLightType(readyScreen ? LightType::NORMAL : LightType::SHORT);
    SetCaption(captionType);
    SetDepth(0);
}

void Header::SetCaption(CaptionType captionType) {
    const std::string stem(SP_CAPTION_NAME.at(ToInt(captionType)));
    spCaptionJp->SetImage(stem + "jp");
    spCaptionEn->SetImage(stem + "en");
}

void Header::SetLightType(LightType lightType) {
    for (const Lamp& lamp : lamps) {
        lamp.spUnderLightLong->SetImage(SP_LIGHT_NAME.at(ToInt(lightType)));
        if (lightType == LightType::NORMAL) lamp.spUnderLightLong->SetHeight(Canvas::Height() / 2);
    }
}

int Header::SetDepth(int depth) {
    for (const Lamp& lamp : lamps) depth = ChainDepth(depth, lamp.spUnderLight, lamp.spUnderLightLong);
    return ChainDepth(depth, spSubBg, spCaptionJp, spCaptionEn, spBg, spHighLight);
}

int Header::height() const {
    return spBg ? spBg->height() - BgY() : 0;
}

void Header::Show(bool subHide) {
    SetActive(true);
    if (!subHideFlg) OpenSub();
    for (int i = 0; i < Count(lamps); ++i) LightOn(lamps[i], LAMP_DELAY[i]);
    subHideFlg = subHideFlg || subHide;
}

void Header::Hide() {
    const auto stop = [](CommonNGUISprite& sp) { MyTween::Clear(sp); };
    ForEachPart(stop, spSubBg, spHighLight);
    for (const Lamp& lamp : lamps) ForEachPart(stop, lamp.spUnderLight, lamp.spUnderLightLong);
    if (subHideFlg) {
        spSubBg->SetPosition(SubClosePos());
        spHighLight->SetActive(false);
    }
    SetActive(false);
}

void Header::LightOn(const Lamp& lamp, float delay) {
    SetAlphaAll(0, lamp.spUnderLight, lamp.spUnderLightLong);
    lamp.spUnderLight->Fade(0, 1, FADE_TIME, delay);
    MyTween::Restart(lamp.spUnderLightLong, FADE_TIME, delay).FadeUIWidget(1).Then([beam = lamp.spUnderLightLong] {
        MyTween::Add(beam, 10, 0.5f, MyTween::Loop::PING_PONG_LOOP).FadeUIWidget(0.5f, MyTween::EaseSineInOut);
    });
}

void Header::OpenSub() {
    spSubBg->SetPosition(SubClosePos());
    spHighLight->SetAlpha(0);
    spHighLight->Fade(0, 1, SP_SUB_BG_TWEEN_TIME, SP_SUB_BG_OPEN_DELAY);
    MyTween::Restart(spSubBg, SP_SUB_BG_TWEEN_TIME, SP_SUB_BG_OPEN_DELAY)
        .Move(SubOpenPos(), MyTween::EaseCubicOut)
        .Then(Bind(this, &Header::CloseSubIfPassing));
}

void Header::CloseSubIfPassing() {
    if (!subHideFlg) return;
    MyTween::Add(spSubBg, SP_SUB_BG_TWEEN_TIME, SP_SUB_BG_VIEW_TIME).Move(SubClosePos(), MyTween::EaseExpoIn);
    spHighLight->SetAlpha(1);
    spHighLight->Fade(1, 0, SP_SUB_BG_TWEEN_TIME, SP_SUB_BG_VIEW_TIME, MyTween::EaseCubicIn)
        .Then(Bind(spHighLight.get(), &ViewBase::SetActive, false));
}

}  // namespace luminar
