#pragma once

#include "ui/buttons/CommonNGUIButtonCircle.h"
#include "ui/buttons/CommonNGUIButtonSide.h"

namespace luminar {

class TweetDialog;

/// The buttons of a result screen. Three round ones rise from the bottom: a large one in the centre, a small one on
/// the left and the board check on the right. A result worth sharing adds a button at the left edge, and its dialog.
class ResultButtons final : public View<ResultButtons> {
public:
    using Type = CommonNGUIButtonCircle::Type;

    /// How the buttons leave.
    struct Exit {
        Easing easing = MyTween::EaseCircIn;
        /// Of all but the centre one.
        float delay = 0.05f;
        bool withShare = true;
    };

    void Init(Action onCheck);
    int SetDepth(int depth) override;
    /// A round button for `Arrange` to place.
    CommonNGUIButtonCircle& Add(Type type, Action onClick);

    /// Takes all buttons away, and the offer to share.
    void Clear();
    /// Chooses the buttons that will rise; `left` may be empty.
    void Arrange(Ref<CommonNGUIButtonCircle> centre, Ref<CommonNGUIButtonCircle> left);
    /// `boast` is the sentence that goes between the game's name and its address.
    void OfferShare(std::string_view message, std::string_view boast);

    Routine ShowMainButton();
    void HideMainButton(Exit exit);

    /// On a screen with room for it, the house banner shows under the buttons.
    bool withBanner = false;

private:
    void SetClickActionEnable(bool enabled);
    void StartShowTweetDialog();
    void StartHideTweetDialog();

    Ref<Node> objButtonRoot;
    std::vector<Ref<CommonNGUIButtonCircle>> roundButtons;
    Ref<CommonNGUIButtonCircle> buttonCentre;
    Ref<CommonNGUIButtonCircle> buttonLeft;
    Ref<CommonNGUIButtonCircle> buttonCheck;
    Ref<CommonNGUIButtonSide> buttonSns;
    Ref<TweetDialog> dialogTweet;
};

}  // namespace luminar
