#include "matchview/chat/GameChatMessageObject.h"
#include "matchview/chat/GameChatScrollViewer.h"
#include "matchview/stamps/GameStampSelectDialog.h"
#include "matchview/stamps/GameStampViewObject.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

using StampsAndChatTest = KitTest;

TEST_F(StampsAndChatTest, ThePickerTakesTapsOnlyWhileItStands) {
    std::vector<StampType> picked;
    auto& picker = GameStampSelectDialog::CreateHidden(panel, nullptr, [&](StampType type) { picked.push_back(type); });
    picker.Run(picker.Show(1));
    StepSeconds(0.5);
    TapPicture("vo_dog_01");
    StepSeconds(1);
    TapPicture("vo_cat_01");
    picker.Run(picker.Hide(1));
    TapPicture("vo_cow_01");
    EXPECT_THAT(picked, testing::ElementsAre(StampType::CAT));
}

TEST_F(StampsAndChatTest, PopUpsAreSeenWholeAndThenGo) {
    Node& icon = panel->CreateChild("Icon");
    icon.SetPosition({244, 0, 0});
    GameStampViewObject::Create(icon, Vec3(0), StampType::CAT, GameStampViewObject::ViewType::PLAYER_MY).StartAnime();
    auto& bubble = GameChatMessageObject::Create(icon, "よろしくお願いします", Vec3(0), true);
    bubble.StartAnime();
    StepSeconds(1);
    EXPECT_EQ(CountVisible("vo_cat_01"), 1);
    EXPECT_NEAR(bubble.node().GetBelow<Sprite>()->VisibleRect().Size().x, 350, 0.5);
    StepSeconds(3);
    EXPECT_TRUE(icon.children().empty());
}

TEST_F(StampsAndChatTest, TheLogKeepsTheLatestThirtyLinesWithTheNewestOnTop) {
    auto& log = GameChatScrollViewer::Create(panel, 1, 160);
    for (int line = 1; line <= 32; ++line) log.AddChatMessage({"2", "line " + std::to_string(line)});
    StepFrames(2);
    EXPECT_EQ(log.ViewNum(), 30);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"line 32", "line 31"}));
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("line 29")));
}

}  // namespace
}  // namespace luminar
