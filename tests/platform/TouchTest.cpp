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
        Node& node = parent.CreateChild(name);
        if (depth) node.Add<TextureWidget>().depth = *depth;
        node.Add<HitBox>(Vec3(100, 100, 0));
        TouchListener::Of(node).onClick = [this, name] { clicks.push_back(name); };
        return node;
    }

    /// A window 300 high over `rows` buttons.
    ScrollView& List(int rows) {
        Node& list = Canvas::CreatePanel(panel, "List", 1);
        list.Get<Panel>()->clip = Rect::Around({0, 0}, {300, 300});
        list.Get<Panel>()->clipSoftness = {0, 0};
        list.Add<RowGrid>().cellSize = {100, 100};
        for (int row = 0; row < rows; ++row) Button(list, std::to_string(row), 0);
        auto& view = list.Add<ScrollView>();
        StepFrames();
        return view;
    }

    Node& panel = Canvas::CreatePanel(Canvas::CreateRoot(), "Panel", 0);
    std::vector<std::string> clicks;
};

TEST_F(Touch, PanelDepthComesBeforeWidgetDepthAndABareBoxCountsAsItsLowestPart) {
    Button(panel, "high", 5).Get<Widget>()->color.a = 0;
    Button(panel, "low", 4);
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
    Tap({0, -200});
    EXPECT_THAT(clicks, ElementsAre("0"));

    Press({0, -100});
    MoveTo({0, 100});
    StepSeconds(1);
    Release();
    Tap({0, -100});
    EXPECT_THAT(clicks, ElementsAre("0", "2", "4"));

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
    EXPECT_EQ(CastRay({{0, 5, -5}, glm::normalize(Vec3(0, -1, 1))}, 100)->node->name, "board");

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
    Input::Post({.kind = InputEvent::Kind::TEXT, .text = "1あ-23456"});
    Input::Post({.kind = InputEvent::Kind::KEY, .key = InputEvent::Key::LEFT});
    Input::Post({.kind = InputEvent::Kind::KEY, .key = InputEvent::Key::BACKSPACE});
    StepFrames();
    EXPECT_EQ(label.text, "***");
    Tap({300, 300});
    EXPECT_THAT(clicks, ElementsAre("field", "124"));
    EXPECT_EQ(TextField::Selected(), nullptr);
}

}  // namespace
}  // namespace luminar
