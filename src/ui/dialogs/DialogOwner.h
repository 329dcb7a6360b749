#pragma once

#include <optional>

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// A view that owns a dialog window, and whose coming and going can be awaited. Derive through `DialogOwner`.
class DialogOwnerBase : public ViewBase {
public:
    int SetDepth(int depth) override { return dialog->SetDepth(depth); }
    virtual void SetHitEnable(bool enabled) { dialog->SetClickActionEnableAll(enabled); }

    /// Activates the view and ends when the window has appeared, and `settleTime` later.
    virtual Routine Show(float time = FADE_TIME);
    /// Ends when the window has gone, and `settleTime` later, and the view is inactive, unless it was shown again
    /// meanwhile.
    virtual Routine Hide(float time = FADE_TIME);

    Ref<CommonNGUIDialog> dialog;
    /// The window's default label, if it has one.
    Ref<CommonNGUILabel> labelMsg;

protected:
    /// For a dialog whose screen goes on only a moment after its window has come or gone.
    float settleTime = 0;

    /// Makes the window; with `message`, there is a default label that has these settings.
    void InitWindow(int width, int height, const std::optional<LabelParam>& message = {});

    CommonNGUIButton& AddButton(std::string_view key, TextIndex text, SeType sound, Vec3 pos, Action onClick = {}) {
        return dialog->AddButton(key, text, sound, pos, std::move(onClick));
    }
};

/// `class GameLeaveConfirmDialog final : public DialogOwner<GameLeaveConfirmDialog>`
template <class T>
class DialogOwner : public View<T, DialogOwnerBase> {};

}  // namespace luminar
