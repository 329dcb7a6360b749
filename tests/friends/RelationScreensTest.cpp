/*
 * Drives the "Friend" and "Request" scenes with canned server answers and taps, then checks what
 * is drawn, what was posted and what the shared data holds. The fixture's constructor gives
 * default answers, and a test replaces them before it opens a scene, because the scene asks the
 * server as it loads. Buttons and texts are mostly found on the screen by name and tapped at their
 * centre. The singletons for battles, user and global data carry the inputs in and some of the
 * results out.
 */
#include "app/SceneTable.h"
#include "base/Text.h"
#include "client/TransitionController.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "online/data/GameBattleSaveData.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Canvas.h"
#include "tests/client/ClientTest.h"
#include "title/data/TitleRequest.h"
#include "tools/drive/Sight.h"
#include "ui/screen/AllFadeObject.h"

namespace luminar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using ParamType = GameBattleSaveData::ParamType;
using SaveType = UserData::SaveType;
using enum Sight::Kind;

/// Both screens against a server that says what the real one rarely would. The player is user 1.
class RelationScreensTest : public ClientTest {
protected:
    // By default the friend list is empty and user/get answers 510 without data, so a profile is
    // there only if a test enters it with Know or gives another answer.
    RelationScreensTest() {
        UserData::instance().userInfoData.userId = "1";
        RegisterScenes();
        ListFriends("");
        Answer("user/get", Json(510));
    }

    // The rows go between the brackets as they stand, so they need their own commas; an empty
    // string makes an empty list.
    void ListFriends(std::string_view rows) { Answer("friend/get", Json(200, fmt::format(R"(,"friend":[{}])", rows))); }

    static void Know(const std::string& userId, const std::string& name) {
        UserInfoData profile;
        profile.userId = userId;
        profile.userNameIn = name;
        profile.nameState = UserNameState::OK;
        GlobalData::instance().SetUserInfo(profile);
    }

    void Open(std::string_view scene) {
        Scenes::Load(scene);
        StepSeconds(2);
    }

    static bool Sees(std::string_view text) { return !Sight::Find(TEXT, text).empty(); }

    // Takes the first match and moves the origin to the middle of the canvas, where taps are
    // measured from: on a canvas of 600 by 1000, pixel (300, 500) becomes (0, 0). If nothing
    // matches, at(0) throws, so the test fails instead of tapping elsewhere.
    static Vec2 PointOf(Sight::Kind kind, std::string_view name) {
        const Vec2 pixel = Sight::Flip(Sight::Find(kind, name).at(0).rect.Centre());
        return pixel - Vec2(Canvas::Width(), Canvas::Height()) / 2.f;
    }

    // The pause lets a dialog open or close before the next search of the screen.
    void TapOn(Sight::Kind kind, std::string_view name) {
        Tap(PointOf(kind, name));
        StepSeconds(1.5);
    }

    GameBattleSaveData& battles = GameBattleSaveData::instance();
};

TEST_F(RelationScreensTest, AFailedListLeadsBackToTheLogo) {
    // Cleared first, so that the true expected at the end can only come from this way back to the
    // title.
    TitleRequest::instance().viewTitleFlg = false;
    Answer("friend/get", Json(500));
    Open("Friend");
    Tap(PointOf(TEXT, "タイトルに戻ります。"));
    ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Transition"; }));
    EXPECT_EQ(TransitionController::route().nextScene, "Title");
    EXPECT_TRUE(TitleRequest::instance().viewTitleFlg);
}

TEST_F(RelationScreensTest, TheRingTurnsWhileTheServerIsAskedClearOfTheButtons) {
    // The request stays unanswered, which keeps the scene waiting with its ring on show. Open
    // would step past a fixed time, so the scene is loaded directly and watched.
    Withhold("friend/get");
    Scenes::Load("Friend");
    ASSERT_TRUE(StepUntil([] { return !Sight::Find(SPRITE, "loading").empty(); }, 2));
    const Rect ring = Sight::Find(SPRITE, "loading").at(0).rect;
    const auto frames = Sight::Find(SPRITE, "bottom_button_frame");
    ASSERT_THAT(frames, SizeIs(2));
    for (const Sight::Thing& frame : frames) EXPECT_TRUE(ring.Intersection(frame.rect).IsEmpty());
}

