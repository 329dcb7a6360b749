/*
 * Runs the row of round buttons under a result, the share button and the share dialog. `Clear`
 * puts everything away, `Arrange` and `OfferShare` park the chosen buttons below the screen, and
 * `ShowMainButton` and `HideMainButton` slide them in and out. Whether a button is active is the
 * shared state: sliding passes over those that nobody has parked since `Clear`. So the parking has
 * to be done before `ShowMainButton`.
 */
#include "results/ResultButtons.h"

#include "ads/AdManagerReversi.h"
#include "base/Text.h"
#include "core/Constants.h"
#include "core/util/UIMyAnchor.h"
#include "platform/widgets/Canvas.h"
#include "results/TweetDialog.h"

namespace luminar {

namespace {

constexpr Vec3 BUTTON_CENTER_IN_POS{0, 100, 0};
constexpr Vec3 BUTTON_RIGHT_IN_POS{220, 100, 0};
constexpr Vec3 BUTTON_LEFT_IN_POS{-220, 100, 0};
constexpr Vec3 BUTTON_CENTER_OUT_POS{0, -200, 0};
constexpr Vec3 BUTTON_RIGHT_OUT_POS{220, -200, 0};
constexpr Vec3 BUTTON_LEFT_OUT_POS{-220, -200, 0};
constexpr Vec3 TWEET_DIALOG_POS{0, 200, 0};
constexpr float BUTTON_CENTER_SCALE = 1;
constexpr float BUTTON_SIDE_SCALE = 0.8f;
constexpr float SHOW_TIME = 0.25f;
constexpr float SHOW_DELAY = 0.05f;
constexpr float HIDE_TIME = 0.2f;

constexpr int BANNER_HEIGHT = 100;
constexpr Vec3 BANNER_RAISE{0, 80, 0};

// {0} takes the boast and {1} the install text below, or nothing when there is no page.
constexpr char TWEET_FORMAT[] = "【リバーシ ルミナール】\n{0}\nみんなも挑戦してみてね！\n{1}";
/// Left out from a server on this machine, whose page nobody else could open.
constexpr char TWEET_INSTALL_FORMAT[] = "\n【リバーシ ルミナール】はここからインストールできるよ\n⇒{0}\n";

Vec3 BUTTON_INVITE_OUT_POS() {
    return {-Canvas::Width() / 2 - 200, -160, 0};
}

Vec3 BUTTON_INVITE_IN_POS() {
    // On a canvas 640 wide this gives x = -230, 90 from the left edge. At 800 it gives -270, 130
    // from the edge: a quarter of the extra width is added to the margin.
    return {(Canvas::Width() - 640) * 0.25f - Canvas::Width() / 2 + 90, -158, 0};
}

/// These two pass over a button that is not there.
void Park(Ref<ViewBase> button, Vec3 pos, float scale) {
    // Tweens are cleared before the button is placed, or a slide still running could carry it off
    // again.
    if (!button) return;
    MyTween::Clear(button);
    button->SetActive(true);
    button->SetPosition(pos);
    button->SetScale(scale);
}

void Slide(Ref<ViewBase> button, Vec3 pos, float time, float delay, Easing easing) {
    // The share button is slid every time but moves only if `OfferShare` has made it active.
    if (button && button->active()) MyTween::Add(button, time, delay).Move(pos, easing);
}

}  // namespace

void ResultButtons::Init(Action onCheck) {
    objButtonRoot = node().CreateChild("objButtonRoot");
    objButtonRoot->SetPosition({0, UIMyAnchor::GetBottomAnchorY(), 0});
    buttonCheck = Add(Type::CHECK, std::move(onCheck));

    buttonSns = CommonNGUIButtonSide::Create(this);
    buttonSns->SetIconAddSp("side_button_s_icon_tweet_add");
    buttonSns->SetContinuClick(true);
    buttonSns->SetClickAction(Bind(this, &ResultButtons::StartShowTweetDialog));
    dialogTweet = TweetDialog::CreateHidden(this, Bind(this, &ResultButtons::StartHideTweetDialog));
}

int ResultButtons::SetDepth(int depth) {
    return ChainDepth(depth, roundButtons, buttonSns, dialogTweet);
}

CommonNGUIButtonCircle& ResultButtons::Add(Type type, Action onClick) {
    const SeType sound = type == Type::BACK ? SeType::CANCEL : SeType::SELECT_2;
    // Being in `roundButtons` is what gives a button its depth, its click switching and its place
    // in `Clear`.
    return roundButtons.emplace_back(
        CommonNGUIButtonCircle::Create(objButtonRoot, type, sound, BUTTON_CENTER_OUT_POS, std::move(onClick)));
}

void ResultButtons::SetClickActionEnable(bool enabled) {
    SetClickActionEnableOf(enabled, roundButtons, buttonSns);
}

void ResultButtons::Clear() {
    SetClickActionEnable(false);
    SetActiveAll(false, roundButtons, buttonSns, dialogTweet);
}

// Either button may be null, which leaves its place empty; the check button always takes the
// right. Buttons of an earlier arrangement are not put away here, only by `Clear`.
void ResultButtons::Arrange(Ref<CommonNGUIButtonCircle> centre, Ref<CommonNGUIButtonCircle> left) {
    buttonCentre = centre;
    buttonLeft = left;
    Park(buttonCentre, BUTTON_CENTER_OUT_POS, BUTTON_CENTER_SCALE);
    Park(buttonLeft, BUTTON_LEFT_OUT_POS, BUTTON_SIDE_SCALE);
    Park(buttonCheck, BUTTON_RIGHT_OUT_POS, BUTTON_SIDE_SCALE);
}

void ResultButtons::OfferShare(std::string_view message, std::string_view boast) {
    dialogTweet->SetMessage(message);
    const std::optional<std::string> page = Constants::DL_PAGE_URL();
    dialogTweet->tweetMsg = Format(TWEET_FORMAT, boast, page ? Format(TWEET_INSTALL_FORMAT, *page) : "");
    Park(buttonSns, BUTTON_INVITE_OUT_POS(), 1);
}

Routine ResultButtons::ShowMainButton() {
    // The banner needs 100 units beyond a height of 960: a canvas of 1060 has it, one of 1059 does
    // not. With it the round buttons and the dialog move up by 80, but the share button keeps its
    // place.
    const bool banner = withBanner && Canvas::Height() - 960 >= BANNER_HEIGHT;
    if (banner) AdManagerReversi::instance().SetVisibleBunnerVelmora(true);
    const Vec3 raise = banner ? BANNER_RAISE : Vec3(0);
    dialogTweet->SetPos(objButtonRoot->position() + TWEET_DIALOG_POS + raise);

    // Taps are off while the buttons move, and come back after 0.25 + 0.05 = 0.3 seconds, when the
    // delayed ones have arrived too.
    SetClickActionEnable(false);
    Slide(buttonCentre, BUTTON_CENTER_IN_POS + raise, SHOW_TIME, 0, MyTween::EaseCircOut);
    Slide(buttonLeft, BUTTON_LEFT_IN_POS + raise, SHOW_TIME, SHOW_DELAY, MyTween::EaseCircOut);
    Slide(buttonCheck, BUTTON_RIGHT_IN_POS + raise, SHOW_TIME, SHOW_DELAY, MyTween::EaseCircOut);
    Slide(buttonSns, BUTTON_INVITE_IN_POS(), SHOW_TIME, SHOW_DELAY, MyTween::EaseCircOut);
    co_await Seconds(SHOW_TIME + SHOW_DELAY);
    SetClickActionEnable(true);
}

// Returns at once while the slides go on. The targets are the parked places without the banner's
// raise, so the same call serves with and without a banner.
void ResultButtons::HideMainButton(Exit exit) {
    if (withBanner) AdManagerReversi::instance().SetVisibleBunnerVelmora(false);
    SetClickActionEnable(false);
    Slide(buttonCentre, BUTTON_CENTER_OUT_POS, HIDE_TIME, 0, exit.easing);
    Slide(buttonLeft, BUTTON_LEFT_OUT_POS, HIDE_TIME, exit.delay, exit.easing);
    Slide(buttonCheck, BUTTON_RIGHT_OUT_POS, HIDE_TIME, exit.delay, exit.easing);
    if (exit.withShare) {
        Slide(buttonSns, BUTTON_INVITE_OUT_POS(), HIDE_TIME, exit.delay, MyTween::EaseCircIn);
    } else {
        // The share button stays on the screen here, so it gets back the click that was switched
        // off for all above.
        buttonSns->SetClickActionEnable(true);
    }
}

void ResultButtons::StartShowTweetDialog() {
    dialogTweet->Show();
}

void ResultButtons::StartHideTweetDialog() {
    dialogTweet->Hide();
}

}  // namespace luminar
