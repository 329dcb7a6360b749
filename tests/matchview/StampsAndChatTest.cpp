/*
 * Puts the stamp picker, the pop-ups over an icon and the chat log on a panel and checks them by
 * taps, by visible pictures and texts, and by measured widths. Time is stepped by hand, so a check
 * falls in a known phase of an appearance.
 */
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
    // Half a second into Show(1) the picker is still arriving, so the dog is not taken; a second
    // later the cat is. The cow is tapped as soon as Hide has begun.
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
    // 350 is the whole balloon: ten characters printed about 320 wide, plus the 30 of room that
    // the balloon test below expects. A bubble cut at the screen's edge would show less.
    EXPECT_NEAR(bubble.node().GetBelow<Sprite>()->VisibleRect().Size().x, 350, 0.5);
    StepSeconds(3);
    EXPECT_TRUE(icon.children().empty());
}

/// The width of the visible balloon behind `message`, less that of its line.
float RoomAround(const Node& root, std::string_view message) {
    // The last match wins in both loops, so root should hold a single balloon. Finding none throws
    // instead of giving a false width.
    const Label* line = nullptr;
    const Sprite* balloon = nullptr;
    for (const Label* label : Visible<Label>(root)) line = label->text == message ? label : line;
    for (const Sprite* sprite : Visible<Sprite>(root)) balloon = sprite->pictureName() == "chat_01" ? sprite : balloon;
    if (!line || !balloon) throw std::runtime_error("no balloon round " + std::string(message));
    return balloon->VisibleRect().Size().x - line->PrintedSize().x;
}

TEST_F(StampsAndChatTest, BalloonsFitTheLineWhateverItsScript) {
    // Emoji sequences, flags, marks and the faces of other scripts are not as wide as their characters in the
    // game's monospaced font.
    for (const char* message : {"よろしくお願いします", "gg", "👩‍🚀🇯🇵", "สวัสดีครับ", "שלום 👋🏽", "Ελένη"}) {
        // A fresh icon and log for each message keep earlier balloons out of the measurement.
        Node& icon = panel->CreateChild("Icon");
        GameChatMessageObject::Create(icon, message, Vec3(0), true).StartAnime();
        auto& log = GameChatScrollViewer::Create(panel, 1, 160);
        log.AddChatMessage({"2", message});
        StepSeconds(1);
        EXPECT_NEAR(RoomAround(icon, message), 30, 1) << message;
        EXPECT_NEAR(RoomAround(log.node(), message), 20, 1) << message;
        icon.Destroy();
        log.node().Destroy();
        StepFrames(1);
    }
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