TEST_F(RelationScreensTest, TheTabsPartTheTableByWhomThePlayerBlocks) {
    // The value of block works as two bits: 1 is the player's own block, 2 the other's, 3 both.
    // Users 3 and 9 therefore go to the block tab, while user 6 stays with 2, 4, 5 and 8, which
    // makes five. User 7, with status 1, is in neither. Status 5 brings the applying tag and
    // status 6 the hold tag, so users 5 and 9 show the latter, one on each tab.
    ListFriends(
        R"({"id":2,"status":10,"name":"とても長い名前のなかま","name_status":10},{"id":3,"status":10,"block":1},)"
        R"({"id":4,"status":5},{"id":5,"status":6},)"
        R"({"id":6,"status":10,"block":2},{"id":7,"status":1},{"id":8,"status":10},)"
        R"({"id":9,"status":6,"block":3})");
    Open("Friend");
    // The scene opens with a question about a request; keeping it and closing the notice clears
    // the way to the table.
    TapOn(SPRITE, "button_text_keep_jp");
    TapOn(TEXT, "保留しました。");
    const auto cells = [] { return Sight::Find(SPRITE, "daily_base").size(); };

    EXPECT_EQ(cells(), 5u) << "friends, requests either way, and one who blocks only the player";
    EXPECT_TRUE(Sees("とても長い名前のなかま")) << "a long name is drawn smaller, not cut";
    EXPECT_THAT(Sight::Find(SPRITE, "icon_applying"), SizeIs(1));
    EXPECT_THAT(Sight::Find(SPRITE, "icon_hold"), SizeIs(1));
    TapOn(SPRITE, "tab_text_block_jp");
    EXPECT_EQ(cells(), 2u);
    EXPECT_THAT(Sight::Find(SPRITE, "icon_hold"), SizeIs(1)) << "a blocked user keeps the tag of his request";
}

TEST_F(RelationScreensTest, RecentOpponentsAreNamedShortlyAndTheUnknownForgotten) {
    // User 2 has no profile and user/get fails, so he drops out of the stored list; the other five
    // stay in order.
    battles.SetParam(ParamType::BATTLE_USER_ID_LIST, {"2", "3", "4", "5", "6", "7"});
    Know("3", "ちょうど五");
    Know("4", "aながいなまえ");
    Know("5", "Bob");
    Know("6", "😀😀😀😀😀😀");
    Know("7", "abcdefghijk");
    Open("Friend");
    EXPECT_THAT(battles.GetParam(ParamType::BATTLE_USER_ID_LIST), ElementsAre("3", "4", "5", "6", "7"));

    TapOn(SPRITE, "corner_button_text_search");
    // The results fit a width of ten, with a wide character and the ellipsis counted as two each.
    // Five wide characters make exactly ten and stay whole. "aながいなまえ" makes 13 and is cut to 7 +
    // 2, as one more wide character would make 11. "abcdefghijk" makes 11 and is cut to 8 + 2.
    for (const char* name : {"ちょうど五", "aながい…", "abcdefgh…"}) EXPECT_TRUE(Sees(name)) << name;
    // Asking for this user fails as well; once the error is closed, the search window must still
    // be there.
    TapOn(OBJECT, "GameUserIconObject");
    TapOn(TEXT, "エラーが発生しました。");
    EXPECT_TRUE(Sees("IDで検索します"));
}

