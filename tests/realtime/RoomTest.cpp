/*
 * Runs several clients against one loopback service and checks what they are told about rooms: who
 * comes in, what the lobby lists, which properties and calls arrive and who is shown as the owner.
 * A test acts through one peer, lets that peer or another settle, catch up or await a condition,
 * and only then compares events, listings or property tables. Those waits carry the tests, since
 * news reaches the other peers later than the act that caused it. What a peer heard is cleared
 * when it is taken, whereas its listings pile up as a log whose last entry is the newest.
 */
#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <ranges>

#include "tests/support/RealtimePeer.h"

namespace luminar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Three users who are connected but in no room when a test begins. Their ids "1", "2" and "3"
// double as their actor numbers after Gather, because they enter in that order; tests that address
// actor 2 or 3 rely on it.
class RealtimeRoom : public testing::Test {
protected:
    /// Puts all three into one room, in order, and forgets what they heard on the way.
    void Gather() {
        // Creating and joining return an error, which is false when there is none. Ann comes first
        // and so is the master until she leaves.
        ASSERT_FALSE(ann.Create("room"));
        ASSERT_FALSE(ben.Join("room"));
        ASSERT_FALSE(cat.Join("room"));
        for (RealtimePeer* peer : {&ann, &ben, &cat}) peer->CatchUp().TakeHeard();
    }

    // Must stay above the peers: members are built in this order and destroyed in reverse, so the
    // peers get their settings from a living service and are gone before it is.
    LoopbackService service;
    RealtimePeer ann{service.SettingsOf("1")};
    RealtimePeer ben{service.SettingsOf("2")};
    RealtimePeer cat{service.SettingsOf("3")};
};

TEST_F(RealtimeRoom, AVisitIsToldInOrder) {
    EXPECT_THAT(cat.TakeHeard(), ElementsAre("connected", "matchmaking", "lobby of 3", "0 rooms"));
    cat.Create("");
    EXPECT_GT(cat.client.roomName().size(), 8u);
    cat.client.LeaveRoom();
    // The visit ends where it began: after "room left" the same matchmaking and lobby events come
    // again as on connecting. The count is still 3, as a player in a room remains connected.
    EXPECT_THAT(cat.Settle().TakeHeard(),
                ElementsAre("3 entered", "joined", "room left", "matchmaking", "lobby of 3", "0 rooms"));
    EXPECT_THROW(cat.client.LeaveRoom(), std::logic_error);

    cat.Create("");
    cat.TakeHeard();
    // Disconnecting from inside a room must still report the room as left, and before the
    // disconnect, so that a listener can clean up in one order.
    cat.client.Disconnect();
    EXPECT_EQ(cat.AwaitDisconnect(), DisconnectCause::BY_CLIENT);
    EXPECT_THAT(cat.TakeHeard(), ElementsAre("room left", "disconnected"));
}

TEST_F(RealtimeRoom, TheLobbyListsFullRoomsAndDropsEmptyOnes) {
    // One seat makes the room full as soon as Ann is in it, and only "shown" is among the listed
    // keys, so "hidden" must not reach the lobby.
    ann.Create("room", {1, {{"shown", 5}, {"hidden", true}}, {"shown"}});
    RealtimePeer late(service.SettingsOf("4"));
    ASSERT_EQ(late.listed.size(), 1u);
    EXPECT_EQ(late.listed[0].playerCount, 1);
    EXPECT_EQ(late.listed[0].properties, (PropertyTable{{"shown", 5}}));
    // A lobby of another name has its own list, so the room does not appear there.
    EXPECT_THAT(RealtimePeer(service.SettingsOf("5"), "another lobby").listed, IsEmpty());

    EXPECT_EQ(late.Join("room"), RoomError::FULL);
    EXPECT_EQ(late.Create("room"), RoomError::NAME_TAKEN);
    ann.client.ChangeRoom({7, {{"hidden", true}}, {"hidden"}});
    // The log holds the first listing, then the change, then the removal, which is why entries 1
    // and 2 are checked below. Waiting for the change before Ann leaves keeps the two from falling
    // into one delivery, which could leave the log an entry short.
    late.Await([&] { return late.listed.size() == 2; });
    ann.client.LeaveRoom();
    late.Await([&] { return late.listed.size() == 3; });
    EXPECT_EQ(late.listed[1].maxPlayers, 7);
    EXPECT_EQ(late.listed[1].properties, (PropertyTable{{"hidden", true}}));
    EXPECT_TRUE(late.listed[2].removedFromList);
    EXPECT_EQ(late.Join("room"), static_cast<RoomError>(32758));
}

