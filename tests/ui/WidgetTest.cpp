/*
 * Checks single widgets on the fixture's panel: number labels, sprites, text labels, the screen
 * cover, the lives dialog and the waiting ring. The tests bring a widget into a state that a later
 * call has to undo or respect, then read back its text, size, colour or position. Some of them fix
 * which setters reset something else, which decides the order in which callers may use them.
 */
#include <cmath>

#include "KitTest.h"
#include "core/Constants.h"
#include "ui/dialogs/MessageWithLifeDialog.h"
#include "ui/screen/AllFadeObject.h"
#include "ui/widgets/CommonNGUINumberLabel.h"
#include "ui/widgets/LoadAnimeObject.h"

namespace luminar {

namespace {

using Unit = CommonNGUINumberLabel::UnitType;

class WidgetTest : public KitTest {};

TEST_F(WidgetTest, ANumberShowsItsSignAndReadsBackWithoutIt) {
    struct Case {
        int value;
        Unit unit;
        std::string text;
    };
    // The unit's sign comes on top of the number's own, so -5 with MINUS shows two, while GetValue
    // still gives -5.
    const Case cases[] = {{0, Unit::NONE, "0"},     {-5, Unit::NONE, "-5"},  {-5, Unit::MINUS, "--5"},
                          {7, Unit::PERCENT, "7%"}, {12, Unit::PLUS, "+12"}, {3, Unit::SLASH, "/3"}};
    for (const Case& c : cases) {
        CommonNGUINumberLabel& number = CommonNGUINumberLabel::Create(panel, {.value = c.value, .unit = c.unit});
        EXPECT_EQ(number.numberLabel.text, c.text);
        EXPECT_EQ(number.GetNumLength(), static_cast<int>(c.text.size())) << c.text;
        EXPECT_EQ(number.GetValue(), c.value) << c.text;
        EXPECT_EQ(number.numberLabel.width() % number.GetNumLength(), 0) << "one cell per character: " << c.text;
    }

    CommonNGUINumberLabel& percent = CommonNGUINumberLabel::Create(panel, {.value = 7, .unit = Unit::PERCENT});
    const int width = percent.numberLabel.width();
    percent.SetUnitType(Unit::PLUS);
    EXPECT_EQ(percent.numberLabel.text, "+7");
    EXPECT_EQ(percent.GetValue(), 7);
    EXPECT_EQ(percent.numberLabel.width(), width);
}

TEST_F(WidgetTest, ASpriteHiddenByAnEmptyNameComesBackAtItsOwnSizeAndKeepsItsScale) {
    CommonNGUISprite& sp = CommonNGUISprite::Create(panel, {.name = "window_deco_line", .scale = Vec3(2)});
    const Vec2 own = sp.size();
    sp.SetImageSize(10, 10);
    sp.SetImage("");
    EXPECT_FALSE(sp.isSetAtlas());
    EXPECT_EQ(CountVisible("window_deco_line"), 0);

    sp.SetImage("window_deco_line");
    EXPECT_TRUE(sp.isSetAtlas());
    // The 10 by 10 given before hiding is forgotten: an image set after the empty name takes its
    // own size again, while the scale stays.
    EXPECT_EQ(sp.size(), own);
    EXPECT_EQ(sp.node().scale(), Vec3(2));

    sp.SetPosition({30, 40, 0});
    // Changing the pivot puts the sprite back at the origin, so a position has to be set after the
    // pivot, not before.
    sp.SetPivot(Pivot::TOP_LEFT);
    EXPECT_EQ(sp.position(), Vec3(0));
}

TEST_F(WidgetTest, SetColorStopsAFadeWhereSetAlphaOnlyLosesToIt) {
    CommonNGUISprite& sp = CommonNGUISprite::Create(panel, {.name = "window_deco_line", .alpha = 0});
    sp.Fade(1, 1);
    StepSeconds(0.5);
    // The running fade writes its own value again in the next frame, about 0.5 here, so this 0
    // does not last.
    sp.SetAlpha(0);
    StepFrames();
    EXPECT_GT(sp.GetAlpha(), 0.4f);

    sp.SetColor(Color::RED.WithAlpha(0.2f));
    StepSeconds(1);
    EXPECT_FLOAT_EQ(sp.GetAlpha(), 0.2f);

    CommonNGUILabel& label = CommonNGUILabel::Create(panel, {.text = "文"});
    label.Fade(0, 1);
    StepSeconds(0.5);
    // On a label SetAlpha does end the fade; otherwise the text would have gone to 0 by the check.
    label.SetAlpha(1);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(label.GetAlpha(), 1);

    label.SetActive(false);
    // An inactive label starts no fade and returns null, so a result must be tested before it is
    // used.
    EXPECT_EQ(label.Fade(0, 1), nullptr);
}

TEST_F(WidgetTest, ALabelGoesBackToItsDefaultsButForItsLineCount) {
    CommonNGUILabel& label = CommonNGUILabel::CreateObject(panel);
    EXPECT_EQ(label.textLabel.width(), 200);
    EXPECT_EQ(label.textLabel.height(), 35);
    EXPECT_EQ(label.textLabel.effect, LabelEffect::OUTLINE);

    label.SetParam({.text = "ab",
                    .pos = {5, 6, 0},
                    .size = 20,
                    .width = 90,
                    .color = Color::RED,
                    .effect = LabelEffect::NONE,
                    .maxLineCount = 2});
    EXPECT_EQ(label.GetStringWidth(), 40);
    label.Init();
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(label.position(), Vec3(0));
    EXPECT_EQ(label.textLabel.fontSize, CommonNGUILabel::DEFAULT_SIZE);
    EXPECT_EQ(label.textLabel.width(), 200);
    EXPECT_EQ(label.textLabel.color, Color::WHITE);
    EXPECT_EQ(label.textLabel.effect, LabelEffect::OUTLINE);
    // Init leaves the line count as SetParam set it, so a reused label has to be given its count
    // anew.
    EXPECT_EQ(label.textLabel.maxLines, 2);
}

TEST_F(WidgetTest, LeavingDarkensEvenACoverThatWasLeftClear) {
    CommonNGUISprite& cover = AllFadeObject::instance().spFade;
    cover.SetColor(Constants::COLOR_CLEAR);
    Await(AllFadeObject::instance().FadeToCovered());
    EXPECT_EQ(cover.GetColor(), Constants::COLOR_TRANSITION_FADE.WithAlpha(1));
}

TEST_F(WidgetTest, TheLivesDialogPlacesItsPartsFromItsHalfHeight) {
    MessageWithLifeDialog& dialog = MessageWithLifeDialog::CreateHidden(panel);
    EXPECT_EQ(dialog.messageLabel().position().y, 100);
    EXPECT_EQ(dialog.viewerLife->position().y, -60);
    // Half of 401 is cut to 200: the message sits at 200 - 100 = 100 and the lives at 140 - 200 =
    // -60. With 600 the half is 300, giving 200 and -160.
    dialog.SetSize(600, 401);
    EXPECT_EQ(dialog.messageLabel().position().y, 100);
    EXPECT_EQ(dialog.viewerLife->position().y, -60);
    dialog.SetSize(600, 600);
    EXPECT_EQ(dialog.messageLabel().position().y, 200);
    EXPECT_EQ(dialog.viewerLife->position().y, -160);
}

TEST_F(WidgetTest, TheWaitingRingTurnsFromUprightAtEachShowAndGoesAtOnce) {
    LoadAnimeObject& ring = LoadAnimeObject::CreateHidden(panel);
    ring.Show();
    const Sprite* sprite = Visible<Sprite>(panel).at(0);
    // Clockwise from upright.
    const auto angle = [sprite] { return std::fmod(sprite->node().eulerAngles().z + 360, 360.f); };
    // A quarter of a second turns the ring by a quarter clockwise, which reads as 360 - 90 = 270.
    StepSeconds(0.25);
    EXPECT_NEAR(angle(), 270, 10);
    ring.Show();
    EXPECT_EQ(angle(), 0);
    StepSeconds(0.25);
    ring.Hide();
    EXPECT_EQ(CountVisible("loading"), 0);
    // The ring is made visible without Show, so a turn left running would change the angle.
    ring.SetActive(true);
    const float stopped = angle();
    StepSeconds(0.25);
    EXPECT_EQ(angle(), stopped) << "nothing turns it after its hide";
}

}  // namespace

}  // namespace luminar
