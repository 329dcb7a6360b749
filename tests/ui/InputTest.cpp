/*
 * Puts text into the input field and the name window and checks what they keep, report and sound.
 * Values are mostly set on the field directly, while the press test goes through real input and
 * the window test waits for Show and Hide to run to their end.
 */
#include "KitTest.h"
#include "ui/dialogs/InputNameWindow.h"
#include "ui/widgets/InputObject.h"

namespace luminar {

namespace {

using InputTest = KitTest;

// Fifteen characters, more than either limit. Each takes three bytes in UTF-8, so a limit that
// counted bytes would cut much earlier.
constexpr std::string_view LONG_NAME = "ルミナルミナルミナルミナルミナ";

TEST_F(InputTest, AFieldTakesEightCharactersAndTheNameWindowTwelve) {
    InputObject& field = InputObject::Create(panel, 300, 35);
    field.SetValue(LONG_NAME);
    EXPECT_EQ(field.value(), "ルミナルミナルミ");
    EXPECT_EQ(field.labelInput->textLabel.fontSize, 32);

    InputNameWindow& window = InputNameWindow::Create(panel, Action{}, Action{});
    window.node().GetBelow<TextField>()->SetValue(LONG_NAME);
    EXPECT_EQ(window.GetInputName(), "ルミナルミナルミナルミナ");
}

TEST_F(InputTest, OnlyATextAmongTheLabelSettingsChangesTheValue) {
    InputObject& field = InputObject::Create(panel, 300, 35);
    field.SetValue("abc");
    // No text is given here, which must mean "leave the value" and not "make it empty".
    field.SetTextParam({.size = 20, .color = Color::GREY});
    EXPECT_EQ(field.value(), "abc");
    field.SetTextParam({.text = "xyz"});
    EXPECT_EQ(field.value(), "xyz");
}

TEST_F(InputTest, APressIsRememberedForASecond) {
    const InputObject& field = InputObject::Create(panel, 300, 35);
    EXPECT_FALSE(field.CheckPress());
    Press({0, 0});
    EXPECT_TRUE(field.CheckPress());
    Release();
    StepSeconds(0.9);
    EXPECT_TRUE(field.CheckPress());
    // Makes 1.05 s since the release, just past the second for which a press is remembered.
    StepSeconds(0.15);
    EXPECT_FALSE(field.CheckPress());
}

TEST_F(InputTest, ASubmissionSoundsUnlessItIsToBeSilent) {
    std::vector<std::string> submitted;
    InputObject& field =
        InputObject::Create(panel, 300, 35, LabelParam{}, [&](const std::string& text) { submitted.push_back(text); });
    field.SetValue("abc");
    for (const SeType se : {SeType::SELECT_2, SeType::NONE}) {
        field.seType = se;
        // The sounds of the whole run are kept, so each pass compares with the count before its
        // own submission.
        const std::size_t sounds = Sounds().size();
        field.uiInput->Submit();
        StepFrames();
        EXPECT_EQ(Sounds().size(), sounds + (se == SeType::NONE ? 0 : 1)) << (se == SeType::NONE);
    }
    // The silent submission is still handed on; only its sound is left out.
    EXPECT_THAT(submitted, testing::ElementsAre("abc", "abc"));
}

TEST_F(InputTest, TheNameWindowShowsItsFieldEachTimeItOpens) {
    InputNameWindow& window = InputNameWindow::CreateHidden(panel, Action{}, Action{});
    const Node& field = window.node().GetBelow<InputObject>()->node();
    // The second round shows that hiding the window does not leave its field switched off for the
    // next time.
    for (int time = 0; time < 2; ++time) {
        Await(window.Show());
        EXPECT_TRUE(window.viewFlg());
        EXPECT_TRUE(field.active()) << time;
        Await(window.Hide());
        EXPECT_FALSE(window.viewFlg());
    }
}

}  // namespace
}  // namespace luminar
