/*
 * Measures what the shown dialog really draws and checks that its warning plate overlaps neither
 * the close nor the help button.
 */
#include "tests/ui/KitTest.h"
#include "title/profile/UserIconSetConfirmDialog.h"
#include "ui/buttons/CommonNGUIButtonBase.h"

namespace luminar {
namespace {

using IconDialogTest = KitTest;

/// All that can be seen of a part of the dialog.
Rect Extent(const Node& node) {
    // Starts inside out, least corner at the greatest float, so that the first sprite's rectangle
    // sets both corners.
    Rect extent{Vec2(FLT_MAX), Vec2(-FLT_MAX)};
    for (const Sprite* sp : Visible<Sprite>(node)) extent = extent.Union(sp->VisibleRect());
    return extent;
}

TEST_F(IconDialogTest, TheWarningPlateStandsClearOfTheButtons) {
    auto& dialog = UserIconSetConfirmDialog::CreateHidden(panel, Action{}, Action{}, Action{});
    dialog.Show();
    StepSeconds(0.5);
    const Rect plate = dialog.GetSprite("warning_bg")->GetSprite().VisibleRect();
    for (const char* button : {"close", "help"}) {
        EXPECT_TRUE(plate.Intersection(Extent(dialog.GetButton(button)->node())).IsEmpty()) << button;
    }
}

}  // namespace
}  // namespace luminar
