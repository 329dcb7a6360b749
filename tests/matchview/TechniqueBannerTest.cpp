/*
 * Drops technique banners onto a stack and checks where they settle and when a tap on one opens
 * the info dialog. The stepped time decides whether a banner is arriving, at rest or leaving when
 * it is touched.
 */
#include "matchview/technique/GameTechniqueInfoDialog.h"
#include "matchview/technique/TechniqueBanners.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

using PosType = GameTechniqueViewObject::PosType;

class TechniqueBannerTest : public KitTest {
protected:
    /// Where the banners of a stack have come to rest, the newest first.
    std::vector<Vec3> Settled(TechniqueBanners& owner, PosType type, int count) {
        Node& stack = panel->CreateChild("Stack");
        for (int i = 0; i < count; ++i) owner.Show(stack, type, {TechniqueType::KABE});
        StepSeconds(1);
        std::vector<Vec3> places;
        // Children come oldest first, so inserting at the front puts the newest first.
        for (const Node* banner : stack.children()) places.insert(places.begin(), banner->position());
        return places;
    }

    TechniqueBanners banners;
};

TEST_F(TechniqueBannerTest, StacksGrowFromTheirHomeTowardsTheScreensEdge) {
    struct Case {
        PosType type;
        int count;
        std::vector<Vec3> places;
    };
    // BOTTOM keeps three of its four banners and steps down by 41: 186, 145, 104. TOP_NORMAL keeps
    // two of three, 32.8 apart, and both top stacks grow upwards.
    const Case cases[] = {
        {PosType::BOTTOM, 4, {{260, 186, 0}, {260, 145, 0}, {260, 104, 0}}},
        {PosType::TOP_NORMAL, 3, {{-260, -145, 0}, {-260, -112.2f, 0}}},
        {PosType::TOP_LOCAL_FRIEND, 3, {{-260, -115, 0}, {-260, -74, 0}, {-260, -33, 0}}},
    };
    for (const auto& [type, count, places] : cases) {
        // A new owner per case keeps the banners of an earlier stack out of this one's count.
        TechniqueBanners owner;
        const std::vector<Vec3> settled = Settled(owner, type, count);
        ASSERT_EQ(settled.size(), places.size()) << static_cast<int>(type);
        for (std::size_t row = 0; row < places.size(); ++row) {
            EXPECT_NEAR(glm::distance(settled[row], places[row]), 0, 0.5f) << static_cast<int>(type) << " " << row;
        }
    }
}

TEST_F(TechniqueBannerTest, ABannerExplainsItselfOnlyOnceItHasArrived) {
    auto& dialog = GameTechniqueInfoDialog::CreateHidden(panel);
    banners.SetData(0, 0, dialog);
    Node& stack = panel->CreateChild("Stack");
    banners.Show(stack, PosType::BOTTOM, {TechniqueType::KABE});
    StepSeconds(0.1);
    // At 0.1 seconds the banner is still coming in and ignores the tap; half a second later it
    // rests and answers.
    TapPicture("technique_board");
    StepSeconds(0.5);
    EXPECT_FALSE(dialog.active());
    TapPicture("technique_board");
    StepSeconds(0.5);
    EXPECT_TRUE(dialog.active());
}

TEST_F(TechniqueBannerTest, ABannerDroppedOnItsWayInCanStillBeAskedOnItsWayOut) {
    auto& dialog = GameTechniqueInfoDialog::CreateHidden(panel);
    banners.SetData(0, 0, dialog);
    banners.Show(panel->CreateChild("Stack"), PosType::BOTTOM, {TechniqueType::KABE});
    StepSeconds(0.1);
    // Hide comes before the arrival is over. The tap 0.05 seconds later must count, although a
    // banner still coming in would ignore it.
    banners.Hide();
    StepSeconds(0.05);
    TapPicture("technique_board");
    StepSeconds(0.5);
    EXPECT_TRUE(dialog.active());
}

}  // namespace
}  // namespace luminar
