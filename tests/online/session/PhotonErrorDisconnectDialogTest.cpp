/*
 * Checks that the disconnect dialog ignores its button until it has appeared, ignores taps
 * elsewhere, and stays active after confirming.
 */
#include "online/session/PhotonErrorDisconnectDialog.h"

#include "platform/widgets/Canvas.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {
namespace {

using DisconnectDialog = RuntimeTest;

TEST_F(DisconnectDialog, OnlyItsButtonAnswersAndOnlyOnceItHasAppeared) {
    constexpr Vec2 BUTTON{0, -80};
    int confirmed = 0;
    Node& panel = Canvas::CreatePanel(Canvas::CreateRoot(), "Dialogs", 0);
    auto& dialog = PhotonErrorDisconnectDialog::Create(panel, [&] { ++confirmed; }, TextIndex::RECONNECT);
    EXPECT_FALSE(dialog.active());

    // No time passes between showing and the first tap, so the button is not ready yet. The tap at
    // (200, 400) comes when it is, but misses it.
    dialog.Run(dialog.Show(""));
    Tap(BUTTON);
    StepSeconds(0.5);
    Tap({200, 400});
    StepSeconds(0.5);
    EXPECT_EQ(confirmed, 0);

    Tap(BUTTON);
    StepSeconds(0.5);
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(dialog.active());
}

}  // namespace
}  // namespace luminar