TEST_F(RealtimeRoom, ARandomJoinTakesTheOldestEqualRoomWithSpace) {
    // Both rooms get the same options, and the one created first has the name that sorts last, so
    // a choice by name would show up as "a newer".
    const RoomOptions waiting{2, {{"rule", "1"}, {"unlisted", 1}}, {"rule"}};
    ann.Create("z older", waiting);
    ben.Create("a newer", waiting);
    // Three near misses: a maximum of 7 against the rooms' 2, the number 1 against the text "1",
    // and a property that has the right value but is not listed.
    EXPECT_EQ(cat.JoinRandom({{"rule", "1"}}, 7), RoomError::NO_MATCH);
    EXPECT_EQ(cat.JoinRandom({{"rule", 1}}, 2), RoomError::NO_MATCH);
    EXPECT_EQ(cat.JoinRandom({{"unlisted", 1}}, 2), RoomError::NO_MATCH);
    cat.JoinRandom({{"rule", "1"}}, 2);
    EXPECT_EQ(cat.client.roomName(), "z older");

    RealtimePeer late(service.SettingsOf("4"));
    // Cat has filled the older room to 2 of 2, so the same request now falls to the newer one,
    // which stands at 1 of 2.
    late.JoinRandom({{"rule", "1"}}, 2);
    EXPECT_EQ(late.client.roomName(), "a newer");
}

TEST(RealtimeRooms, EveryKindOfRoomCarriesTwoThreeOrSevenMembersAlike) {
    // Four kinds times three sizes make twelve rounds, most of which wait for lobby news, so the
    // interval is cut to 100 ms.
    const LoopbackService service({.lobbyNewsInterval = std::chrono::milliseconds(100)});
    const std::vector<std::string> everybody{"1", "2", "3", "4", "5", "6", "7"};
    const std::pair<const char*, RoomOptions> kinds[] = {
        {"free", {7, {{"7", "0:0"}}, {"7"}}},
        {"ranked", {7, {{"7", "0:0"}, {"4", "12"}}, {"7", "4"}}},
        {"friend", {7, {{PERMITTED_USERS_PROPERTY, EncodePermittedUsers(everybody)}}, {}}},
        {"password", {7, {{"6", "secret"}, {"7", "0:0"}}, {"6", "7"}}},
    };
    for (const auto& [kind, options] : kinds) {
        for (const std::size_t size : {2u, 3u, 7u}) {
            SCOPED_TRACE(fmt::format("{} members of a {} room", size, kind));
            // User 8 is none of the seven members, and the lobby is named after the kind, so the
            // watcher sees only the rooms of the present kind.
            RealtimePeer watcher(service.SettingsOf("8"), kind);
            std::deque<RealtimePeer> members;
            for (std::size_t i = 0; i < size; ++i) {
                RealtimePeer& member = members.emplace_back(service.SettingsOf(everybody[i]), kind);
                ASSERT_FALSE(i == 0 ? member.Create("room", options) : member.Join("room"));
            }
            // Everybody sends before anybody is awaited, so the calls of all members compete and
            // the service has to settle on one order.
            for (std::size_t i = 0; i < size; ++i) {
                members[i].client.SetLocalProperties({{"2", everybody[i]}});
                members[i].client.Call(CallTarget::ALL, "move", {everybody[i]});
            }
            // Each call carries its sender's id as its argument, so this list is the order in
            // which the member received the senders.
            const auto callsOf = [](const RealtimePeer& member) {
                std::vector<std::string> calls;
                for (const RemoteCall& call : member.calls) calls.push_back(std::get<std::string>(call.arguments[0]));
                return calls;
            };
            for (RealtimePeer& member : members) {
                member.Await([&] { return member.calls.size() == size; });
                EXPECT_EQ(callsOf(member), callsOf(members.front())) << "one order for all";
                EXPECT_EQ(member.client.members().size(), size);
                for (const RoomMember& other : member.client.members()) {
                    // The call count says nothing about properties, so they are awaited
                    // separately, until the other's entry "2" holds his own id.
                    member.Await([&] { return PropertyOr<std::string>(*other.properties, "2") == other.userId; });
                }
            }
            const bool listed = !options.properties.Contains("6");  // a password room is no news without it
            // The emptiness check comes first because back() on an empty vector is undefined. For
            // the password kind it waits for nothing, as no listing would ever come.
            const auto lastListed = [&](auto condition) {
                if (listed) watcher.Await([&] { return !watcher.listed.empty() && condition(watcher.listed.back()); });
            };
            lastListed([&](const RoomInfo& room) { return room.playerCount == size; });
            members.clear();
            lastListed([](const RoomInfo& room) { return room.removedFromList; });
        }
    }
}

