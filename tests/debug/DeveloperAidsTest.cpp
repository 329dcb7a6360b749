/*
 * Checks that the developer aids exist in a debug build alone, and how the error overlay and the
 * collected log notes behave. Each test begins with StartBuild, which restarts the game as a debug
 * or release build and registers scenes and folders again. Errors are then logged on purpose, a
 * few frames are stepped so that the overlay can show them, and TakeErrors collects them from the
 * fixture.
 */
#include "app/SceneTable.h"
#include "app/Wiring.h"
#include "base/Text.h"
#include "core/device/BugReporter.h"
#include "core/device/MyBugReporterManager.h"
#include "core/util/DebugLogManager.h"
#include "debug/DebugAdObject.h"
#include "platform/device/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Overlay.h"
#include "platform/window/Display.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

class DeveloperAidsTest : public KitTest {
protected:
    void StartBuild(bool debug) {
        // The build kind has to be set before Restart, so that the restarted game comes up with
        // it.
        options.debugBuild = debug;
        Restart();
        RegisterScenes();
        WireFolders();
    }

    // Returns the first visible overlay label whose text contains the part, or null if there is
    // none, which the tests use to check absence.
    static const Label* OverlayLabel(std::string_view part) {
        for (const Label* label : Visible<Label>(Overlay::Root())) {
            if (Contains(label->text, part)) return label;
        }
        return nullptr;
    }
};

TEST_F(DeveloperAidsTest, OnlyADebugBuildHasThem) {
    for (const bool debug : {false, true}) {
        StartBuild(debug);
        for (const char* scene : {"AIDebug", "Test", "Temp"}) EXPECT_EQ(Scenes::Exists(scene), debug) << scene;
        EXPECT_EQ(DebugAdObject::CreateObject(Canvas::CreateRoot()) != nullptr, debug);

        // The result is dropped; the call makes sure that the manager exists before the error is
        // logged.
        MyBugReporterManager::instance();
        Log::Error("broken");
        StepFrames(2);
        EXPECT_EQ(OverlayLabel("broken") != nullptr, debug);
        TakeErrors();
    }
}

TEST_F(DeveloperAidsTest, TheOverlayMailsTheErrorThatTheGameAlsoKeeps) {
    StartBuild(true);
    StepFrames();
    BugReporter::instance().SendBugReport();
    Log::Error("a&b\nc");
    StepFrames(2);
    TakeErrors();
    EXPECT_TRUE(MyBugReporterManager::instance().ExistErrorLog());

    // The label is dereferenced for the tap below, so the test must stop here if it is absent.
    ASSERT_TRUE(OverlayLabel("送信"));
    ASSERT_TRUE(Display::Any());
    const std::string machine = Device::Model() + " " + Display::GraphicsDevice() + "\n";
    EXPECT_NE(Display::GraphicsDevice(), "");
    Tap(OverlayLabel("送信")->VisibleRect().Centre());
    StepFrames(3);
    // Exactly one address may have been opened. The message is escaped, with & as %26 and the line
    // break as %0A, and the last %0A is a line break added after the message.
    EXPECT_THAT(
        Journal::instance().openedAddresses,
        testing::ElementsAre(testing::AllOf(testing::StartsWith("mailto:"), testing::HasSubstr(EscapeUri(machine)),
                                            testing::EndsWith("a%26b%0Ac%0A"))));
    EXPECT_FALSE(OverlayLabel("送信"));
}

TEST_F(DeveloperAidsTest, NotesArePrintedAsOneMessageForEachLevel) {
    StartBuild(true);
    std::vector<std::string> messages;
    const Log::Listener listener([&](Log::Level, std::string_view message) { messages.emplace_back(message); });
    DebugLogManager& log = DebugLogManager::instanse();
    log.AppendLine("one");
    log.Append("other", DebugLogManager::LogLevel::WARNING);
    log.AppendLine("two");
    // Printing empties the notes of its own level: the second call sends an empty message, while
    // the warning waits untouched until its level is printed.
    log.PrintLog(true);
    EXPECT_FALSE(log.updateFlg);
    log.PrintLog(true);
    log.PrintLog(true, DebugLogManager::LogLevel::WARNING);
    EXPECT_THAT(messages, testing::ElementsAre("one\ntwo\n", "", "other"));
}

}  // namespace
}  // namespace luminar
