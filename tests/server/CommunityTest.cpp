/*
 * Drives relations between players, their records and names, the rankings and the monthly team
 * contest through the server's own requests, as three players. Tests build a state with friend
 * actions, online games, operator commands and jumps of the clock, then read it back, often
 * through the eyes of more than one player. The fixture's clock starts in the middle of March
 * 2026, so waiting twenty days crosses into April.
 */
#include "tests/server/BackendFixture.h"

namespace luminar::server {
namespace {

class CommunityTest : public BackendFixture {
protected:
    static int Act(ApiPlayer& player, const std::string& action, const ApiPlayer& target) {
        return player.Code("friend/" + action, {{"friendid", target.id}});
    }

    // A period of 11 asks for the running month, 12 for the month before and 1 for all months
    // together; an audience of 2 narrows the list to the caller and her friends.
    static Json Ranking(ApiPlayer& player, int period, int audience = 1, int rows = 100) {
        return player.Post("ranking/get", {{"rtype", period}, {"stype", 12}, {"vtype", audience}, {"rnum", rows}});
    }

    Json TeamRanking(int sort, int term) {
        return alice.Post("ranking/event", {{"sort", sort}, {"term", term}})["event_ranking"];
    }

    // The order of declaration matters: accounts are numbered as they are made, and the tests
    // write the ids 1, 2 and 3 out in requests and expected answers.
    ApiPlayer alice = NewPlayer(), bob = NewPlayer("Bob"), carol = NewPlayer("Carol");
};

TEST_F(CommunityTest, BothSidesSeeEveryStepOfARelation) {
    // Status 5 is an application sent, 6 one received and 10 a friendship. Without any of these,
    // whoever ended the relation last has 1 and the other 2. The block value adds 1 for the
    // player's own block and 2 for the other's, so 3 means both. A block ends a pending
    // application but leaves a friendship standing, and an application to someone who blocks
    // changes nothing.
    const struct {
        ApiPlayer& actor;
        const char* action;
        int aliceState, aliceBlock, bobState, bobBlock;
    } steps[] = {
        {alice, "apply", 5, 0, 6, 0},   {bob, "cancel", 5, 0, 6, 0},    {alice, "cancel", 1, 0, 2, 0},
        {alice, "apply", 5, 0, 6, 0},   {bob, "remove", 2, 0, 1, 0},    {bob, "apply", 6, 0, 5, 0},
        {alice, "block", 1, 1, 2, 2},   {bob, "apply", 1, 1, 2, 2},     {bob, "block", 1, 3, 2, 3},
        {alice, "unblock", 1, 2, 2, 1}, {bob, "unblock", 1, 0, 2, 0},   {bob, "apply", 6, 0, 5, 0},
        {alice, "apply", 10, 0, 10, 0}, {alice, "block", 10, 1, 10, 2}, {bob, "remove", 2, 1, 1, 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        // Sending each action twice shows that a repeat has no further effect.
        for (int sending = 0; sending < 2; ++sending)
            Act(step.actor, step.action, step.actor.id == bob.id ? alice : bob);
        Json seen = alice.Post("friend/get");
        EXPECT_TRUE(Has(seen["friend"][0], {{"id", bob.id}, {"status", step.aliceState}, {"block", step.aliceBlock}}));
        EXPECT_TRUE(Has(seen["target_data"][0]["user"],
                        {{"name", "Bob"}, {"friend_status", step.aliceState}, {"friend_block", step.aliceBlock}}));
        EXPECT_TRUE(Has(bob.Post("friend/get")["friend"][0], {{"status", step.bobState}, {"block", step.bobBlock}}));
    }
}

TEST_F(CommunityTest, LimitsHaveTheirOwnCodes) {
    Configure(R"({"friend_limit": 1, "block_limit": 1})");
    Befriend(alice, bob);
    // The code tells whose list is full: 212 is the caller's own, 213 the other player's.
    EXPECT_EQ(Act(alice, "apply", carol), 212);
    EXPECT_EQ(Act(carol, "apply", alice), 213);
    EXPECT_EQ(Act(carol, "apply", carol), 510);
    EXPECT_EQ(Act(carol, "block", alice), 200);
    // Blocking the same player again takes no second place under the limit of one; blocking bob
    // does, and gets 222.
    EXPECT_EQ(Act(carol, "block", alice), 200);
    EXPECT_EQ(Act(carol, "block", bob), 222);
}

TEST_F(CommunityTest, TheBlockCheckTellsOnlyOfTheCaller) {
    Act(bob, "block", carol);
    EXPECT_EQ(alice.Post("friend/blocklist", {{"targetids", "2,3"}})["block"], Json::array());
    Act(bob, "block", alice);
    // The answer holds the caller's own id, not the id of whoever blocks her, and bob's block of
    // carol stays out of it. Asking about several players thus does not reveal which of them it
    // was.
    EXPECT_EQ(alice.Post("friend/blocklist", {{"targetids", "3,2"}})["block"].dump(), R"([{"id":1}])");
    EXPECT_EQ(bob.Post("friend/blocklist", {{"targetids", "1"}})["block"], Json::array());
}

TEST_F(CommunityTest, PlayersAreFoundWithTheirRecords) {
    Befriend(alice, bob);
    // Both players report the same game, bob with 40 discs and alice with 24, and each report
    // counts for its sender alone.
    PlayOnline(bob, 21, alice.id, 40);
    PlayOnline(alice, 21, bob.id, 24);
    EXPECT_TRUE(Has(alice.Boot()["friend"][0]["record"][0], {{"win", 0}, {"lose", 1}}));

    Json found = carol.Post("friend/search", {{"fcode", bob.Boot()["user_data"]["friend_id"]}});
    EXPECT_EQ(found["target_data"][0]["friend"]["win"], 1);
    EXPECT_EQ(carol.Post("user/get", {{"targetid", bob.id}}), found);
    EXPECT_EQ(carol.Code("friend/search", {{"fcode", "000000001"}}), 512);
    EXPECT_EQ(carol.Code("user/get", {{"targetid", 99}}), 510);
}

TEST_F(CommunityTest, ARejectedNameReachesOnlyItsOwner) {
    Befriend(alice, bob);
    // One game puts alice, and nobody else, in the month's ranking, so that she is the first entry
    // there as in the other answers.
    PlayOnline(alice, 12, bob.id, 48);
    Admin("moderate 1 name reject");
    const std::string friendCode = alice.Boot()["user_data"]["friend_id"].dump();
    const Json shown{{"name", "LoungePhone7"}, {"name_status", 11}};

    const Json answers[] = {
        bob.Post("user/get", {{"targetid", alice.id}})["target_data"],
        carol.Post("friend/search", {{"fcode", friendCode}})["target_data"],
        Ranking(bob, 11)["target_data"],
        bob.Post("friend/get")["target_data"],
    };
    for (const Json& answer : answers) {
        EXPECT_FALSE(Contains(answer.dump(), "Alice")) << answer.dump();
        EXPECT_TRUE(Has(answer[0]["user"], shown));
    }
    EXPECT_TRUE(Has(bob.Post("friend/get")["friend"][0], shown));
    EXPECT_TRUE(Has(alice.Boot()["user_data"], {{"name", "Alice"}, {"name_status", 11}}));

    Admin("moderate 1 name friends-only");
    EXPECT_EQ(carol.Post("user/get", {{"targetid", alice.id}})["target_data"][0]["user"]["name"], "Alice");
}

TEST_F(CommunityTest, TournamentOccupancyRanksThePlayers) {
    EXPECT_EQ(Ranking(alice, 12)["ranking"].dump(), R"({"list":[],"self_rank":-1,"self_score":0})");
    PlayOnline(alice, 12, bob.id, 16);
    // This full board would score 100, but it is a game of type 11 and stays out of the ranking,
    // which leaves alice at 16 of 64 discs, or 25.
    PlayOnline(alice, 11, bob.id, 64);
    PlayOnline(bob, 12, alice.id, 48);
    PlayOnline(carol, 12, alice.id, 48);

    Json month = Ranking(alice, 11, 1, 2);
    // Two players tie for rank 1, so the next rank is 3, not 2. The caller's rank is given
    // although the list was cut to two rows before reaching her.
    EXPECT_TRUE(Has(month["ranking"], {{"self_rank", 3}, {"self_score", 25}}));
    EXPECT_EQ(month["ranking"]["list"].dump(),
              R"([{"rank":1,"score":75,"user_id":2},{"rank":1,"score":75,"user_id":3}])");
    EXPECT_EQ(month["target_data"][1]["tournament"]["win"], 1);
    Befriend(alice, carol);
    Json friends = Ranking(alice, 11, 2)["ranking"];
    EXPECT_EQ(Column(friends["list"], "user_id"), "[3,1]");
    EXPECT_EQ(friends["self_rank"], 2);

    // The month turns here: the March scores move to period 12, while period 1 adds both months
    // up, 25 + 100 = 125 for alice.
    Wait(20 * 86400);
    PlayOnline(alice, 12, bob.id, 64);
    EXPECT_EQ(Column(Ranking(bob, 11)["ranking"]["list"], "score"), "[100]");
    EXPECT_EQ(Column(Ranking(bob, 12)["ranking"]["list"], "score"), "[75,75,25]");
    EXPECT_EQ(Column(Ranking(bob, 1)["ranking"]["list"], "score"), "[125,75,75]");
}

TEST_F(CommunityTest, TeamsHaveTheirMembersPointsOfTheMonth) {
    const auto join = [](ApiPlayer& player, int team) {
        return player.Post("user/eventselect", {{"evid", 202603}, {"conid", team}});
    };
    EXPECT_TRUE(Has(alice.Boot()["event_user"]["current"], {{"event_id", 202603}, {"const_id", 0}}));
    join(alice, 1);
    PlayOnline(alice, 12, bob.id, 32);
    PlayOnline(bob, 12, alice.id, 32);
    PlayOnline(carol, 12, alice.id, 48);
    // Changing teams takes alice's points along, and the points bob made before joining count too.
    // Choosing the same team again does not make bob two members.
    for (ApiPlayer* player : {&alice, &bob, &bob}) EXPECT_EQ(join(*player, 3)["event_user"]["current"]["const_id"], 3);
    join(carol, 2);
    // There are five teams, so a sixth is refused.
    EXPECT_EQ(join(carol, 6)["system"]["response"], 400);

    const Json total = TeamRanking(3, 11)["list"];
    // Team 3 has 50 + 50 points from two members and team 2 has 75 from one. Sort 3 goes by the
    // sum; sort 4 puts team 2 first, which fits 75 against 50 points a member.
    EXPECT_EQ(Column(total, "score"), "[100,75,0,0,0]");
    EXPECT_EQ(Column(total, "subscore"), "[2,1,0,0,0]");
    EXPECT_EQ(Column(TeamRanking(4, 11)["list"], "const_id"), "[2,3,1,4,5]");

    Wait(20 * 86400);
    Json boot = alice.Boot();
    EXPECT_EQ(Column(boot["event_data"]["master"], "event_id"), "[202604,202603,202602]");
    EXPECT_EQ(boot["event_user"]["prev"]["const_id"], 3);
    // Last month's result must equal what was shown while the contest ran, and the refused join
    // below must come after its end.
    EXPECT_TRUE(Has(TeamRanking(3, 12), {{"event_id", 202603}, {"list", total}}));
    EXPECT_EQ(join(alice, 1)["system"]["response"], 400) << "that contest is over";
    EXPECT_EQ(Column(boot["event_data"]["master"], "title"), R"(["4月のチーム","3月のチーム","2月のチーム"])");
}

TEST_F(CommunityTest, TheOperatorNamesTheContest) {
    Configure(R"({"contest_title":"ラウンジ杯 {0}月"})");
    EXPECT_EQ(Column(alice.Boot()["event_data"]["master"], "title"),
              R"(["ラウンジ杯 3月","ラウンジ杯 2月","ラウンジ杯 1月"])");
    // A title without the placeholder is used as it stands.
    Configure(R"({"contest_title":"ラウンジ杯"})");
    EXPECT_EQ(alice.Post("ranking/event", {{"sort", 3}, {"term", 11}})["event_data"]["master"][0]["title"],
              "ラウンジ杯");
}

}  // namespace
}  // namespace luminar::server