TEST_F(RealtimeRoom, AFriendRoomAdmitsOnlyThoseItLists) {
    ann.Create("room", {7, {{PERMITTED_USERS_PROPERTY, EncodePermittedUsers({"2", "1"})}}});
    // Cat claims Ben's id in her own properties. Admission goes by the id she connected with, so
    // she is still refused, and a random join without conditions does not lead her in either.
    cat.client.SetLocalProperties({{USER_ID_PROPERTY, "2"}});
    EXPECT_EQ(cat.Join("room"), RoomError::NOT_PERMITTED);
    EXPECT_EQ(cat.JoinRandom({}, 7), RoomError::NO_MATCH);
    EXPECT_FALSE(ben.Join("room"));
}

TEST_F(RealtimeRoom, APasswordRoomIsFoundOnlyByItsPassword) {
    const RoomOptions secret{7, {{PASSWORD_PROPERTY, "Moon"}, {"rule", "1"}}, {PASSWORD_PROPERTY, "rule"}};
    ann.Create("Moon", secret);
    ben.Create("open", {7, {{"rule", "1"}}, {"rule"}});
    // The news of the older room would have come first.
    cat.Await([&] { return !cat.listed.empty(); });
    EXPECT_THAT(cat.listed, ElementsAre(testing::Field(&RoomInfo::name, "open")));
    EXPECT_THAT(RealtimePeer(service.SettingsOf("4")).listed, ElementsAre(testing::Field(&RoomInfo::name, "open")));

    // The password is matched with its case, and a search by the shared rule finds the open room
    // alone. Only the exact password brings up the other, with its full properties.
    EXPECT_THAT(cat.Find({{PASSWORD_PROPERTY, "moon"}}), IsEmpty());
    EXPECT_THAT(cat.Find({{"rule", "1"}}), ElementsAre(testing::Field(&RoomInfo::name, "open")));
    const std::vector<RoomInfo> found = cat.Find({{PASSWORD_PROPERTY, "Moon"}});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "Moon");
    EXPECT_EQ(found[0].properties, secret.properties);

    // With Ben gone the open room is empty and drops out, so the password room is the only one
    // left with this rule. That the random join still finds no match shows it is passed over, not
    // merely outranked.
    ben.client.LeaveRoom();
    ben.Settle();
    EXPECT_EQ(ben.JoinRandom({{"rule", "1"}}, 7), RoomError::NO_MATCH);
    ASSERT_FALSE(ben.JoinRandom({{PASSWORD_PROPERTY, "Moon"}}, 7));
    EXPECT_EQ(ben.client.roomName(), "Moon");
    ASSERT_FALSE(cat.Join("Moon"));
    EXPECT_THAT(RealtimePeer(service.SettingsOf("5")).listed, IsEmpty()) << "nor when it changes";

    // Dropping "rule" is allowed as long as the password stays. The next change leaves the
    // password out, and that ends the connection of the one who sent it.
    ann.client.ChangeRoom({7, {{PASSWORD_PROPERTY, "Moon"}}, {PASSWORD_PROPERTY}});
    EXPECT_TRUE(ann.Settle().client.IsInRoom());
    ann.client.ChangeRoom({7, {}, {}});
    EXPECT_EQ(ann.AwaitDisconnect(), DisconnectCause::PROTOCOL_VIOLATED) << "a room keeps its password";
}

