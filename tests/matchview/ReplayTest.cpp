/*
 * Plays games on a Board, hands them to the replay viewer and checks discs, move counter, disc
 * counts and technique banners while its arrows are tapped. The fixture hangs four panels on one
 * canvas and opens the viewer; each test then gives it a game through SetData. TextsIn and
 * BottomBanners read what the panels show.
 */
#include "core/util/UIMyAnchor.h"
#include "engine/TechniqueText.h"
#include "matchview/replay/GameRecordHistoryViewer.h"
#include "matchview/technique/GameTechniqueInfoDialog.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "tests/matchview/StageTest.h"

namespace luminar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using enum TechniqueType;

/// After these black must pass, and white can go on.
constexpr std::string_view UP_TO_A_PASS = "F5F6D3G5H5H4F7H6";

class ReplayViewer : public StageTest {
protected:
    static constexpr float TO_START = -250, BACK = -125, FORWARD = 125, TO_END = 250;

    ReplayViewer() {
        bottom.SetPosition({0, UIMyAnchor::GetBottomAnchorY(), 0});
        viewer.Show();
        StepSeconds(0.5);
    }

    void TapArrow(float x) { Tap({x, UIMyAnchor::GetBottomAnchorY() + 60}); }

    // Walks depth first, a node's own label before its children's, and skips an inactive node with
    // all below it. ElementsAre relies on that order, and a closed dialog yields no texts.
    static std::vector<std::string> TextsIn(const Node& node) {
        std::vector<std::string> texts;
        if (!node.active()) return texts;
        if (const auto* label = node.Get<Label>()) texts.push_back(label->text);
        for (const Node* child : node.children()) std::ranges::copy(TextsIn(*child), std::back_inserter(texts));
        return texts;
    }

    /// From the top down, once they have settled.
    std::vector<TechniqueType> BottomBanners() {
        StepSeconds(0.6);
        std::vector<Node*> banners = bottom.children();
        std::ranges::sort(banners, std::greater(), [](const Node* banner) { return banner->position().y; });
        std::vector<TechniqueType> types;
        for (const Node* banner : banners) types.push_back(banner->Get<GameTechniqueViewObject>()->showTechniqueType);
        return types;
    }

    // Declaration order is construction order: the canvas comes before its panels, and the viewer
    // last because it is given the others.
    Node& canvas = Canvas::CreateRoot();
    Node& top = Canvas::CreatePanel(canvas, "Top", 0);
    Node& centre = Canvas::CreatePanel(canvas, "Centre", 0);
    Node& bottom = Canvas::CreatePanel(canvas, "Bottom", 0);
    GameRecordHistoryViewer& viewer =
        GameRecordHistoryViewer::CreateHidden(Canvas::CreatePanel(canvas, "Dialog", 1), top, centre, bottom);
};

TEST_F(ReplayViewer, StepsOverAPassBothWaysFasterThanTheDiscsMove) {
    Play(UP_TO_A_PASS);
    ASSERT_FALSE(game.CanPlay());
    const Board beforePass = game;
    game.Pass();
    game.Movable(game.GetCanMovableList().front());
    ASSERT_TRUE(viewer.SetData(game.CreateRecordData(), view, 0));
    EXPECT_THAT(TextsIn(viewer.node()), Contains("開始時"));

    // Twelve taps exceed the nine moves and the pass, so the last ones arrive at the end and must
    // change nothing. No StepSeconds separates them, so steps are asked for while discs still
    // move.
    for (int tap = 0; tap < 12; ++tap) TapArrow(FORWARD);
    StepSeconds(1.5);
    EXPECT_THAT(TextsIn(viewer.node()), Contains("9手"));
    ExpectAtRest(game);

    for (const float arrow : {BACK, BACK, FORWARD}) TapArrow(arrow);
    StepSeconds(1.5);
    EXPECT_THAT(TextsIn(viewer.node()), Contains("8手"));
    ExpectAtRest(beforePass);
}

TEST_F(ReplayViewer, AGameGivenUpAfterAPassEndsAtItsLastMoveAndCountsTheDiscs) {
    Play(UP_TO_A_PASS);
    game.Pass();
    // Counted before ForceSetWhiteNum(0), so the expected numbers are those of the discs; the
    // viewer must not show 0 for white.
    const std::string black = std::to_string(game.GetDiskNum(GridState::BLACK));
    const std::string white = std::to_string(game.GetDiskNum(GridState::WHITE));
    game.ForceSetWhiteNum(0);
    viewer.SetData(game, view, 1);
    EXPECT_THAT(TextsIn(centre), ElementsAre(white, black));

    TapArrow(TO_START);
    EXPECT_THAT(TextsIn(centre), ElementsAre("2", "2"));
    TapArrow(TO_END);
    TapArrow(FORWARD);
    EXPECT_THAT(TextsIn(viewer.node()), Contains("8手"));
    ExpectAtRest(game);
}

TEST_F(ReplayViewer, ADamagedRecordShowsTheStartAndGoesNowhere) {
    // F5 is a legal first move, but A1 touches no disc and Z9 is off the board. The record is
    // refused as a whole, not played as far as it goes.
    EXPECT_FALSE(viewer.SetData("F5A1Z9", view, 0));
    for (const float arrow : {FORWARD, TO_END, BACK}) TapArrow(arrow);
    EXPECT_THAT(TextsIn(viewer.node()), Contains("開始時"));
    ExpectAtRest(game);
}

TEST_F(ReplayViewer, ThreeBannersStayAndTheOldestReturnsOnTheWayBack) {
    // The techniques fall on moves 1, 3, 5 and 7, all black's, so they share the bottom stack. It
    // shows three of the four: KABE is out once BLOCK has come, and returns when BLOCK is taken
    // back.
    for (const TechniqueType type : {KABE, NONE, WING, NONE, YAMA, NONE, BLOCK}) {
        game.SetTechnique(type, BookType::NONE);
        game.Movable(game.GetCanMovableList().front());
    }
    viewer.SetData(game, view, 0);
    TapArrow(TO_START);
    for (int tap = 0; tap < game.turns; ++tap) TapArrow(FORWARD);
    EXPECT_THAT(BottomBanners(), ElementsAre(BLOCK, YAMA, WING));
    TapArrow(BACK);
    EXPECT_THAT(BottomBanners(), ElementsAre(YAMA, WING, KABE));

    const Node& dialog = viewer.node().GetBelow<GameTechniqueInfoDialog>()->node();
    // The newest banner, now YAMA, rests at (260, 186). The second reading shows that closing the
    // dialog leaves the banner ready for another tap.
    for (int reading = 0; reading < 2; ++reading) {
        Tap(bottom.WorldPosition() + Vec3(260, 186, 0));
        StepSeconds(0.5);
        EXPECT_THAT(TextsIn(dialog), Contains(TechniqueText(YAMA, BookType::NONE).info));
        Tap(dialog.WorldPosition());
        StepSeconds(0.5);
        EXPECT_FALSE(dialog.active());
    }
}

}  // namespace
}  // namespace luminar
