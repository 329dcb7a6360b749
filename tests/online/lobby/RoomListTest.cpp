/*
 * Feeds made-up rooms to the lobby's room list and checks which rows appear, in what order and
 * with what texts. The fixture is user "1" with one friend and one blocked user, and is itself the
 * listener that records join requests. List() hands rooms to the current viewer and Owners() reads
 * back the active rows, while RoomSummary::Of is also tested alone for the texts. Filtering draws
 * on shared singletons for friends, hidden rooms and the view limit.
 */
#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "core/user/UserData.h"
#include "friends/data/FriendDataManager.h"
#include "online/data/GameBattleSaveData.h"
#include "online/lobby/rooms/LobbyRoomContainer.h"
#include "online/lobby/rooms/LobbyRoomCreateContainer.h"
#include "online/lobby/rooms/LobbyRoomViewer.h"
#include "platform/input/HitBox.h"
#include "realtime_wire/Properties.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr char FRIEND[] = "20";
constexpr char BLOCKED[] = "21";

class RoomListTest : public KitTest, public LobbyEventListner {
protected:
    // The user and the friend list must be in place before the viewer and its rows are built on
    // them.
    RoomListTest() {
        UserData::instance().userInfoData.userId = "1";
        FriendDataManager::instance().ReadResponce(
            MyJsonObject(R"([{"id":20,"status":10,"block":0},{"id":21,"status":0,"block":1}])"));
        viewer = Viewer(GameMode::ONLINE_FREE);
    }

    LobbyRoomViewer& Viewer(GameMode mode) {
        return LobbyRoomViewer::Create(panel, mode, 1, 530, *this, Counting(creates));
    }

    // Builds a room that passes the free lobby's filter by default: one of two places taken, a
    // visible name and a 30 second limit. Entries in changes replace or extend the defaults by
    // key, so a test states only what matters to it.
    static RoomInfo Room(std::string owner, PropertyTable changes = {}, int players = 1, int maxPlayers = 2) {
        PropertyTable properties{{"0", owner}, {"1", "Name"s}, {"2", 10}, {"3", "My Phone"s}, {"7", "0:2"s}};
        MergeProperties(properties, changes);
        return {"room of " + owner, std::uint8_t(maxPlayers), std::uint8_t(players), properties};
    }

    void List(const std::vector<RoomInfo>& rooms) {
        OrderedMap<std::string, RoomInfo> byName;
        for (const RoomInfo& room : rooms) byName.Set(room.name, room);
        viewer->SetRoomList(byName);
    }

    // Skips inactive rows, since the viewer may keep row objects that show nothing at the moment.
    std::vector<std::string> Owners() const {
        std::vector<std::string> owners;
        for (const auto& row : viewer->Rows<LobbyRoomContainer>()) {
            if (row->active()) owners.push_back(row->summary().ownerId);
        }
        return owners;
    }

    void OnJoinRoom(const RoomInfo& room) override { joined.push_back(room.name); }

    std::vector<std::string> joined;

    Ref<LobbyRoomViewer> viewer;
    int creates = 0;
};

TEST_F(RoomListTest, ARowSurvivesWhateverAnotherPlayerWrote) {
    // Property "4" is the win count, expected as text, and "7" the rule. Counts above 999 are
    // shown as 999, while negative, unreadable or wrongly typed ones count as no wins. An unusable
    // rule falls back to 30 seconds.
    const struct {
        PropertyTable properties;
        std::string details, medal;
    } cases[]{
        {{{"4", "1"s}, {"7", "0:0"s}}, "制限時間：10秒\n1勝中", "medal_pink"},
        {{{"4", "1200"s}, {"7", "0:3"s}}, "制限時間：なし\n999連勝中", "medal_gold"},
        {{{"4", "-5"s}, {"7", "0:99"s}}, "制限時間：30秒\n連勝数なし", ""},
        {{{"4", "many"s}, {"7", ":,x"s}}, "制限時間：30秒\n連勝数なし", ""},
        {{{"4", 7}, {"7", true}}, "制限時間：30秒\n連勝数なし", ""},
    };
    for (const auto& [properties, details, medal] : cases) {
        const RoomSummary summary = RoomSummary::Of(Room("5", properties));
        EXPECT_EQ(summary.details, details);
        EXPECT_EQ(summary.medalSprite, medal);
    }
    EXPECT_EQ(RoomSummary::Of({}).details, "制限時間：なし\n連勝数なし");
    EXPECT_EQ(RoomSummary::Of(Room("5", {}, 1, 2)).players, "受付中");
    // A room with seven places reads as at least two people, even when it reports one.
    EXPECT_EQ(RoomSummary::Of(Room("5", {}, 1, 7)).players, "入室者数：2人");
    EXPECT_EQ(RoomSummary::Of(Room("5", {}, 3, 7)).players, "入室者数：3人");
}

