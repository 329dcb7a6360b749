/*
 * Opens the collection list on a known set of pictures and reads it as the player sees it:
 * captions from top to bottom, visible arrows and signs. The constructor fills the master tables
 * and the player's record, Open builds the viewer, and the tests then tap pictures by name and
 * read the rows again. Rows are gathered afresh after every change, because a page turn or redraw
 * may replace them. The `told` list keeps the page types that the viewer reports through its
 * callback.
 */
#include <fmt/format.h>

#include <functional>

#include "collection/data/CollectionDataManager.h"
#include "collection/data/MissionDataManager.h"
#include "collection/list/CollectionListCollectionContainer.h"
#include "collection/list/CollectionListViewer.h"
#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "core/user/UserData.h"
#include "tests/ui/KitTest.h"
#include "ui/widgets/CommonNGUINumberLabel.h"

namespace luminar {
namespace {

using PageType = CollectionListViewer::PageType;

// The ids run from 1001 to 1025, one for each day from the 1st to the 25th of January 2026.
constexpr int FIRST_DAILY = 1001;
constexpr int DAILIES = 25;
/// Completed, and the newest of all: it still comes last.
constexpr int COMPLETED = FIRST_DAILY + DAILIES - 1;
// The ids are out of step with the expected order: sorted by id alone, the uncleared picture (5)
// would come first and the built-in one (10) second.
constexpr int CLEARED = 30;
constexpr int UNCLEARED = 5;
constexpr int BUILT_IN = 10;

/// A row as the player tells it apart: a daily picture by its piece count, any other by its title.
std::string Caption(const Node& row) {
    // The piece count works as a name here because the fixture gives each daily picture a
    // different one, from 1 to 24, and 64 to the completed one.
    if (row.Get<CollectionListCollectionContainer>())
        return std::to_string(row.GetBelow<CommonNGUINumberLabel>()->GetValue());
    return row.GetBelow<Label>()->text;
}

bool ShowsSprite(const Node& node, std::string_view picture) {
    // A hidden node rules out everything below it, so a sprite that is switched on under a hidden
    // parent is not taken for shown.
    if (!node.activeInTree()) return false;
    if (const Sprite* sp = node.Get<Sprite>(); sp && sp->pictureName() == picture) return true;
    return std::ranges::any_of(node.children(), [&](const Node* child) { return ShowsSprite(*child, picture); });
}

/// The built-in and mission pictures, and 25 daily ones begun, each opened a day later than the one before
/// and owning as many pieces as its place in that order.
class CollectionListTest : public KitTest {
protected:
    CollectionListTest() {
        std::string pictures = fmt::format(R"([{{"collection_id":{},"collection_type":2,"name":"uncleared"}},)"
                                           R"({{"collection_id":{},"collection_type":0,"name":"built-in"}},)"
                                           R"({{"collection_id":{},"collection_type":2,"name":"cleared"}})",
                                           UNCLEARED, BUILT_IN, CLEARED);
        for (int day = 1; day <= DAILIES; ++day) {
            pictures += fmt::format(R"(,{{"collection_id":{},"collection_type":200,"open_date":"2026-01-{:02}"}})",
                                    FIRST_DAILY + day - 1, day);
        }
        // The tables are written before any record is touched, since pieces and cleared missions
        // refer to the pictures listed in them.
        CollectionDataMaster::OnWriteMasterData(MyJsonObject(pictures + "]"));
        MissionDataMaster::OnWriteMasterData(
            MyJsonObject(fmt::format(R"([{{"mission_id":1,"mission_type":12,"param":1,"collection_id":{}}},)"
                                     R"({{"mission_id":2,"mission_type":12,"param":1,"collection_id":{}}}])",
                                     UNCLEARED, CLEARED)));
        // Mission 2 gives the picture CLEARED; mission 1 stays open and keeps UNCLEARED locked.
        MissionDataManager::instance().CommitClearMission(2);

        // After the last opening day, 25 January, so that no daily picture is held back by its
        // date.
        GlobalData::instance().serverTime = DateTime::From(2026, 2, 1);
        CollectionDataManager& collection = CollectionDataManager::instanse();
        for (int id = FIRST_DAILY; id < FIRST_DAILY + DAILIES; ++id) collection.GetPiece(id, id - FIRST_DAILY + 1);
        // The picture already has 25 pieces from the loop above. A grant stops at what is missing,
        // so asking for 64 fills it whatever it had.
        collection.GetPiece(COMPLETED, 64);
        const auto completed = collection.GetCollectionData(COMPLETED);
        for (int index = 0; index < 64; ++index) completed->AddFixPiece(index);
        completed->CompletPiece();

        // Both page types are open to the player; the test of the grey button takes the missions
        // away again.
        UserData::instance().SetParam(UserData::SaveType::OPEN_MISSION_FLG, true);
        UserData::instance().SetParam(UserData::SaveType::OPEN_COLLECTION_FLG, true);
    }

