/*
 * Tests the services between the game and the device: the error log, picking a picture,
 * screenshots, deadlines and the layout on tall screens. Most of them finish some frames after the
 * call, so the tests step the runtime before they look at a result. Restart is used to show what
 * is kept on disk or to apply changed options.
 */
#include "core/device/CaptureScreen.h"
#include "core/device/DialogPlugin.h"
#include "core/device/MyBugReporterManager.h"
#include "core/device/NativeUtilLib.h"
#include "core/util/ReversiUtil.h"
#include "core/util/TimeChecker.h"
#include "core/util/UIMyAnchor.h"
#include "platform/device/Device.h"
#include "platform/render/Image.h"
#include "platform/widgets/Anchor.h"
#include "platform/widgets/Canvas.h"
#include "tests/core/RecordTest.h"

namespace luminar {

namespace {

using DeviceServicesTest = RecordTest;

TEST_F(DeviceServicesTest, OnlyTheFirstErrorIsKeptUntilItIsCleared) {
    // Created first, so that it is there to hear the messages that follow.
    MyBugReporterManager::instance();
    Log::Warning("harmless");
    Log::Error("first");
    Log::Error("second");
    StepFrames();
    Restart();
    MyBugReporterManager& reports = MyBugReporterManager::instance();
    // The first error has outlived the restart and must not give way to this one; the warning was
    // not kept at all.
    Log::Error("third");
    StepFrames();
    EXPECT_EQ(reports.GetLog(), "2025-01-15 00:00:00  /  Scene:\nError:first\n");
    reports.ClearLog();
    StepFrames();
    EXPECT_FALSE(reports.ExistErrorLog());
    TakeErrors();
}

TEST_F(DeviceServicesTest, APickedPictureBecomesAnIconAndAnythingElseLeavesNone) {
    const auto pick = [&](const Bytes& content) {
        EXPECT_TRUE(WriteFileAtomically(profile.path() / "picked", content));
        std::optional<Path> icon;
        // The dialog has to be waiting before a picture is offered. Its callback must come for an
        // unusable file too, or the wait runs out and value() throws.
        DialogPlugin::instance().ShowFileSelectDialog([&](Path path, bool) { icon = path; });
        Device::OfferImage(profile.path() / "picked");
        EXPECT_TRUE(StepUntil([&] { return icon.has_value(); }));
        return ReadFile(icon.value());
    };
    // Four bytes a pixel make a white 300 by 200 picture, which comes back as an icon 128 wide.
    EXPECT_EQ(Image::Decode(*pick(Image{300, 200, Bytes(300 * 200 * 4, 255)}.EncodePng()))->width, 128);
    EXPECT_TRUE(pick(ToBytes("a letter"))->empty());
}

TEST_F(DeviceServicesTest, AScreenshotEndsUpAmongThePictures) {
    CaptureScreen& camera = CaptureScreen::CreateCaptureScreen(Canvas::CreateRoot());
    camera.TakeCaptureScreen();
    // Saving goes on over several frames, so the outcome is read once it is no longer WORKING.
    ASSERT_TRUE(StepUntil([&] { return camera.result != CaptureScreen::Outcome::WORKING; }));
    EXPECT_EQ(camera.result, CaptureScreen::Outcome::SAVED);
    EXPECT_TRUE(ReadFile(Device::PicturesFolder() / "velmora/reversi_luminar/ReversiLuminar_ScreenShot.png"));
}

TEST_F(DeviceServicesTest, DeadlinesRunOnWhilePaused) {
    TimeChecker checker = TimeChecker::CreateChecker(2);
    runtime->SetPaused(true);
    NativeUtilLib::ExitDelay(1);
    // Without the cancel, the three seconds stepped next would go past this exit delay of one and
    // request a quit.
    NativeUtilLib::CancelExitDelay();
    runtime->Step(3);
    EXPECT_FALSE(runtime->quitRequested());
    EXPECT_TRUE(checker.isTimeOver(true));
    // The deadline is reported once; asked again with no time gone by, the checker says no.
    EXPECT_FALSE(checker.isTimeOver(true));
    NativeUtilLib::ExitDelay(1);
    runtime->Step(2);
    EXPECT_TRUE(runtime->quitRequested());
}

TEST_F(DeviceServicesTest, ATallScreenKeepsGroupsInsideTheDesignArea) {
    // Set before Restart, which starts the runtime again with the new height.
    options.screenHeight = 1386;
    Restart();
    Node& edge = Canvas::CreateRoot().CreateChild("Top");
    edge.Add<Anchor>(Pivot::TOP);
    const UIMyAnchor& group = edge.CreateChildWith<UIMyAnchor>("Group");
    StepFrames();
    // The group hangs from the top edge, and -91 brings it down from there into the design area.
    EXPECT_EQ(group.node().position().y, -91);
    EXPECT_EQ(UIMyAnchor::GetAnchorCentorGap(true), -25);
    EXPECT_EQ(ReversiUtil::GetAdjustHeightDiff(true, true), 147);
}

}  // namespace

}  // namespace luminar
