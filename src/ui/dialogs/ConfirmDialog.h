#pragma once

#include <optional>

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// A dialog that asks a question and has a yes and a no button. Derive through `View<T, ConfirmDialog>`.
class ConfirmDialog : public CommonNGUIDialog {
public:
    /// A title over the question, between two ornamental lines.
    struct Heading {
        SpriteParam title;
        int linesWidth = 0;
        float topLineY = 0;
        float bottomLineY = 0;
        Vec2 ornamentPos;
    };

    /// A question above its two answers, which stand side by side on one line.
    struct Layout {
        int width = DEFAULT_WIDTH;
        int height = DEFAULT_HEIGHT;
        LabelParam question;
        float buttonY = 0;
        std::optional<Heading> heading = {};
    };

    void SetClickActionYes(Action action) { buttonYes->SetClickAction(std::move(action)); }
    void SetClickActionNo(Action action) { buttonNo->SetClickAction(std::move(action)); }

    Ref<CommonNGUIButton> buttonYes;
    Ref<CommonNGUIButton> buttonNo;

protected:
    /// Under the keys "yes" and "no", both with the default sound.
    void AddYesNoButtons(Vec3 yesPos, Vec3 noPos);
    /// The window, the question and both answers, ordered from depth 0: all that most questions need.
    void InitQuestion(const Layout& layout);
};

}  // namespace luminar
