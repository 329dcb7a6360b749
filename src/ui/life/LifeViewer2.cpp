#include "ui/life/LifeViewer2.h"

#include "core/GlobalData.h"
#include "records/data/EventDataMaser.h"

namespace luminar {

namespace {

struct Layout {
    std::string_view background;
    /// Of the heart and the numbers, and of the message.
    float y;
    float messageY;
};
constexpr Layout NORMAL_LAYOUT{"daily_life_field", 2, 0};
constexpr Layout FRAME_LAYOUT{"frame_life_filed", -6, -7};

constexpr Color INK = Constants::COLOR_COMMON_NUM_WHITE;
constexpr SpriteParam SP_LIFE_ICON{.name = "heart_on", .pos = {-50, 0, 0}, .scale = 0.7f};
constexpr NumberParam NUMLABEL_HAS{
    .pivot = Pivot::RIGHT, .pos = {38, 0, 0}, .scale = 0.5f, .color = INK, .spacingX = -2};
constexpr NumberParam NUMLABEL_MAX{
    .pivot = Pivot::LEFT, .pos = {36, 0, 0}, .unit = NumberUnit::SLASH, .scale = 0.5f, .color = INK, .spacingX = -2};
constexpr LabelParam LABEL_MSG_PARAM{
    .pos = {18, 0, 0}, .size = 20, .width = 110, .height = 24, .color = INK, .effect = LabelEffect::NONE};

}  // namespace

void LifeViewer2::Init(Type type) {
    const Layout& layout = type == Type::FRAME ? FRAME_LAYOUT : NORMAL_LAYOUT;
    spBg = CommonNGUISprite::Create(this, {.name = layout.background});
    spLifeIcon = CommonNGUISprite::Create(this, SP_LIFE_ICON);
    numlabelHas = CommonNGUINumberLabel::Create(this, NUMLABEL_HAS);
    numlabelMax = CommonNGUINumberLabel::Create(this, NUMLABEL_MAX);
    labelMsg = CommonNGUILabel::Create(this, LABEL_MSG_PARAM);
    ForEachPart([&](ViewBase& part) { part.SetY(layout.y); }, spLifeIcon, numlabelHas, numlabelMax);
    labelMsg->SetY(layout.messageY);

    UpdataText();
    SetNoneUseLife(false);
    SetDepth(0);
}

void LifeViewer2::SetNoneUseLife(bool noneUse) {
    flgNoneUse = noneUse;
    ShowCountOrMessage(1);
}

void LifeViewer2::SetAlpha(float alpha) {
    SetAlphaAll(alpha, spBg, spLifeIcon);
    ShowCountOrMessage(alpha);
}

void LifeViewer2::Fade(float endAlpha, float time) {
    const bool message = RefreshMessage();
    FadeAll(endAlpha, time, spBg, spLifeIcon);
    FadeAll(message ? 0 : endAlpha, time, numlabelHas, numlabelMax);
    labelMsg->Fade(message ? endAlpha : 0, time);
    UpdataText();
}

// It shows the shared count, which starts afresh with each answer. A count of its own that no answer resets would put
// off the first recovery after an answer by the lives it had counted before, and show lives the player does not hold.
void LifeViewer2::UpdataText() {
    GlobalData& global = GlobalData::instance();
    numlabelHas->SetValue(global.GetLifeNow());
    numlabelMax->SetValue(global.serverConstantsData.lifeRecoveryMax);
}

void LifeViewer2::ShowCountOrMessage(float alpha) {
    const bool message = RefreshMessage();
    MyTween::Clear(numlabelHas);
    MyTween::Clear(numlabelMax);
    SetAlphaAll(message ? 0 : alpha, numlabelHas, numlabelMax);
    labelMsg->SetAlpha(message ? alpha : 0);
}

bool LifeViewer2::RefreshMessage() {
    labelMsg->SetText(flgNoneUse ? "消費なし" : "無料期間中");
    return flgNoneUse || EventDataMaser::instanse().CheckLifeFreeEvent();
}

}  // namespace luminar
