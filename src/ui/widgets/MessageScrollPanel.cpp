/*
 * Runs the ticker as a ring of callbacks: `ShowMessage` fades in the text at `viewIndex`,
 * `MoveMessage` slides it out, and `ShowNextMessage` steps the index and begins again. A tap
 * enters the same ring at its last step. `Init` has to come first, since the other steps use the
 * label and the sizes it stores.
 */
#include "ui/widgets/MessageScrollPanel.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/Constants.h"
#include "core/util/ReversiUtil.h"
#include "platform/widgets/Panel.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr Vec2 SOFTNESS{4, 0};
constexpr int HEIGHT_MARGIN = 3;
constexpr float LEFT_MARGIN = 10;
constexpr float MOVE_DELAY = 1;
/// How far beyond the edge the text ends.
constexpr float MOVE_ADJUST_X = 30;
/// Seconds for each unit of the text's width.
constexpr float MOVE_SPEED_X = 0.0125f;

constexpr LabelParam LABEL_MSG_PARAM{
    .pivot = Pivot::LEFT, .color = Constants::COLOR_MSG_FIELD_TEXT, .effect = LabelEffect::NONE};

}  // namespace

void MessageScrollPanel::Init(int panelDepth, int characterSize, int stripWidth) {
    size = characterSize;
    width = stripWidth;
    const Vec2 strip(width, size + HEIGHT_MARGIN);

    Panel& panel = node().Add<Panel>(panelDepth);
    panel.clip = Rect::Around({0, 0}, strip);
    panel.clipSoftness = SOFTNESS;
    labelMsg = CommonNGUILabel::Create(this, LABEL_MSG_PARAM);
    labelMsg->SetParam({.height = size + HEIGHT_MARGIN});
    MakeTouchable(strip, Bind(this, &MessageScrollPanel::OnClickBoard));
}

void MessageScrollPanel::AddMsg(std::string msg) {
    listMsg.push_back(std::move(msg));
    // Only the first message starts the ring. Later ones wait until the index reaches them, so
    // adding does not cut off the text on show.
    if (listMsg.size() == 1) ShowMessage();
}

void MessageScrollPanel::AddMsg(std::span<const std::string> msgs) {
    for (const std::string& msg : msgs) AddMsg(msg);
}

void MessageScrollPanel::Show() {
    SetActive(true);
    MyTween::Clear(labelMsg);
    labelMsg->SetText("");
    ShowMessage();
}

void MessageScrollPanel::Hide() {
    if (!active()) return;
    MyTween::Clear(labelMsg);
    labelMsg->Fade(0, FADE_TIME)->Then(Bind(this, &MessageScrollPanel::SetActive, false));
}

void MessageScrollPanel::SetHitEnable(bool enabled) {
    ReversiUtil::SetHitEnable(node(), enabled);
}

void MessageScrollPanel::ShowMessage() {
    if (listMsg.empty()) return;
    // The index wraps here and not where it is raised: with 3 messages, 3 becomes 0.
    if (viewIndex >= Count(listMsg)) viewIndex = 0;
    const std::string& msg = listMsg[viewIndex];
    labelMsg->SetParam({.text = msg, .pos = {LEFT_MARGIN - width / 2.f, 0, 0}, .width = size * TextLength(msg)});
    labelMsg->SetAlpha(0);
    labelMsg->Fade(1, FADE_TIME)->Then(Bind(this, &MessageScrollPanel::MoveMessage));
}

void MessageScrollPanel::MoveMessage() {
    // For a text 200 wide on a strip of 400, `length` is 230. The slide takes 2.875 seconds to x =
    // -430, which puts the text's right end at -230, 30 past the edge at -200.
    const float length = labelMsg->textLabel.width() + MOVE_ADJUST_X;
    MyTween::Restart(labelMsg, length * MOVE_SPEED_X, MOVE_DELAY)
        .Move({-(length + width / 2.f), 0, 0}, MyTween::EaseLiner)
        .Then(Bind(this, &MessageScrollPanel::ShowNextMessage));
}

void MessageScrollPanel::ShowNextMessage() {
    ++viewIndex;
    ShowMessage();
}

void MessageScrollPanel::OnClickBoard() {
    if (listMsg.empty()) return;
    PlaySe(SeType::SELECT_TAB);
    ShowNextMessage();
}

}  // namespace luminar