TEST_F(RealtimeRoom, ChatIsRelayedOnlyWhenItShowsWhatItSays) {
    Gather();
    // These hold a banned word, line breaks, characters that are invisible or reorder the text,
    // marks with no letter before them, and code points without an agreed look. The last piles
    // five marks on one letter, one more than the four that are relayed below.
    for (const char* refused :
         {"a BANNED word", "\u202Eevil", "zero\u200Bwidth", "line\nbreak", "line\u2028break", "soft\u00ADhyphen",
          "tag\U000E0041", "\u3164", "\u0301alone", "\U0001D159", "own\uE000sign", "object\uFFFC", "none\u0378",
          "Zalgo\u0301\u0302\u0303\u0304\u0306"}) {
        ben.client.Call(CallTarget::ALL, wire::CHAT_CALL, {"2", refused});
    }
    // The same word passes in a call that is not chat, so the filter looks only at the chat call.
    // The exact list of four events below also shows that none of the refused messages got through
    // and that Ben stayed connected.
    ben.client.Call(CallTarget::ALL, "stamp", {"BANNED"});
    ben.client.Call(CallTarget::ALL, wire::CHAT_CALL, {"2", "こんにちは😀"});
    ben.client.Call(CallTarget::ALL, wire::CHAT_CALL, {"2", "よろしく\u2764\uFE0F\U0001F468\u200D\U0001F469"});
    ben.client.Call(CallTarget::ALL, wire::CHAT_CALL, {"2", "Zalgo\u0301\u0302\u0303\u0304"});  // the most marks
    const auto relayed = ElementsAre("2 called stamp", "2 called OnReceiveRPCSendMessage",
                                     "2 called OnReceiveRPCSendMessage", "2 called OnReceiveRPCSendMessage");
    EXPECT_THAT(ben.Settle().TakeHeard(), relayed);
    EXPECT_THAT(ann.CatchUp().TakeHeard(), relayed);
    // Counted from the end: of the last four calls, the third from last is the first chat message,
    // right after "stamp".
    EXPECT_EQ(ann.calls[ann.calls.size() - 3].arguments, (RemoteArguments{"2", "こんにちは😀"}));
}

// Passed as the listed keys of a room, so that the lobby shows the owner's entries and a test can
// compare them there.
const std::vector<std::string> OWNER_KEYS{OWNER_ID_PROPERTY, OWNER_NAME_PROPERTY, OWNER_NAME_STATE_PROPERTY,
                                          OWNER_DEVICE_PROPERTY};

PropertyTable OwnerAs(const std::string& userId, const server::Identity& identity) {
    return {{OWNER_ID_PROPERTY, userId},
            {OWNER_NAME_PROPERTY, identity.name},
            {OWNER_NAME_STATE_PROPERTY, identity.nameState},
            {OWNER_DEVICE_PROPERTY, identity.device}};
}

PropertyTable OwnerAs(const std::string& userId) {
    return OwnerAs(userId, LoopbackService::IdentityOf(userId));
}

// Takes the table by value, so the caller's own stays as it was.
PropertyTable With(PropertyTable table, const std::string& key, RealtimeValue value) {
    table.Set(key, std::move(value));
    return table;
}

/// The entries whatever their order.
std::map<std::string, RealtimeValue> Entries(const PropertyTable& table) {
    return {table.begin(), table.end()};
}