    void Open(PageType type) {
        list = CollectionListViewer::Create(
            panel, 1, CollectionListViewer::DEFAULT_HEIGHT, type,
            CollectionListViewer::Actions{.onChangePage = [this](PageType shown) { told.push_back(shown); }});
        list->Show();
        // Taps are let through before the frames are stepped, so a test can tap as soon as Open
        // returns.
        list->SetHitEnable(true);
        StepFrames(2);
    }

    /// The rows that are shown, from the top.
    std::vector<const Node*> Rows() const {
        std::vector<const Node*> rows;
        const std::function<void(const Node&)> gather = [&](const Node& node) {
            if (!node.activeInTree()) return;
            // The search stops at a row and does not look for rows inside it.
            if (node.Get<CollectionListContainer>()) return rows.push_back(&node);
            for (const Node* child : node.children()) gather(*child);
        };
        gather(list->node());
        // Greater y is higher up, hence the descending order. Being stable, the sort leaves rows
        // of equal height in tree order.
        std::ranges::stable_sort(rows, std::greater{}, [](const Node* row) { return row->WorldPosition().y; });
        return rows;
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const Node* row : Rows()) captions.push_back(Caption(*row));
        return captions;
    }

    Ref<CollectionListViewer> list;
    std::vector<PageType> told;
};

TEST_F(CollectionListTest, BuiltInAndClearedPicturesComeBeforeTheLockedOnesOnOnePage) {
    Open(PageType::MISSION);
    EXPECT_THAT(Captions(), testing::ElementsAre("built-in", "cleared", "uncleared"));
    // Three rows fit on one page, so there is nowhere to turn to and no arrow is shown.
    EXPECT_EQ(CountVisible("common_arrow"), 0);
    EXPECT_THAT(told, testing::ElementsAre(PageType::MISSION));
    EXPECT_TRUE(list->deleteCollectionNewFlg);
}

TEST_F(CollectionListTest, DailyPicturesGoNewestFirstTwelveToAPageAndTheCompletedLast) {
    Open(PageType::DAILY);
    // Of the 25 pictures, the 24 uncompleted ones fill two pages of twelve, 24 to 13 and 12 to 1.
    // The completed one, though opened last, stands alone on the third.
    EXPECT_THAT(Captions(),
                testing::ElementsAre("24", "23", "22", "21", "20", "19", "18", "17", "16", "15", "14", "13"));
    ASSERT_EQ(CountVisible("common_arrow"), 2);

    // Of the two arrows, number 1 turns forward and number 0 back.
    TapPicture("common_arrow", 1);
    EXPECT_THAT(Captions(), testing::ElementsAre("12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"));
    TapPicture("common_arrow", 1);
    EXPECT_THAT(Captions(), testing::ElementsAre("64"));
    TapPicture("common_arrow", 1);
    EXPECT_EQ(Captions().front(), "24") << "the last page turns to the first";
    TapPicture("common_arrow", 0);
    EXPECT_THAT(Captions(), testing::ElementsAre("64")) << "and the first back to the last";
    EXPECT_FALSE(list->deleteCollectionNewFlg);
}

TEST_F(CollectionListTest, TheOtherTypeOpensOnItsFirstPageAndOnlyOnceItIsOpenToThePlayer) {
    Open(PageType::DAILY);
    // Leaves the first page on purpose, so that the page number cannot simply be carried over to
    // the three missions.
    TapPicture("common_arrow", 1);
    TapPicture("corner_button_text_mission");
    EXPECT_EQ(Captions().size(), 3u);
    EXPECT_EQ(CountVisible("common_arrow"), 0);
    EXPECT_TRUE(list->deleteCollectionNewFlg) << "the missions' badges have been seen";

    TapPicture("corner_button_text_collection");
    EXPECT_EQ(Captions().size(), 12u) << "back on the first page";

    UserData::instance().SetParam(UserData::SaveType::OPEN_MISSION_FLG, false);
    // The flag was changed behind the viewer's back; setting the page type again makes it draw the
    // button grey.
    list->SetPageType(PageType::DAILY);
    list->SetHitEnable(true);
    TapPicture("corner_button_text_mission");
    StepFrames();
    EXPECT_EQ(Captions().size(), 12u) << "the grey button does nothing";
    EXPECT_EQ(told.back(), PageType::DAILY);
}

TEST_F(CollectionListTest, OnlyTheBoardsPictureWearsTheSignAfterARedraw) {
    Open(PageType::MISSION);
    CollectionDataManager::instanse().SetBoardBgId(CLEARED);
    // Picking the board's picture goes to the data manager and not to the viewer, so the rows are
    // redrawn before they are read.
    list->RefreshContainer();
    std::vector<std::string> signed_;
    for (const Node* row : Rows()) {
        if (ShowsSprite(*row, "in_use_sign")) signed_.push_back(Caption(*row));
    }
    EXPECT_THAT(signed_, testing::ElementsAre("cleared"));
}

}  // namespace
}  // namespace luminar
