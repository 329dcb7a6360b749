/*
 * Checks the touch sparkles, falling feathers and lens flare by looking at the nodes, cameras and
 * brightness they leave behind after a known time. The effects make their own objects, some of
 * them outside the panel, so the tests reach them through their managers.
 */
#include "KitTest.h"
#include "platform/render/Camera.h"
#include "platform/render/Flare.h"
#include "ui/effects/CommonLensFlareManager.h"
#include "ui/effects/FeatherManager.h"
#include "ui/effects/FeatherManager_vol2.h"
#include "ui/effects/TouchViewer.h"

namespace luminar {

namespace {

using EffectTest = KitTest;

TEST_F(EffectTest, TapsShareThreeSparklesAndDragsMakeNone) {
    const Node& viewer = TouchViewer::instance().node();
    Press({0, 0});
    // Moving ten units before the release turns the press into a drag.
    MoveTo({0, 10});
    Release();
    EXPECT_TRUE(viewer.children().empty());
    for (int i = 0; i < 4; ++i) Tap({i * 10, 0});
    ASSERT_EQ(viewer.children().size(), 3u);
    // The fourth tap, at x = 30, takes over the first sparkle instead of adding one.
    EXPECT_EQ(viewer.children()[0]->position().x, 30);
}

TEST_F(EffectTest, FeathersClearUpAfterThemselves) {
    FeatherManager_vol2& manager = FeatherManager_vol2::CreateObject(1);
    manager.StartFeatherDrop();
    FeatherManager& hanging = panel->CreateChildWith<FeatherManager>("FeatherManager");
    hanging.Spawn(0);
    StepSeconds(20);
    // The drop goes on, but old feathers are removed as new ones come, so about fifteen are left
    // after 20 s. The single one spawned below is gone.
    EXPECT_NEAR(manager.node().FindChild("FeatherSpawn_vol2")->children().size(), 15, 2);
    EXPECT_TRUE(hanging.node().children().empty());
}

TEST_F(EffectTest, TheFeathersCameraWidensOnlyOnAScreenMoreThanTwiceAsTallAsWide) {
    // 2400 / 1080 is about 2.2 and widens the view; 1920 / 1080 is about 1.8 and leaves it at 60.
    for (const auto& [height, fieldOfView] : {std::pair{2400, 64.444f}, {1920, 60.0f}}) {
        options.screenWidth = 1080;
        options.screenHeight = height;
        // The new screen size counts only from a restart, so the manager is created after it.
        Restart();
        const Node& manager = FeatherManager_vol2::CreateObject(1).node();
        StepFrames();
        EXPECT_NEAR(manager.FindChild("CameraFeather_vol2")->Get<Camera>()->fieldOfView, fieldOfView, 1e-3) << height;
    }
}

TEST_F(EffectTest, FlareRampsAfterItsDelayAndAtOnceWithoutADuration) {
    CommonLensFlareManager& manager = CommonLensFlareManager::CreateObject();
    manager.Init();
    CommonLensFlare& flare = *manager.GetLensFlare();
    int finishes = 0;
    flare.onFinish = Counting(finishes);
    flare.SetLightOff(0.8f, 0, 1.5f, 0.25f);
    StepFrames(30);
    // The second that has passed covers the 0.25 s delay and 0.75 s of the 1.5 s ramp, so half of
    // 0.8 is left.
    EXPECT_NEAR(flare.lensFlareObj->brightness, 0.4f, 1e-3);
    // Cuts the running ramp short. Without a duration it goes straight to 1, and only this second
    // change reports a finish.
    flare.SetLightOn(0, 1, 0, 0);
    StepFrames(2);
    EXPECT_EQ(flare.lensFlareObj->brightness, 1);
    EXPECT_EQ(finishes, 1);
}

}  // namespace

}  // namespace luminar
