/*
 * Shows and hides the player cursor and creates count badges, then counts the visible pictures by
 * name. The awaited fades matter, because visibility is judged when they have ended.
 */
#include "matchview/effects/GameGetNumObject.h"
#include "matchview/effects/GamePlayerCursorObject.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

using EffectsTest = KitTest;

TEST_F(EffectsTest, TheCursorAppearsOnItsFirstShowingAndFadesWithoutGoing) {
    auto& cursor = GamePlayerCursorObject::Create(panel);
    EXPECT_FALSE(cursor.active());
    Await(cursor.Show(0.3f));
    EXPECT_EQ(CountVisible("facebord_frame"), 1);
    Await(cursor.Hide(0.3f));
    // Hiding takes away the picture but leaves the object active, so active() does not tell
    // whether the cursor can be seen.
    EXPECT_TRUE(cursor.active());
    EXPECT_EQ(CountVisible("facebord_frame"), 0);
}

TEST_F(EffectsTest, ACountBadgeIsMadeOnlyForAColour) {
    for (const GridState color : {GridState::BLACK, GridState::WHITE}) {
        GameGetNumObject::Create(panel, color).SetNum(12);
        StepFrames();
        EXPECT_EQ(CountVisible(color == GridState::BLACK ? "black" : "white"), 1);
    }
    // A caller still gets a valid object for EMPTY, but one without children and so with nothing
    // to draw.
    auto& none = GameGetNumObject::Create(panel, GridState::EMPTY);
    EXPECT_TRUE(none.node().children().empty());
}

}  // namespace
}  // namespace luminar
