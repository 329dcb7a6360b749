#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "ui/buttons/CommonNGUIButton.h"
#include "ui/buttons/CommonNGUIButtonClose.h"
#include "ui/widgets/CommonNGUIArrowObject.h"
#include "ui/widgets/CommonNGUINumberLabel.h"

namespace luminar {

class DialogWindow;

/// The parchment window of every dialog: bare for a message, or with parts that it then fades, orders and locks along
/// with itself. While it is up it catches every touch on the screen.
///
/// Parts are registered under keys. One whose key is taken is not registered.
class CommonNGUIDialog : public View<CommonNGUIDialog> {
public:
    static constexpr int DEFAULT_WIDTH = 600;
    static constexpr int DEFAULT_HEIGHT = 400;
    static constexpr float BG_ALPHA_LIMIT = 1;
    static constexpr std::string_view DEFAULT_MSG_LABEL_KEY = "CND_DEFAULT";

    /// `windowAlphaLimit` makes the window, but not its parts, translucent.
    void Init(bool createDefaultLabelFlg = true, float windowAlphaLimit = BG_ALPHA_LIMIT);
    /// `Init` and `SetSize`; with `message`, there is a default label that has these settings.
    void InitWindow(int width, int height, const std::optional<LabelParam>& message = {});

    /// No side is less than 230. The default label is fitted to the window.
    virtual void SetSize(int width, int height, bool withHitSizeFlg = false);
    void SetHitSize(int width, int height);
    /// Shrinks the touch area from the whole screen to the window and a margin.
    void SetHitSize();
    /// Moves the window, and leaves the touch area over the screen.
    void SetPos(Vec3 pos);

    /// The default label, which must exist.
    CommonNGUILabel& messageLabel() const { return dicLabel.At(std::string(DEFAULT_MSG_LABEL_KEY)); }
    void SetMessage(std::string_view message);
    std::string GetMessage() const;

    /// Each of these makes a part and registers it. A label starts in the dialogs' brown ink, without an outline.
    CommonNGUISprite& AddSprite(std::string_view key, const SpriteParam& param);
    CommonNGUILabel& AddLabel(std::string_view key, const LabelParam& param);
    CommonNGUILabel& AddLabel(std::string_view key, const LabelParam& param, std::string_view text);
    CommonNGUINumberLabel& AddNumlabel(std::string_view key, const NumberParam& param);
    CommonNGUIButton& AddButton(std::string_view key, TextIndex text, SeType sound, Vec3 pos, Action onClick = {});
    CommonNGUIButton& AddButton(std::string_view key, TextIndex text, Vec3 pos, Action onClick = {});
    /// Under the key "close".
    CommonNGUIButtonClose& AddCloseButton(Vec3 pos, Action onClick = {});
    CommonNGUIArrowObject& AddArrow(std::string_view key, ArrowType type, Vec3 pos, Callback<ArrowType> onAction);
    /// The ornamental rules above and below a text: "line_deco_top" and "line_deco_bottom".
    void AddDecoLines(int width, float topY, float bottomY);
    /// The flourishes either side of a title, by the inner bottom corner of the right one: "title_deco_left" and
    /// "name_deco_right".
    void AddTitleDecos(Vec2 rightPos);

    /// Each of these registers a part that is already made, and makes it a child where it stands.
    void AddSprite(std::string_view key, CommonNGUISprite& sp);
    void AddLabel(std::string_view key, CommonNGUILabel& label);
    void AddNumlabel(std::string_view key, CommonNGUINumberLabel& numlabel);
    void AddButton(std::string_view key, CommonNGUIButtonBase& button);
    void AddArrow(std::string_view key, CommonNGUIArrowObject& arrow);

    /// Any other view with `SetAlpha` and `Fade` (lives, an icon, a text field). It is drawn over the other parts.
    template <class T>
    T& AddView(T& view) {
        views.push_back({view, Bind(&view, [&view](float alpha) { view.SetAlpha(alpha); }),
                         Bind(&view, [&view](float alpha, float time) { view.Fade(alpha, time); })});
        return view;
    }