TEST_F(RelationScreensTest, AFriendsRecordIsSummedAndCapped) {
    // The wins add up to 2147483652, more than a signed 32-bit integer holds, and must still show
    // as 999 and not as a negative number. The losses are 30 + 12 = 42. The second row has no
    // draws at all.
    ListFriends(R"({"id":2,"name":"Bob","status":10,"record":[{"type":1,"win":2147483647,"lose":30,"draw":1},)"
                R"({"type":2,"win":5,"lose":12}]})");
    Open("Friend");
    Tap(PointOf(SPRITE, "daily_base"));
    StepSeconds(1);
    EXPECT_THAT(Sight::Find(TEXT, "999"), SizeIs(2));
    EXPECT_TRUE(Sees("42"));
}

TEST_F(RelationScreensTest, OpponentsAreOfferedOnceAndMarkedByTheirRelation) {
    battles.SetParam(ParamType::REQUEST_VIEW_USER_ID_LIST, {"2", "3", "4", "5", "6"});
    battles.SetParam(ParamType::TOURNAMENT_GET_VIEW_POINT, 57);
    GlobalData::instance().gameMode = GameMode::ONLINE_RANKING;
    for (const char* userId : {"2", "3", "4", "5"}) Know(userId, fmt::format("あいて{}", userId));
    // User 3 is both friend and blocked, yet each sign is expected once, so the block takes the
    // place of the friend sign. User 6 has no profile and is not shown, which leaves four names.
    ListFriends(R"({"id":2,"status":10},{"id":3,"status":10,"block":3},{"id":4,"status":5},{"id":5,"status":6})");
    Open("Request");

    EXPECT_TRUE(Sees("獲得ランキング点：57点"));
    // The search matches part of a text, so the shared beginning counts all four.
    EXPECT_THAT(Sight::Find(TEXT, "あいて"), SizeIs(4));
    for (const char* once :
         {"history_sign_friend", "history_sign_block", "history_sign_applying", "button_text_block_jp"})
        EXPECT_THAT(Sight::Find(SPRITE, once), SizeIs(1)) << once;
    // Opening the scene uses up the list and the points, so a second visit would not offer the
    // same opponents again.
    EXPECT_THAT(battles.GetParam(ParamType::REQUEST_VIEW_USER_ID_LIST), IsEmpty());
    EXPECT_EQ(battles.GetParam(ParamType::TOURNAMENT_GET_VIEW_POINT), 0);
}

TEST_F(RelationScreensTest, ABlockCarriesTheReasonChosenLast) {
    battles.SetParam(ParamType::REQUEST_VIEW_USER_ID_LIST, {"2"});
    Know("2", "Rude");
    // The refusal leaves the user unblocked, so the same block can be sent repeatedly.
    Answer("friend/block", Json(500));
    Open("Request");
    // Sends the block from the open dialog, closes the error and opens the dialog again for the
    // next round, then returns the reason in the newest request. The dialog must be open
    // beforehand, hence the separate tap before the first call.
    const auto block = [&] {
        Tap({-130, -170});
        StepSeconds(1.5);
        TapOn(TEXT, "通信エラーが発生しました。");
        TapOn(SPRITE, "button_text_block_jp");
        const server::Form form = Asked("friend/block").back();
        return form.Find("reason") ? *form.Find("reason") : "none";
    };

    TapOn(SPRITE, "button_text_block_jp");
    EXPECT_EQ(block(), "1");
    TapOn(TEXT, "その他");
    TapOn(TEXT, "不快なアイコン画像");
    EXPECT_EQ(block(), "5");
    TapOn(TEXT, "不快なアイコン画像");
    // Closing takes nothing back: the next block still carries reason 5.
    TapOn(OBJECT, "CommonNGUIButtonClose");
    EXPECT_EQ(block(), "5");
}

