/*
 * Checks how touches find their box, how a scrolled list moves and how a text field edits, by
 * driving simulated pointer and keyboard events through a real tree of nodes. The fixture builds
 * one panel, and its buttons append their names to a shared list of clicks, so most tests act
 * first and then compare that list, whose order shows who was hit and when. The list test builds
 * on its own earlier drags, so its steps cannot be reordered. Typed input is posted first and
 * checked only after frames have been stepped.
 */
#include "platform/input/HitBox.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Overlay.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/RowGrid.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/TouchListener.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touch : public RuntimeTest {
protected:
    /// A box of 100 by 100 that notes its clicks, with a widget unless `depth` is none.
    Node& Button(Node& parent, std::string name, std::optional<int> depth) {
        // The name is captured by value below because the callback outlives this call.
        Node& node = parent.CreateChild(name);
        // This asks whether a depth was given, not whether it is nonzero: a depth of 0 still gets
        // a widget.
        if (depth) node.Add<TextureWidget>().depth = *depth;
        node.Add<HitBox>(Vec3(100, 100, 0));
        TouchListener::Of(node).onClick = [this, name] { clicks.push_back(name); };
        return node;
    }

    /// A window 300 high over `rows` buttons.
    ScrollView& List(int rows) {
        Node& list = Canvas::CreatePanel(panel, "List", 1);
        // Centred on the origin, the window reaches from y = -150 to 150, so three rows show,
        // centred at 100, 0 and -100.
        list.Get<Panel>()->clip = Rect::Around({0, 0}, {300, 300});
        list.Get<Panel>()->clipSoftness = {0, 0};
        list.Add<RowGrid>().cellSize = {100, 100};
        for (int row = 0; row < rows; ++row) Button(list, std::to_string(row), 0);
        auto& view = list.Add<ScrollView>();
        StepFrames();
        return view;
    }

    // The base class is constructed before this initialiser runs, so the panel is made within a
    // runtime that is already set up.
    Node& panel = Canvas::CreatePanel(Canvas::CreateRoot(), "Panel", 0);
    std::vector<std::string> clicks;
};

TEST_F(Touch, PanelDepthComesBeforeWidgetDepthAndABareBoxCountsAsItsLowestPart) {
    // A fully transparent widget still takes the touch.
    Button(panel, "high", 5).Get<Widget>()->color.a = 0;
    Button(panel, "low", 4);
    // The box has no widget of its own, so it ranks by the lower of its two children, 3, and loses
    // to 5 although its text lies at 9.
    Node& dialog = Button(panel, "dialog", std::nullopt);
    dialog.CreateChildWith<TextureWidget>("window").depth = 3;
    dialog.CreateChildWith<TextureWidget>("text").depth = 9;
    Tap({0, 0});
    Button(Canvas::CreatePanel(panel, "Above", 1), "above", -100);
    Tap({0, 0});
    EXPECT_THAT(clicks, ElementsAre("high", "above"));
}

TEST_F(Touch, TheReleaseGoesToThePressedBoxButOnlyClicksOverIt) {
    std::vector<bool> presses;
    TouchListener::Of(Button(panel, "button", 0)).onPress = [&](bool pressed) { presses.push_back(pressed); };
    Press({0, 0});
    MoveTo({200, 0});
    Release();
    EXPECT_THAT(presses, ElementsAre(true, false));
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Touch, AListHidesClippedRowsFollowsADragAndSpringsBack) {
    ScrollView& list = List(10);
    Tap({0, 100});
    // Row 3 is centred at -200, below the window, so this tap must add nothing.
    Tap({0, -200});
    EXPECT_THAT(clicks, ElementsAre("0"));

    // The drag of 200 carries row 2 from -100 to 100 under the pointer, so the release still
    // clicks it, and row 4 comes to -100 for the next tap.
    Press({0, -100});
    MoveTo({0, 100});
    StepSeconds(1);
    Release();
    Tap({0, -100});
    EXPECT_THAT(clicks, ElementsAre("0", "2", "4"));

    // Ten rows are 1000 high in a window of 300, which leaves 700 to scroll. The 200 already
    // scrolled and these 640 would pass that end, and after the spring back row 9 is centred at
    // -100, under the tap.
    Press({0, -140});
    MoveTo({0, 500});
    Release();
    StepSeconds(3);
    Tap({0, -140});
    EXPECT_EQ(clicks.back(), "9");
    EXPECT_EQ(list.Progress(), 1);
}

TEST_F(Touch, ContentsThatFitStayPut) {
    ScrollView& list = List(2);
    const float offset = list.offset();
    Press({0, 0});
    MoveTo({0, 100});
    // The pointer is still down here, so the contents must not move even during the drag, rather
    // than return after it.
    EXPECT_EQ(list.offset(), offset);
}

TEST_F(Touch, AnEndMarginLetsTheContentsRiseThatFarAboveTheWindowsEdge) {
    ScrollView& list = List(10);
    list.ScrollBy(10000);
    const float end = list.offset();
    list.endMargin = 50;
    list.ScrollBy(10000);
    EXPECT_EQ(list.offset(), end + 50);
}

