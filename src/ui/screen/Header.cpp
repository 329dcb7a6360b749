/*
 * Builds the bar from nested sprites: the bar hangs on the header's node, the name plate and the
 * lamps hang on the bar, and the captions and the highlight on the plate. Init has to run before
 * the setters, Show and Hide, which use those parts unchecked. Show starts a chain of tweens in
 * which OpenSub hands over to CloseSub once the plate is down, and subHideFlg decides there
 * whether it slides back. Hide cuts that chain wherever it stands.
 */
#include "ui/screen/Header.h"

#include <string>

#include "base/Numbers.h"
#include "core/util/UIMyAnchor.h"
#include "platform/widgets/Canvas.h"

namespace luminar {

namespace {

// CaptionType's number is the index, so the order has to follow that enum. SetCaption appends the
// language: DAILY is 1 and gives subtitle_text_daily_jp and subtitle_text_daily_en.
constexpr std::array<std::string_view, 15> SP_CAPTION_NAME{
    "subtitle_text_challenge_",  "subtitle_text_daily_",     "subtitle_text_tournament_", "subtitle_text_free_",
    "subtitle_text_password_",   "subtitle_text_vs_friend_", "subtitle_text_f2f_",        "subtitle_text_mission_",
    "subtitle_text_collection_", "subtitle_text_setting_",   "subtitle_text_ranking_",    "subtitle_text_friend_list_",
    "subtitle_text_log_",        "subtitle_text_record_",    "subtitle_text_history_",
};
// Indexed by the number of the LightType.
constexpr std::array<std::string_view, 2> SP_LIGHT_NAME{"header_light_line_add", "header_light_line_short_add"};
/// The ready screens' beams reach down the whole screen; a caption not listed takes NORMAL.
constexpr std::pair<Header::CaptionType, Header::LightType> SP_LIGHT_TYPE[] = {
    {Header::CaptionType::ARCADE, Header::LightType::NORMAL},
    {Header::CaptionType::DAILY, Header::LightType::NORMAL},
    {Header::CaptionType::ONLINE_TOURNAMENT, Header::LightType::SHORT},
    {Header::CaptionType::ONLINE_FREE, Header::LightType::SHORT},
    {Header::CaptionType::ONLINE_PASSWORD, Header::LightType::SHORT},
    {Header::CaptionType::ONLINE_FRIEND, Header::LightType::SHORT},
    {Header::CaptionType::LOCAL_FRIEND, Header::LightType::SHORT},
    {Header::CaptionType::MISSION, Header::LightType::SHORT},
    {Header::CaptionType::COLLECTION, Header::LightType::SHORT},
    {Header::CaptionType::OPTION, Header::LightType::SHORT},
    {Header::CaptionType::RANKING, Header::LightType::SHORT},
    {Header::CaptionType::FRIEND, Header::LightType::SHORT},
    {Header::CaptionType::HISTORY, Header::LightType::SHORT},
    {Header::CaptionType::USER_RECORD, Header::LightType::SHORT},
    {Header::CaptionType::REQUEST, Header::LightType::SHORT},
};

Header::LightType LightTypeOf(Header::CaptionType captionType) {
    for (const auto& [caption, light] : SP_LIGHT_TYPE) {
        if (caption == captionType) return light;
    }
    return Header::LightType::NORMAL;
}

constexpr Vec3 SP_CAPTION_JP_POS{-20, 18, 0};
constexpr Vec3 SP_CAPTION_EN_POS{-26, 28, 0};
constexpr Vec3 SP_HIGH_LIGHT_POS{0, 14, 0};
constexpr std::array<Vec3, 3> SP_UNDER_LIGHT_POS{{{-190, 0, 0}, {0, 0, 0}, {190, 0, 0}}};

constexpr SpriteParam SP_BG{.name = "common_header", .type = SpriteType::SLICED, .pivot = Pivot::TOP};
constexpr SpriteParam SP_SUB_BG{.name = "header_subtitle_base", .pivot = Pivot::BOTTOM};
constexpr SpriteParam SP_CAPTION_JP{.pivot = Pivot::BOTTOM_LEFT, .pos = SP_CAPTION_JP_POS};
constexpr SpriteParam SP_CAPTION_EN{.pivot = Pivot::BOTTOM_RIGHT, .pos = SP_CAPTION_EN_POS};
constexpr SpriteParam SP_HIGH_LIGHT{.atlas = "UIAdd", .name = "highlight_add", .pos = SP_HIGH_LIGHT_POS, .alpha = 0};
constexpr SpriteParam SP_UNDER_LIGHT{
    .atlas = "UIAdd", .name = "header_light_root_add", .pivot = Pivot::TOP, .scale = 2};
constexpr SpriteParam SP_UNDER_LIGHT_LONG{.atlas = "UIAdd", .pivot = Pivot::TOP, .scale = 2};

// In seconds, one entry for each lamp, since Show walks both arrays together; the middle lamp
// follows the outer two by 0.05.
constexpr std::array LAMP_DELAY{0.2f, 0.25f, 0.2f};

constexpr float SP_SUB_BG_OPEN_DELAY = 0.35f;
constexpr float SP_SUB_BG_TWEEN_TIME = 0.35f;
constexpr float SP_SUB_BG_VIEW_TIME = 2;
constexpr std::string_view SP_CAPTION_JP_SUFFIX = "jp";
constexpr std::string_view SP_CAPTION_EN_SUFFIX = "en";

}  // namespace

// A canvas 1136 high with a view height of 960 gives a d of 88: the bar's top edge stands at 134,
// and the plate, placed relative to the bar, slides from -232 to -286. The travel is 54 whatever d
// is.
Header::Positions Header::Positions::OfScreen() {
    // The bar grows upwards by this much on a screen that is taller than the design area.
    const int d = (Canvas::Height() - UIMyAnchor::GetViewHeight()) / 2;
    return {.d = d,
            .SP_BG_POS = {0, d + 46, 0},
            .SP_SUB_BG_OPEN_POS = {0, -d - 198, 0},
            .SP_SUB_BG_CLOSE_POS = {0, -d - 144, 0}};
}

void Header::Init(CaptionType captionType) {
    spBg = CommonNGUISprite::Create(this, SP_BG).At(positions.SP_BG_POS);
    // The top edge has gone up by d, so the height grows by d too and the lower edge stays where
    // it is on a screen with no extra height.
    spBg->SetHeight(spBg->height() + positions.d);
    spSubBg = CommonNGUISprite::Create(spBg, SP_SUB_BG).At(positions.SP_SUB_BG_CLOSE_POS);
    spCaptionJp = CommonNGUISprite::Create(spSubBg, SP_CAPTION_JP);
    spCaptionEn = CommonNGUISprite::Create(spSubBg, SP_CAPTION_EN);
    spHighLight = CommonNGUISprite::Create(spSubBg, SP_HIGH_LIGHT);
    for (int i = 0; i < Count(lamps); ++i) {
        const Vec3 pos = SP_UNDER_LIGHT_POS[i];
        lamps[i].spUnderLight = CommonNGUISprite::Create(spBg, SP_UNDER_LIGHT).At(pos);
        // The bar's own offset is taken off again, so that the beam starts level with the header's
        // node rather than with the bar's top edge.
        lamps[i].spUnderLightLong =
            CommonNGUISprite::Create(spBg, SP_UNDER_LIGHT_LONG).At({pos.x, pos.y - positions.SP_BG_POS.y, 0});
    }

    SetLightType(LightTypeOf(captionType));
    SetCaption(captionType);
    SetDepth(0);
}

void Header::SetCaption(CaptionType captionType) {
    const int index = ToInt(captionType);
    // A number outside the table leaves the stem empty, which hides both captions without touching
    // their images.
    const std::string stem(HasIndex(SP_CAPTION_NAME, index) ? SP_CAPTION_NAME[index] : "");
    spCaptionJp->SetActive(!stem.empty());
    spCaptionEn->SetActive(!stem.empty());
    if (stem.empty()) return;
    spCaptionJp->SetImage(std::string(stem).append(SP_CAPTION_JP_SUFFIX));
    spCaptionEn->SetImage(std::string(stem).append(SP_CAPTION_EN_SUFFIX));
}

void Header::SetLightType(LightType lightType) {
    for (const Lamp& lamp : lamps) {
        lamp.spUnderLightLong->SetImage(SP_LIGHT_NAME.at(ToInt(lightType)));
        // The beam is drawn at scale 2, so half the canvas height covers the whole of it: 568 for
        // a canvas of 1136.
        if (lightType == LightType::NORMAL) lamp.spUnderLightLong->SetHeight(Canvas::Height() / 2);
    }
}

// The bar comes after the plate and its captions although it is their parent, so that the plate
// slides out from behind it. The highlight belongs to the plate but lies over the bar.
int Header::SetDepth(int depth) {
    for (const Lamp& lamp : lamps) depth = ChainDepth(depth, lamp.spUnderLight, lamp.spUnderLightLong);
    return ChainDepth(depth, spSubBg, spCaptionJp, spCaptionEn, spBg, spHighLight);
}

// The part above the node does not count, and d cancels out: a sprite 130 high gives 84 on any
// screen. Before Init there is no bar, and the answer is 0.
int Header::height() const {
    return spBg ? spBg->height() - static_cast<int>(positions.SP_BG_POS.y) : 0;
}

void Header::Show(bool subHide) {
    SetActive(true);
    // The flag is tested before this call's subHide is merged into it, so the first call with
    // subHide still shows the plate. CloseSub reads the flag only when the plate has come down, by
    // which time it is set.
    if (!subHideFlg) OpenSub();
    for (int i = 0; i < Count(lamps); ++i) LightOn(lamps[i], LAMP_DELAY[i]);
    subHideFlg = subHideFlg || subHide;
}

void Header::Hide() {
    const auto stop = [](CommonNGUISprite& sp) { MyTween::Clear(sp); };
    ForEachPart(stop, spSubBg, spHighLight);
    for (const Lamp& lamp : lamps) ForEachPart(stop, lamp.spUnderLight, lamp.spUnderLightLong);
    // The tween that would have tucked the plate away may have been cut halfway, and the next Show
    // will not call OpenSub to reset it, so the closed state is set by hand.
    if (subHideFlg) {
        spSubBg->SetPosition(positions.SP_SUB_BG_CLOSE_POS);
        spHighLight->SetActive(false);
    }
    SetActive(false);
}

// Both sprites are made clear first, or they would stay lit during the delay. Once the beam is in,
// it swings between full and half alpha until Hide clears its tween.
void Header::LightOn(const Lamp& lamp, float delay) {
    SetAlphaAll(0, lamp.spUnderLight, lamp.spUnderLightLong);
    lamp.spUnderLight->Fade(0, 1, FADE_TIME, delay);
    MyTween::Restart(lamp.spUnderLightLong, FADE_TIME, delay).FadeUIWidget(1).Then([beam = lamp.spUnderLightLong] {
        MyTween::Add(beam, 10, 0.5f, MyTween::Loop::PING_PONG_LOOP).FadeUIWidget(0.5f, MyTween::EaseSineInOut);
    });
}

// Starts from the closed position each time, so a repeated Show lets the plate slide down again.
void Header::OpenSub() {
    spSubBg->SetPosition(positions.SP_SUB_BG_CLOSE_POS);
    spHighLight->SetAlpha(0);
    spHighLight->Fade(0, 1, SP_SUB_BG_TWEEN_TIME, SP_SUB_BG_OPEN_DELAY);
    MyTween::Restart(spSubBg, SP_SUB_BG_TWEEN_TIME, SP_SUB_BG_OPEN_DELAY)
        .Move(positions.SP_SUB_BG_OPEN_POS, MyTween::EaseCubicOut)
        .Then(Bind(this, &Header::CloseSub));
}

// Without subHideFlg the plate stays down. Otherwise it rests for 2 s and is gone about 3.05 s
// after Show: 0.35 delay, 0.35 down, 2 of rest and 0.35 up.
void Header::CloseSub() {
    if (!subHideFlg) return;
    MyTween::Add(spSubBg, SP_SUB_BG_TWEEN_TIME, SP_SUB_BG_VIEW_TIME)
        .Move(positions.SP_SUB_BG_CLOSE_POS, MyTween::EaseExpoIn);
    spHighLight->SetAlpha(1);
    spHighLight->Fade(1, 0, SP_SUB_BG_TWEEN_TIME, SP_SUB_BG_VIEW_TIME, MyTween::EaseCubicIn)
        .Then(Bind(spHighLight.get(), &ViewBase::SetActive, false));
}

}  // namespace luminar
