/*
 * Builds a confirmation window in one of two layouts, chosen once in `Init`, and `ShowLifeSpent`
 * follows that choice because the life viewer exists only in the taller one.
 */
#include "title/resume/TitleBreakDestroyConfirmDialog.h"

#include "ui/life/LifeViewer.h"

namespace luminar {
namespace {

struct Layout {
    int height;
    float questionY;
    float buttonY;
};

constexpr int DIALOG_WIDTH = 620;
constexpr Layout WITHOUT_LIFE{.height = 380, .questionY = 60, .buttonY = -80};
// The extra 100 units of height make room for the viewer at 30 and the warning at -68, between the
// question at 140 and the buttons at -144.
constexpr Layout WITH_LIFE{.height = 480, .questionY = 140, .buttonY = -144};
constexpr float BUTTON_X = 130;
constexpr Vec3 LIFE_VIEWER_POS{0, 30, 0};
constexpr LabelParam LABEL_PARAM_MSG{.text = "本当に破棄しますか？", .width = 500, .height = 200};
constexpr LabelParam LABEL_WARNING_MSG_PARAM{
    .text = "破棄すると敗北としてライフが消費されます", .pos = {0, -68, 0}, .size = 24, .width = 520, .height = 30};

}  // namespace

void TitleBreakDestroyConfirmDialog::Init(bool viewLife, Action onDestroy, Action onCancel) {
    const Layout& layout = viewLife ? WITH_LIFE : WITHOUT_LIFE;
    InitWindow(DIALOG_WIDTH, layout.height, LABEL_PARAM_MSG);
    messageLabel().SetY(layout.questionY);
    AddButton("destroy", TextIndex::DESTORY, {-BUTTON_X, layout.buttonY, 0}, std::move(onDestroy));
    AddButton("cancel", TextIndex::CANCEL, SeType::CANCEL, {BUTTON_X, layout.buttonY, 0}, std::move(onCancel));
    if (viewLife) {
        AddLabel("warning", LABEL_WARNING_MSG_PARAM);
        viewerLife = AddView(LifeViewer::Create(this, true).At(LIFE_VIEWER_POS));
    }
    SetDepth(0);
}

Routine TitleBreakDestroyConfirmDialog::ShowLifeSpent() {
    // Without a viewer there is nothing to show, so the routine ends at once and can be awaited in
    // either layout.
    if (!viewerLife) co_return;
    viewerLife->forcedServerUpdataFlag = true;
    co_await Seconds(1);
}

}  // namespace luminar