TEST_F(RelationScreensTest, ALimitIsNamedOnlyByTheRequestThatCanReachIt) {
    struct Case {
        const char* path;
        int code;
        const char* text;
    };
    GlobalData::instance().serverConstantsData.blockMax = 30;
    battles.SetParam(ParamType::REQUEST_VIEW_USER_ID_LIST, {"2"});
    Know("2", "Rival");
    Open("Request");
    // Code 213 has its own text only for a request to a friend and 222 only for a block, where the
    // 30 comes from blockMax; the other pairs get the general error. Only the first row names
    // Case, since the type of the list is deduced from it.
    for (const auto [path, code, text] : {
             Case{"friend/apply", 213, "相手の登録できる友達の数が\n上限に達しています。"},
             {"friend/apply", 222, "通信エラーが発生しました。"},
             {"friend/block", 222, "あなたがブロックできる人数の\n上限に達しています。\n（最大30人まで）"},
             {"friend/block", 212, "通信エラーが発生しました。"},
             {"friend/block", 213, "通信エラーが発生しました。"},
         }) {
        Answer(path, Json(code));
        if (std::string_view(path) == "friend/apply") {
            TapOn(SPRITE, "button_text_request_jp");
            TapOn(SPRITE, "button_text_yes_jp");
        } else {
            TapOn(SPRITE, "button_text_block_jp");
            Tap({-130, -170});
            StepSeconds(1.5);
        }
        ASSERT_TRUE(Sees(text)) << path << " " << code;
        // Closing the message brings back the buttons that the next row taps.
        TapOn(TEXT, text);
    }
}

TEST_F(RelationScreensTest, ALostConnectionOnArrivalIsAskedAboutInPlainSight) {
    battles.SetParam(ParamType::REQUEST_VIEW_USER_ID_LIST, {"2"});
    Withhold("user/get");
    Open("Request");
    ASSERT_TRUE(StepUntil([] { return !Sight::Find(SPRITE, "button_text_yes_jp").empty(); }));
    // Leaves time for a fade to end, so that an alpha of 0 shows the question is not covered by
    // it.
    StepSeconds(1);
    EXPECT_EQ(AllFadeObject::instance().spFade->GetAlpha(), 0);

    // The answer must be in place before the tap on yes, which sends the request again.
    Answer("user/get", Json(200, R"(,"target_data":[{"user":{"id":2,"name":"Late"}}])"));
    TapOn(SPRITE, "button_text_yes_jp");
    EXPECT_TRUE(StepUntil([] { return Sees("Late"); }, 3));
}

TEST_F(RelationScreensTest, LeavingCountsTowardsTheAdverts) {
    struct Case {
        int limit, before, after;
        bool interstitial;
    };
    // With a limit of 3, the count goes from 0 to 1 without an advert, and from 2 it reaches 3,
    // which shows one and resets the count to 0. A limit of 0 turns the advert off, though 7 still
    // becomes 8. The movie count has the same limit but goes from 2 to 3 without a reset.
    for (const auto [limit, before, after, interstitial] : {Case{3, 0, 1, false}, {0, 7, 8, false}, {3, 2, 0, true}}) {
        GlobalData::instance().serverConstantsData.playEndInterAdCount = limit;
        GlobalData::instance().serverConstantsData.playEndMovieAdCount = limit;
        UserData::instance().SetParam(SaveType::PLAY_END_INTERSTITIAL_CNT, before);
        UserData::instance().SetParam(SaveType::PLAY_END_AD_MOVIE_CNT, before);
        TransitionController::route() = {};
        // An empty scene stands in for the transition, so the run halts there with its route still
        // readable; the route is cleared first so that no earlier row shows through.
        Scenes::Register("Transition", []() -> Component& { return Node::CreateRoot("Halt").Add<Component>(); });
        Open("Request");
        Tap(PointOf(OBJECT, "CommonNGUIButtonBottom"));
        ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Transition"; }));

        EXPECT_EQ(TransitionController::route().nextScene, "Lobby");
        EXPECT_EQ(TransitionController::route().flgViewInterstitial, interstitial);
        EXPECT_EQ(UserData::instance().GetParam(SaveType::PLAY_END_INTERSTITIAL_CNT), after);
        EXPECT_EQ(UserData::instance().GetParam(SaveType::PLAY_END_AD_MOVIE_CNT), before + 1) << "no movie is loaded";
    }
}

}  // namespace
}  // namespace luminar