TEST_F(Touch, ACaptureLeavesOnlyTheOverlayAndWidgetsNeverBlockRays) {
    Button(panel, "game", 0);
    Node::CreateRoot("board").Add<HitBox>(Vec3(16, 0, 16));
    // The ray falls 5 and advances 5, meeting the flat board at the origin, where the button's box
    // lies as well.
    EXPECT_EQ(CastRay({{0, 5, -5}, glm::normalize(Vec3(0, -1, 1))}, 100)->node->name, "board");

    // The capture lasts until the end of the test, so the press below also must not click the
    // game's button.
    const Input::Capture capture;
    Press({0, 0});
    EXPECT_FALSE(Input::PointerWentDown());
    Release();
    Button(Overlay::Root(), "advert", 0);
    Tap({0, 0});
    EXPECT_THAT(clicks, ElementsAre("advert"));
}

TEST_F(Touch, AFieldValidatesLimitsAndSubmits) {
    Node& node = Button(panel, "field", std::nullopt);
    auto& label = node.CreateChildWith<Label>("Text");
    label.text = "code";
    auto& field = node.Add<TextField>();
    field.SetLabel(label);
    field.characterLimit = 4;
    field.validation = TextField::Validation::INTEGER;
    field.password = true;
    field.onSubmit = [&] { clicks.push_back(field.value()); };
    EXPECT_EQ(label.text, "code");

    Tap({0, 0});
    // The validation drops the kana and the inner minus, and the limit of 4 leaves 1234. Left puts
    // the caret before the 4, and Backspace erases the 3, leaving 124.
    Input::Post({.kind = InputEvent::Kind::TEXT, .text = "1あ-23456"});
    Input::Post({.kind = InputEvent::Kind::KEY, .key = InputEvent::Key::LEFT});
    Input::Post({.kind = InputEvent::Kind::KEY, .key = InputEvent::Key::BACKSPACE});
    StepFrames();
    EXPECT_EQ(label.text, "***");
    // A tap away from the field deselects it, which submits the value; the first click noted is
    // the tap that selected it.
    Tap({300, 300});
    EXPECT_THAT(clicks, ElementsAre("field", "124"));
    EXPECT_EQ(TextField::Selected(), nullptr);
}

TEST_F(Touch, AFieldTypesErasesAndStepsOverWholeClusters) {
    const auto type = [](std::string text) { return InputEvent{.kind = InputEvent::Kind::TEXT, .text = text}; };
    const auto key = [](InputEvent::Key key) { return InputEvent{.kind = InputEvent::Kind::KEY, .key = key}; };
    const std::string family = "👨\u200D👩\u200D👧";  // 8 UTF-16 units
    const InputEvent left = key(InputEvent::Key::LEFT), right = key(InputEvent::Key::RIGHT);
    const InputEvent home = key(InputEvent::Key::HOME);
    const InputEvent backspace = key(InputEvent::Key::BACKSPACE), del = key(InputEvent::Key::DELETE);
    struct Case {
        const char* what;
        // Counted in UTF-16 units: five letters and the family make 13, one past 12, while four
        // letters and the family just fit.
        int limit;
        std::string value;
        std::vector<InputEvent> typed;
        std::string expected;
    };
    const Case cases[] = {
        {"a family past the limit is left out whole", 12, "abcde", {type(family)}, "abcde"},
        {"and so is the rest of what was typed", 12, "", {type("abcde" + family + "f")}, "abcde"},
        {"a family that fits goes in whole", 12, "abcd", {type(family)}, "abcd" + family},
        {"a flag past the limit is left out whole", 12, "abcdefghij", {type("🇯🇵")}, "abcdefghij"},
        {"a value is cut between clusters", 12, "abcde" + family, {}, "abcde"},
        {"Backspace erases a letter with its mark", 12, "cafe\u0301", {backspace}, "caf"},
        {"Backspace erases a thumb with its skin tone", 12, "ok👍🏽", {backspace}, "ok"},
        {"Backspace erases a flag", 12, "ab🇯🇵", {backspace}, "ab"},
        {"Delete erases a family", 12, "a" + family + "b", {left, left, del}, "ab"},
        {"Left steps over a family", 12, "a" + family + "b", {left, left, type("x")}, "ax" + family + "b"},
        {"Right steps over a family", 12, "a" + family + "b", {home, right, right, type("x")}, "a" + family + "xb"},
        {"the caret never stays inside a flag that typing made", 12, "🇯🇵", {home, type("🇺"), type("x")},
         "🇺🇯x🇵"},
        {"a mark typed after its letter is erased with it", 12, "ne", {type("\u0303"), backspace}, "n"},
        {"Japanese goes a character at a time", 4, "あい", {left, type("うえお"), backspace}, "あうい"},
    };

    auto& label = panel.CreateChildWith<Label>("Text");
    auto& field = label.node().Add<TextField>();
    field.SetLabel(label);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        field.SetSelected(false);
        // The limit must be set before the value, since setting the value cuts it to the limit.
        field.characterLimit = test.limit;
        field.SetValue(test.value);
        // Each case starts typing with the caret at the end of its value.
        field.SetSelected(true);
        for (const InputEvent& event : test.typed) Input::Post(event);
        StepFrames();
        EXPECT_EQ(field.value(), test.expected);
    }
}

}  // namespace
}  // namespace luminar