    /// Null when there is none under that key.
    CommonNGUISprite* GetSprite(std::string_view key) const { return dicSp.ValueOr(key).get(); }
    CommonNGUILabel* GetLabel(std::string_view key) const { return dicLabel.ValueOr(key).get(); }
    CommonNGUINumberLabel* GetNumlabel(std::string_view key) const { return dicNumlabel.ValueOr(key).get(); }
    CommonNGUIButtonBase* GetButton(std::string_view key) const { return dicButton.ValueOr(key).get(); }
    CommonNGUIArrowObject* GetArrow(std::string_view key) const { return dicArrow.ValueOr(key).get(); }

    /// The steps below, in their order.
    int SetDepth(int depth) override;
    int SetDepthDialog(int depth);
    int SetDepthAddSp(int depth) { return ChainDepth(depth, dicSp); }
    int SetDepthAddArrow(int depth) { return ChainDepth(depth, dicArrow); }
    int SetDepthAddButton(int depth) { return ChainDepth(depth, dicButton); }
    int SetDepthAddNumlabel(int depth) { return ChainDepth(depth, dicNumlabel); }
    int SetDepthAddLabel(int depth) { return ChainDepth(depth, dicLabel); }
    int SetDepthAddView(int depth);
    void SetLayer(Layer layer) override { node().SetLayerOfTree(layer); }

    /// What the next tap anywhere does, once.
    void SetClickAction(Action action);
    bool isSetClickAction() const { return static_cast<bool>(onClickAction); }
    /// Acts as a tap after that many seconds of real time.
    void SetUpdateHideTimer(float time);
    /// The dialog's own touch area.
    virtual void SetClickActionEnable(bool enabled);
    /// That and the buttons, but not the arrows. What is set while the dialog appears holds when it has appeared.
    virtual void SetClickActionEnableAll(bool enabled);

    void SetAlphaLimit(float alpha) { alphaLimit = alpha; }
    /// Both pass over inactive parts.
    void SetAlpha(float alpha);
    void Fade(float alpha, float duration);

    /// Clicks are off until it has appeared. Showing cancels a `Hide` that is under way.
    virtual void Show(float time = FADE_TIME);
    /// It is inactive afterwards.
    virtual void Hide(float time = FADE_TIME);
    /// From `Show` until `Hide`.
    bool showFlg() const { return shown; }

    /// Shows a message whose tap counts only once it has fully appeared.
    Routine ShowCoroutine(float time, std::string message, Action clickAction);
    /// Fades out, runs `action` and deactivates the dialog. It leaves the buttons and `showFlg` alone.
    Routine HideCoroutine(float time, Action action = {});
    /// Shows a message and ends when it is tapped; the dialog is still up then.
    Routine AwaitTap(std::string message);

    /// Each fires once, at the end of the next `Show` or `Hide`.
    Action onShowEnd;
    Action onHideEnd;

protected:
    /// An override must call it.
    void Step() override;

private:
    struct OtherView {
        Ref<ViewBase> view;
        Callback<float> setAlpha;
        Callback<float, float> fade;
    };

    template <class T>
    void Register(OrderedMap<std::string, Ref<T>>& parts, std::string_view kind, std::string_view key, T& part);
    template <class Function>
    void ForEachActivePart(const Function& action);
    void OnDialogClick();
    MyTween& Shrink(float time);
    void EndHide();

    Ref<DialogWindow> window;
    OrderedMap<std::string, Ref<CommonNGUISprite>> dicSp;
    OrderedMap<std::string, Ref<CommonNGUILabel>> dicLabel;
    OrderedMap<std::string, Ref<CommonNGUINumberLabel>> dicNumlabel;
    OrderedMap<std::string, Ref<CommonNGUIButtonBase>> dicButton;
    OrderedMap<std::string, Ref<CommonNGUIArrowObject>> dicArrow;
    std::vector<OtherView> views;

    Action onClickAction;
    std::optional<double> hideDeadline;
    float alphaLimit = BG_ALPHA_LIMIT;
    bool shown = false;
    bool ClickActionEnableFlag = false;
};

}  // namespace luminar
