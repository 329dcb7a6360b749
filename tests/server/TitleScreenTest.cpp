/*
 * Plays two devices against the game's HTTP interface and checks what the title screen shows and
 * changes: gifts, news, surveys, pictures, missions and developer requests. Alice usually acts,
 * and Bob shows that what she did stayed hers. Answers carry a code of their own in the JSON, and
 * a new player has 5 lives, from which the expected counts follow.
 */
#include "tests/server/BackendFixture.h"

namespace luminar::server {
namespace {

class TitleScreenTest : public BackendFixture {
protected:
    // Returns the response code in the answer. The fixed fields are written over `more`, which can
    // therefore add fields but not replace these.
    int SavePicture(int id, const char* owned, Json more = Json::object()) {
        more.update({{"id", id}, {"getlist", owned}, {"setlist", ""}, {"newlist", ""}});
        Json answer = alice.Post("collection/save", more);
        EXPECT_FALSE(answer.contains("game_record"));
        return answer["system"]["response"];
    }

    // Members are made in the order of declaration, so Alice is user 1, to whom the commands with
    // "--user 1" are addressed.
    ApiPlayer alice = NewPlayer();
    ApiPlayer bob = NewPlayer("Bob");
};

TEST_F(TitleScreenTest, AGiftIsGrantedOnceAndOnlyToItsRecipient) {
    Admin("gift おわび --user 1 --lives 3 --pieces 1001:4 --mission 2 --reload");
    Admin("gift みんなへ --lives 1");
    const Json gifts = alice.Boot()["gift"];
    EXPECT_EQ(gifts[0]["param"].dump(), R"({"cl":{"1001":4},"load":1,"mt":{"2":1}})");
    EXPECT_FALSE(gifts[1].contains("param"));

    // Gift 2 is named twice but counts once: 5 + 3 + 1 = 9 lives.
    const Json received = alice.Post("gift/receive", {{"giftid", "1,2,2"}});
    EXPECT_EQ(LivesIn(received), 9);
    EXPECT_FALSE(received.contains("gift"));
    EXPECT_EQ(alice.Post("gift/receive", {{"giftid", "1,2,2"}}), received);
    EXPECT_EQ(alice.Boot()["gift"], Json::array());
    // Bob asks for gift 1 too, which is Alice's, and gets only the one for everybody: 5 + 1 = 6.
    EXPECT_EQ(LivesIn(bob.Post("gift/receive", {{"giftid", "1,2"}})), 6);
}

TEST_F(TitleScreenTest, ReadingNewsAnswersWithWhatRemains) {
    Admin("news A a");
    Admin("news B b --user 1");
    EXPECT_EQ(alice.Post("trigger/rnews", {{"newsid", 1}})["news"].dump(),
              R"({"all":[],"person":[{"body":"b","id":2,"title":"B"}]})");
    EXPECT_EQ(alice.Post("trigger/rnotice", {{"noticeid", 2}})["news"].dump(), R"({"all":[],"person":[]})");
    // What Alice has read is still news to Bob, and the item addressed to her is not shown to him.
    EXPECT_EQ(bob.Boot()["news"].dump(), R"({"all":[{"body":"a","id":1,"title":"A"}],"person":[]})");
    Admin("withdraw 1");
    EXPECT_EQ(bob.Boot()["news"]["all"], Json::array());
}

TEST_F(TitleScreenTest, TheSurveyAndTheReviewAreAnsweredOnce) {
    Json answer = alice.Post("trigger/gift_review", {{"result", 2}});
    // The reward is 3 lives, so 5 becomes 8; a second try is refused with 214.
    EXPECT_EQ(LivesIn(answer), 8);
    EXPECT_EQ(answer["trigger_data"].dump(), R"([{"enable":1,"id":1},{"enable":0,"id":4}])");
    EXPECT_EQ(alice.Code("trigger/gift_review", {{"result", 2}}), 214);

    // With "rwdoff" the trigger closes without a reward: Alice stays at 8, and Bob below at 5.
    const Json review{{"trgid", 1}, {"result", 1}, {"rwdoff", 1}};
    EXPECT_EQ(Column(alice.Post("trigger/extr", review)["trigger_data"], "enable"), "[0,0]");
    EXPECT_EQ(alice.Code("trigger/extr", review), 214);
    EXPECT_EQ(LivesIn(alice.Boot()), 8);
    EXPECT_EQ(LivesIn(bob.Post("trigger/gift_review", {{"result", 1}, {"rwdoff", 1}})), 5);
}

TEST_F(TitleScreenTest, PicturesComeBackInTheOrderFirstSaved) {
    SavePicture(1002, "5");
    SavePicture(1001, "63,0");
    SavePicture(1002, "5,9", {{"opendate", "2026-03-15T11:00:00"}});
    // Pieces run from 0 to 63. Refused are one beyond the range, one named twice, and an empty
    // entry.
    for (const char* bad : {"64", "1,1", "1,,2"}) EXPECT_EQ(SavePicture(1001, bad), 400) << bad;
    EXPECT_EQ(SavePicture(1, "0"), 400);

    const Json pictures = alice.Post("collection/load")["game_record"]["collection"];
    // The second save of 1002 replaced its pieces but kept its place before 1001, whose pieces
    // stay in the order sent.
    EXPECT_EQ(Column(pictures, "get_index_list"), R"(["5,9","63,0"])");
    EXPECT_TRUE(Has(pictures[0], {{"collection_id", 1002}, {"open_date", "2026-03-15 11:00:00"}}));
    EXPECT_FALSE(pictures[1].contains("open_date"));
}

TEST_F(TitleScreenTest, MissionsAreKeptAsTheUnion) {
    // 99 is dropped without an error, as the final list shows; the next save names no missions and
    // takes none away.
    alice.Post("mission/save", {{"ids", "3,99"}});
    alice.Post("mission/save");
    EXPECT_EQ(Column(alice.Post("mission/save", {{"ids", "1"}})["game_record"]["mission"], "mission_id"), "[1,3]");
    EXPECT_EQ(bob.Post("mission/load")["game_record"]["mission"], Json::array());
}

TEST_F(TitleScreenTest, DeveloperRequestsNeedADeveloperServer) {
    // Gives the deletions at the end something to delete.
    alice.Post("mission/save", {{"ids", "1"}});
    SavePicture(1001, "1");
    for (const char* path : {"debug/at", "debug/dt", "debug/dm", "debug/dc"})
        EXPECT_EQ(alice.Code(path, {{"n", 1}}), 400);

    options.dev = true;
    Restart();
    // 5 + 1 = 6 also shows that the refused request above had added nothing. Taking 9 from 6 then
    // stops at 0.
    EXPECT_EQ(LivesIn(alice.Post("debug/at", {{"n", 1}})), 6);
    EXPECT_EQ(LivesIn(alice.Post("debug/dt", {{"n", 9}})), 0);
    EXPECT_EQ(alice.Post("debug/dm")["game_record"]["mission"], Json::array());
    alice.Post("debug/dc");
    EXPECT_EQ(alice.Post("collection/load")["game_record"]["collection"], Json::array());
}

}  // namespace
}  // namespace luminar::server