TEST_F(RealtimeRoom, TheNamesItShowsAreTheGameServers) {
    // Pairs of what Ann claims and what others must see. Her own id brings the game server's name,
    // state and device, whether she sent false ones or left them out. An id that is not hers, is a
    // number or is missing removes all owner entries, while an unrelated entry such as "7" stays.
    const std::pair<PropertyTable, PropertyTable> claims[] = {
        {{{OWNER_ID_PROPERTY, "1"}, {OWNER_NAME_PROPERTY, "死ね\u202egnp.exe"}, {OWNER_NAME_STATE_PROPERTY, 10},
          {OWNER_DEVICE_PROPERTY, "a\u200bb"}},
         OwnerAs("1")},
        {{{OWNER_ID_PROPERTY, "1"}, {OWNER_NAME_STATE_PROPERTY, 12}, {"7", "0:2"}}, With(OwnerAs("1"), "7", "0:2")},
        {{{OWNER_ID_PROPERTY, "2"}, {OWNER_NAME_PROPERTY, "Bob"}}, {}},
        {{{OWNER_ID_PROPERTY, 1}, {OWNER_NAME_PROPERTY, "Bob"}}, {}},
        {{{OWNER_NAME_PROPERTY, "Bob"}, {OWNER_DEVICE_PROPERTY, "Bob's"}, {"7", "0:2"}}, {{"7", "0:2"}}},
    };
    for (const auto& [claimed, shown] : claims) {
        std::vector<std::string> listedKeys = OWNER_KEYS;
        listedKeys.push_back("7");
        ASSERT_FALSE(ann.Create("room", {7, claimed, listedKeys}));
        cat.Await([&] { return !cat.listed.empty() && cat.listed.back().playerCount == 1; });
        EXPECT_EQ(Entries(cat.listed.back().properties), Entries(shown)) << "in the lobby";
        // Ben tries the same with his member properties: his id and name are replaced by his true
        // ones, and only "role" is kept as he set it.
        ben.client.SetLocalProperties({{USER_ID_PROPERTY, "1"}, {USER_NAME_PROPERTY, "Ann"}, {"role", 1}});
        ASSERT_FALSE(ben.Join("room"));
        EXPECT_EQ(Entries(ben.client.roomOptions().properties), Entries(shown)) << "to whoever comes in";
        EXPECT_EQ(*ann.CatchUp().client.FindMember(2)->properties,
                  (PropertyTable{{USER_ID_PROPERTY, "2"}, {USER_NAME_PROPERTY, "Player 2"}, {"role", 1}}));
        for (RealtimePeer* peer : {&ann, &ben}) peer->client.LeaveRoom(), peer->Settle();
        // The next round uses the same room name and looks at the last listing. Waiting for the
        // removal keeps it from taking this round's listing for its own.
        cat.Await([&] { return cat.listed.back().removedFromList; });
    }
}

TEST_F(RealtimeRoom, TheMasterMayShowAnotherMemberAsTheOwner) {
    Gather();
    cat.client.LeaveRoom();
    cat.Settle();
    // The rounds build on each other. The second names Cat, who has left, so the owner stays Ben
    // from the first, yet "7" is taken over. In the third an id alone is enough. The last names no
    // owner, and since a change replaces the whole table, the owner's entries go.
    const std::pair<PropertyTable, PropertyTable> changes[] = {
        {{{OWNER_ID_PROPERTY, "2"}, {OWNER_NAME_PROPERTY, "Ann"}}, OwnerAs("2")},
        {{{OWNER_ID_PROPERTY, "3"}, {OWNER_NAME_PROPERTY, "Cat"}, {"7", "0:2"}}, With(OwnerAs("2"), "7", "0:2")},
        {{{OWNER_ID_PROPERTY, "1"}}, OwnerAs("1")},
        {{{"7", "0:1"}}, {{"7", "0:1"}}},
    };
    for (const auto& [change, shown] : changes) {
        ann.client.ChangeRoom({7, change, OWNER_KEYS});
        ann.Settle();
        EXPECT_EQ(Entries(ben.CatchUp().client.roomOptions().properties), Entries(shown));
    }
}