TEST_F(RoomListTest, ANameIsShownOnlyAsFarAsTheModeratorsAllow) {
    // State 10 shows the name to everybody, 1 and 12 show it to friends only, and 11 to nobody.
    // Those left out see the text of property "3" without its space.
    const struct {
        int nameState;
        std::string toStranger, toFriend;
    } cases[]{{10, "Name", "Name"}, {1, "MyPhone", "Name"}, {12, "MyPhone", "Name"}, {11, "MyPhone", "MyPhone"}};
    for (const auto& [nameState, toStranger, toFriend] : cases) {
        EXPECT_EQ(RoomSummary::Of(Room("5", {{"2", nameState}})).ownerName, toStranger);
        EXPECT_EQ(RoomSummary::Of(Room(FRIEND, {{"2", nameState}})).ownerName, toFriend);
    }
    // Another app may write a longer name: it is cut between clusters, and no flag is halved.
    EXPECT_EQ(RoomSummary::Of(Room("5", {{"1", "ABCDEFGHIJKLMN🇯🇵"s}})).ownerName, "ABCDEFGHIJKLMN");
    // The space is dropped and fifteen letters are kept. The e and its combining accent form one
    // cluster, so neither is left behind alone.
    EXPECT_EQ(RoomSummary::Of(Room("5", {{"2", 1}, {"3", "Phone ABCDEFGHIJe\u0301"s}})).ownerName, "PhoneABCDEFGHIJ");
}

TEST_F(RoomListTest, RoomsAreFilteredOrderedAndCapped) {
    GameBattleSaveData::instance().AddLobbyInvisibleRoomName("room of 6", false);
    const std::vector rooms{Room("1"),     Room("2", {{"7", "0:0"s}, {"4", "999"s}}),
                            Room("3"),     Room("4", {{"4", "2"s}}),
                            Room("6"),     Room("5", {}, 1, 1),
                            Room(BLOCKED), Room(FRIEND)};
    List(rooms);
    // Left out are the player's own room 1, the hidden 6, the full 5 and the blocked owner's. Room
    // 4 leads with two wins, 20 precedes 3 although it was listed later, and 2, the one with a
    // different rule, comes last despite its 999 wins.
    EXPECT_THAT(Owners(), ElementsAre("4", FRIEND, "3", "2"));

    GlobalData::instance().serverConstantsData.lobbyViewNum = 1;
    viewer->SetActiveTab(1);
    EXPECT_THAT(Owners(), ElementsAre(FRIEND)) << "hidden rooms do not use up the cap";
    viewer->SetActiveTab(0);
    EXPECT_THAT(Owners(), ElementsAre("4"));

    // A new list reuses the existing row object instead of building another, which the comparison
    // of references shows.
    const auto row = viewer->Rows<LobbyRoomContainer>().back();
    List({Room("2")});
    EXPECT_THAT(viewer->Rows<LobbyRoomContainer>(), ElementsAre(row));
    EXPECT_FALSE(GameBattleSaveData::instance().CheckLobbyInvisibleRoomName("room of 6")) << "that room is gone";
}

TEST_F(RoomListTest, TheFriendLobbyListsOnlyTheRoomsThatLetThePlayerIn) {
    viewer->SetActive(false);
    viewer = Viewer(GameMode::ONLINE_FRIEND);
    // The encoded list in property "5" must contain the player's id "1". Room 3 has it too but
    // also carries a password in "6", and the others have no list, an empty or unreadable one, or
    // one without him.
    const std::string letIn = EncodePermittedUsers({"9", "1"});
    List({Room("2", {{"5", letIn}}), Room("3", {{"5", letIn}, {"6", "word"s}}), Room("4"), Room("5", {{"5", ""s}}),
          Room("6", {{"5", "not base64!"s}}), Room("7", {{"5", EncodePermittedUsers({"9"})}}),
          Room(BLOCKED, {{"5", letIn}})});
    EXPECT_THAT(Owners(), ElementsAre("2", BLOCKED)) << "whoever owns it";
}

TEST_F(RoomListTest, TheFreeLobbyKeepsOutTheRoomsFoundBlocked) {
    // The blocked room names are static, so they outlast a viewer and still apply when the next
    // one is created.
    LobbyRoomViewer::AddBlockRoom("room of 3");
    List({Room("2"), Room("3")});
    EXPECT_THAT(Owners(), ElementsAre("2"));

    viewer->SetActive(false);
    viewer = Viewer(GameMode::ONLINE_RANKING);
    List({Room("2"), Room("3"), Room(BLOCKED)});
    EXPECT_THAT(Owners(), ElementsAre("2", "3", BLOCKED)) << "only the free lobby filters by blocks";
}

TEST_F(RoomListTest, TheCreateRowLeadsBothTabsAndAJoinTapNamesTheRoom) {
    List({Room(FRIEND, {{"4", "50"s}}), Room("2")});
    for (const int tab : {0, 1}) {
        viewer->SetActiveTab(tab);
        const auto rows = viewer->Rows();
        ASSERT_FALSE(rows.empty());
        EXPECT_TRUE(rows.front()->node().Get<LobbyRoomCreateContainer>()) << "tab " << tab;
    }
    viewer->SetActiveTab(0);

    // Rows() includes the create row, but Rows<LobbyRoomContainer>() starts at the first room. The
    // friend's 50 wins put his room there.
    const Ref<LobbyRoomContainer> row = viewer->Rows<LobbyRoomContainer>().front();
    row->OnClickJoin();
    row->OnClickJoin();
    EXPECT_THAT(joined, ElementsAre("room of 20", "room of 20")) << "the button takes repeated taps";
    EXPECT_FALSE(row->node().Get<HitBox>()->enabled());
}

}  // namespace
}  // namespace luminar
