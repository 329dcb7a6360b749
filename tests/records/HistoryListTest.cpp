/*
 * Taps the lock of a history row in a live viewer and reads the change back from GetFavoriteList,
 * where an entry joins the game's id and its new flag, as in "7_1".
 */
#include "core/MyJsonObject.h"
#include "records/data/GameHistoryData.h"
#include "records/history/HistoryListViewer.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

using HistoryListTest = KitTest;

TEST_F(HistoryListTest, ALockTurnsOnATapButNotUnderAScroll) {
    GameHistoryData::instance().OnWriteServerData(
        MyJsonObject(R"([{"id":"7","gMode":6,"gTime":"2026-03-05T09:07:00","aiLv":"2","eName":"Foe"}])"));
    // The finger goes down on the lock and lifts after moving by this much: in place it locks the
    // game, while 40 units up or down leave the list empty.
    const struct {
        Vec2 way;
        bool locks;
    } cases[] = {{{0, 0}, true}, {{0, 40}, false}, {{0, -40}, false}};
    for (const auto& [way, locks] : cases) {
        HistoryListViewer& viewer = HistoryListViewer::Create(panel, 1, HistoryListViewer::DEFAULT_HEIGHT);
        viewer.Load();
        StepFrames();
        const auto sprites = Visible<Sprite>(viewer.node());
        const auto lock = std::ranges::find(sprites, "log_favorite_unlock", &Sprite::pictureName);
        ASSERT_NE(lock, sprites.end());
        Press((*lock)->VisibleRect().Centre());
        MoveTo((*lock)->VisibleRect().Centre() + way);
        Release();
        StepFrames();
        EXPECT_EQ(viewer.GetFavoriteList(), locks ? "7_1" : "") << way.y;
        // The next round builds its own viewer, so this one has to go first.
        viewer.node().Destroy();
        StepFrames();
    }
}

}  // namespace
}  // namespace luminar