TEST_F(RealtimeRoom, ADecisionOnANameReachesEveryoneWhoIsShownIt) {
    ASSERT_FALSE(ann.Create("room", {7, OwnerAs("1"), OWNER_KEYS}));
    ASSERT_FALSE(ben.Join("room"));
    cat.Await([&] { return !cat.listed.empty() && cat.listed.back().playerCount == 2; });

    const server::Identity rejected{.name = "Phone1", .nameState = 11, .device = "Phone1"};
    // The new identity has to reach three places without any act of Ann's: the lobby's listing,
    // the options of the room and her member properties as Ben sees them.
    service.Show("1", rejected);
    cat.Await([&] { return cat.listed.back().properties == OwnerAs("1", rejected); });
    ben.Await([&] { return ben.client.roomOptions().properties == OwnerAs("1", rejected); });
    ben.Await([&] {
        return PropertyOr<std::string>(*ben.client.FindMember(1)->properties, USER_NAME_PROPERTY) == "Phone1";
    });

    RealtimePeer late(service.SettingsOf("4"));
    ASSERT_FALSE(late.Join("room"));
    EXPECT_EQ(late.client.roomOptions().properties, OwnerAs("1", rejected));
    EXPECT_EQ(PropertyOr<std::string>(*late.client.FindMember(1)->properties, USER_NAME_PROPERTY), "Phone1");

    // Ann still sends the old name, as a member, as the owner and in a new room. The rejected
    // identity must win in all of them, while "7" from the same change gets through.
    ann.client.SetLocalProperties({{USER_NAME_PROPERTY, "Rude"}});
    ann.client.ChangeRoom({7, With(OwnerAs("1"), "7", "0:2"), OWNER_KEYS});
    ann.client.LeaveRoom();
    ann.Settle();
    ASSERT_FALSE(ann.Create("another", {7, OwnerAs("1"), OWNER_KEYS}));
    EXPECT_EQ(late.CatchUp().client.roomOptions().properties, With(OwnerAs("1", rejected), "7", "0:2"));
    // Looks the room up by name, because news of the first room may be logged after it.
    const auto another = [&] { return std::ranges::find(cat.listed, "another", &RoomInfo::name); };
    cat.Await([&] { return another() != cat.listed.end(); });
    EXPECT_EQ(another()->properties, OwnerAs("1", rejected));
}

TEST_F(RealtimeRoom, AnOwnerWhoIsGoneIsShownAsTheGameServerHasHimNow) {
    ASSERT_FALSE(ann.Create("room", {7, OwnerAs("1"), OWNER_KEYS}));
    ASSERT_FALSE(ben.Join("room"));
    // From here the room names an owner who is not connected, so the new identity must be found
    // through the room and not through a connection of his.
    ann.client.Disconnect();
    ann.AwaitDisconnect();
    ben.CatchUp();

    const server::Identity rejected{.name = "Phone1", .nameState = 11, .device = "Phone1"};
    service.Show("1", rejected);
    ben.Await([&] { return ben.client.roomOptions().properties == OwnerAs("1", rejected); });
    cat.Await([&] { return !cat.listed.empty() && cat.listed.back().properties == OwnerAs("1", rejected); });
    RealtimePeer late(service.SettingsOf("4"));
    ASSERT_FALSE(late.Join("room"));
    EXPECT_EQ(late.client.roomOptions().properties, OwnerAs("1", rejected));

    // Once no room names him, his changes are nobody's business. Cat's change comes in the same round as his or later.
    for (RealtimePeer* peer : {&ben, &late}) peer->client.LeaveRoom(), peer->Settle();
    // Taken only after Ben and the late one have left, when no room names user 1 any more; a
    // look-up made earlier would count against the comparison at the end.
    const int lookUps = service.LookUpsOf("1");
    ASSERT_FALSE(cat.Create("cat's", {7, OwnerAs("3"), OWNER_KEYS}));
    service.Show("1", LoopbackService::IdentityOf("1"));
    service.Show("3", rejected);
    late.Await([&] {
        // Searched from the back, since the log also holds older listings of this room with the
        // former name.
        const auto cats = std::ranges::find(late.listed | std::views::reverse, "cat's", &RoomInfo::name);
        return cats != late.listed.rend() && cats->properties == OwnerAs("3", rejected);
    });
    EXPECT_EQ(service.LookUpsOf("1"), lookUps);
}

TEST_F(RealtimeRoom, CallsReachTheirTargetsInOneOrderWithProperties) {
    Gather();
    const RemoteArguments arguments{1, true, "1"};
    ben.client.Call(CallTarget::ALL, "all", arguments);
    ben.client.SetLocalProperties({{"state", 1}});
    ben.client.Call(CallTarget::OTHERS, "others");
    ben.client.Call(CallTarget::MASTER, "master");
    EXPECT_TRUE(ben.client.IsWaitingForService());

    // Ben's own call and change come back to him in the order he sent them. He hears neither
    // "others", being the sender, nor "master", which goes to Ann alone.
    EXPECT_THAT(ben.Settle().TakeHeard(), ElementsAre("2 called all", "2 changed"));
    EXPECT_THAT(cat.CatchUp().TakeHeard(), ElementsAre("2 called all", "2 changed", "2 called others"));
    EXPECT_THAT(ann.CatchUp().TakeHeard(),
                ElementsAre("2 called all", "2 changed", "2 called others", "2 called master"));
    EXPECT_EQ(cat.calls[0].arguments, arguments);
    EXPECT_FALSE(cat.calls[0].fromMaster);

    // Calls are not kept for those who come later, but the properties are, so "state" is there
    // without its change having been heard.
    RealtimePeer late(service.SettingsOf("4"));
    late.Join("room");
    EXPECT_THAT(late.CatchUp().calls, IsEmpty());
    EXPECT_EQ(PropertyOr<int>(*late.client.FindMember(2)->properties, "state"), 1);
}

TEST_F(RealtimeRoom, AMembersTableIsLiveAndNeverStepsBack) {
    ben.client.SetLocalProperties({{USER_ID_PROPERTY, "1"}, {"role", 1}});
    Gather();
    // Both are handles to shared tables, kept across everything below to show that later changes
    // arrive in the same table, even after Ben has left.
    const auto annsCopy = ann.client.FindMember(2)->properties;
    const auto bensOwn = ben.client.localMember().properties;
    EXPECT_EQ(*annsCopy, (PropertyTable{{USER_ID_PROPERTY, "2"}, {"role", 1}, {USER_NAME_PROPERTY, "Player 2"}}))
        << "nobody passes for another";

    // Ann's copy is now ahead with role 4. Ben then sends role 1 again, unchanged, along with a
    // new "step": only the new entry may arrive, or her 4 would fall back to 1. Likewise his own
    // step 2, set after sending 1, must survive the return of that 1.
    annsCopy->Set("role", 4);
    ben.client.SetLocalProperties({{USER_ID_PROPERTY, "1"}, {"role", 1}, {"step", 1}});
    bensOwn->Set("step", 2);
    ben.client.LeaveRoom();
    ben.Settle();
    ann.CatchUp();
    EXPECT_EQ(PropertyOr<int>(*bensOwn, "step"), 2);
    EXPECT_EQ(*annsCopy,
              (PropertyTable{{USER_ID_PROPERTY, "2"}, {"role", 4}, {USER_NAME_PROPERTY, "Player 2"}, {"step", 1}}));
}

TEST_F(RealtimeRoom, TheLowestActorTakesOverAndMayCloseAConnection) {
    Gather();
    // Ben is not the master yet, so neither request may have an effect: Cat stays, and Ann can
    // come back although a maximum of 1 was asked for.
    ben.client.CloseConnection(3);
    ben.client.ChangeRoom({.maxPlayers = 1});
    ann.client.LeaveRoom();
    ann.Settle().Join("room");
    // Actor numbers are not reused: after 1, 2 and 3 Ann returns as 4, which leaves Ben's 2 the
    // lowest, so he remains master. The events name her "1" all the same, as they go by user id.
    EXPECT_EQ(ann.client.localMember().actorNumber, 4);
    EXPECT_THAT(ben.CatchUp().TakeHeard(), ElementsAre("1 left", "2 is master", "1 entered"));

    // The same two requests work now that Ben is the master, and Cat's removal leaves two members.
    ben.client.ChangeRoom({.maxPlayers = 5});
    ben.client.CloseConnection(3);
    EXPECT_EQ(cat.AwaitDisconnect(), DisconnectCause::CLOSED_BY_MASTER);
    EXPECT_EQ(ann.CatchUp().client.roomOptions().maxPlayers, 5);
    EXPECT_EQ(ann.client.members().size(), 2u);
}

TEST_F(RealtimeRoom, AUsersOlderConnectionGoesBeforeHisNewOneComes) {
    Gather();
    RealtimePeer again(service.SettingsOf("2"));
    again.Join("room");
    EXPECT_EQ(ben.AwaitDisconnect(), DisconnectCause::REPLACED);
    EXPECT_THAT(ben.TakeHeard(), ElementsAre("room left", "disconnected"));
    // The order matters: were "2 entered" to come first, the room would for a moment hold two
    // members with one user id.
    EXPECT_THAT(ann.CatchUp().TakeHeard(), ElementsAre("2 left", "2 entered"));
    EXPECT_TRUE(again.CatchUp().client.IsInRoom());
}

}  // namespace
}  // namespace luminar
