/*
 * Follows a user's icon from the bytes the server sends to the texture on screen. IconReply builds
 * an answer, ClientTest serves it under "bin/gicon", and calling GetUserIcon on the cache is what
 * starts a download, so looking an icon up is part of the set-up as well as the check. Game time
 * moves only through the Step calls, after which the tests look at the icon and at how many
 * requests the server counted. One test swaps the scripted server for a real backend.
 */
#include "base/Numbers.h"
#include "client/ConnectJsonObject.h"
#include "client/icons/GameUserIconObject.h"
#include "client/icons/IconAnswer.h"
#include "client/icons/UserIconCache.h"
#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "core/user/UserData.h"
#include "core/util/Util.h"
#include "friends/data/FriendDataManager.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/TextureWidget.h"
#include "server/Backend.h"
#include "tests/client/ClientTest.h"

namespace luminar {
namespace {

using enum UserIconState;
using testing::SizeIs;

class IconTest : public ClientTest {
protected:
    // Looked up on every call, so a test can go on using it after Restart.
    static UserIconCache& Cache() { return UserIconCache::instance(); }
    // The side length doubles as a mark: a test can tell by the width which picture it got back.
    static Bytes Png(int side = 8) { return Image::Blank(side, side).EncodePng(); }

    static std::string IconReply(const Bytes& image) {
        Bytes bytes{200, 0, 1};
        // The block's size covers what follows it: two bytes, the image's four-byte length and the
        // image. An image of 100 bytes gives 106.
        Util::WriteByteFromInt(bytes, 6 + Count(image));
        bytes.insert(bytes.end(), {10, 3});
        Util::WriteByteFromString(bytes, AsText(image));
        return std::string(AsText(bytes));
    }

    static GameUserIconObject& CreateIcon(std::string_view userId) {
        return GameUserIconObject::Create(Canvas::CreatePanel(Canvas::CreateRoot(), "Panel", 0), userId,
                                          IconType::PLAYER);
    }
};

TEST_F(IconTest, AnswersAreReadWithinTheirSizes) {
    const struct {
        const char* what;
        Bytes bytes;
        bool failed;
        bool usable;
    } cases[] = {
        {"only a code", {200, 0}, false, false},
        {"no icon", {200, 0, 0}, false, false},
        {"an icon", {200, 0, 1, 7, 0, 0, 0, 12, 3, 1, 0, 0, 0, 99}, false, true},
        {"a refused icon", {200, 0, 1, 7, 0, 0, 0, 11, 3, 1, 0, 0, 0, 99}, false, false},
        {"a block without its image", {200, 0, 1, 6, 0, 0, 0, 10, 3, 1, 0, 0, 0, 99}, false, false},
        {"a cut image", {200, 0, 1, 7, 0, 0, 0, 10, 3, 255, 255, 255, 127, 99}, true, false},
        {"a negative size", {200, 0, 1, 7, 0, 0, 0, 10, 3, 255, 255, 255, 255, 99}, true, false},
        // Reading it once overflowed what was read past the block's end: no answer differs, so only the run under
        // the sanitizers sees that.
        {"a block of a negative size", {200, 0, 1, 0, 0, 0, 128, 10, 3, 1, 0, 0, 0, 99}, false, false},
        {"maintenance that is none", {132, 3, 1, 0, 1, 7, 0, 0, 0, 10, 3, 1, 0, 0, 0, 99}, false, true},
        {"maintenance", {132, 3, 1, 2}, true, false},
        {"an unknown code", {7, 7}, true, false},
        {"nothing", {}, true, false},
    };
    for (const auto& [what, bytes, failed, usable] : cases) {
        const IconAnswer answer = IconAnswer::Read(bytes);
        EXPECT_EQ(answer.failed, failed) << what;
        EXPECT_EQ(answer.HasUsableIcon(), usable) << what;
    }
}

TEST_F(IconTest, WhoIsShownWhichIcon) {
    const struct {
        UserIconState state;
        bool knownProfile, isFriend, someNgOk, shown;
    } cases[] = {
        {OK, true, false, false, true},      {NONE_CHECK, true, true, true, false},
        {NG, true, true, true, false},       {SOME_NG, true, false, false, false},
        {SOME_NG, true, false, true, true},  {SOME_NG, true, true, false, true},
        {OK, false, false, false, true},     {SOME_NG, false, false, true, false},
        {SOME_NG, false, true, false, true},
    };
    int number = 0;
    // A fresh id per case keeps profiles, friends and cached icons of earlier cases out of the
    // later ones. Cases 5 and 8 differ in the profile alone: without it, someNgOk does not bring
    // out a SOME_NG icon, while being a friend still does in case 9.
    for (const auto& [state, knownProfile, isFriend, someNgOk, shown] : cases) {
        const std::string id = std::to_string(++number);
        if (isFriend) FriendDataManager::instance().ReadResponce(MyJsonObject(R"([{"status":10,"id":)" + id + "}]"));
        if (knownProfile) GlobalData::instance().SetUserInfo({id, state, 1});
        Cache().SetCache(id, 1, state, Png());
        EXPECT_EQ(Cache().GetUserIcon(id, someNgOk) != nullptr, shown) << "case " << id;
    }
}

TEST_F(IconTest, OnlyThePlayersOwnIconOutlastsTheRun) {
    UserData::instance().userInfoData.userId = "7";
    // Saved before the icon is cached, so that after Restart the game still knows that "7" is the
    // player.
    UserData::instance().Save();
    Cache().SetCache("8", 1, OK, Png());
    Cache().SetCache("7", 1, NONE_CHECK, Png(16));
    Restart();
    ASSERT_TRUE(Cache().GetUserIcon("7", false));
    EXPECT_EQ(Cache().GetUserIcon("7", false)->width(), 16);
    EXPECT_FALSE(Cache().GetUserIcon("8", false));

    // The player's own state now decides: NG yields the block icon in place of the cached picture,
    // not null.
    UserData::instance().userInfoData.iconState = NG;
    EXPECT_EQ(Cache().GetUserIcon("7", false), Cache().GetBlockIcon());
}

TEST_F(IconTest, BadAnswersDoNotStopTheQueueAndAreNotAskedForAgain) {
    // Some 13 bytes precede the image, so the cut at 20 leaves 7 bytes of a picture announced at
    // full length.
    const std::string replies[] = {IconReply(Png()).substr(0, 20), IconReply(Png(1025)), IconReply(Png())};
    int number = 0;
    for (const std::string& reply : replies) {
        Answer("bin/gicon", reply);
        Cache().GetUserIcon(std::to_string(++number), false);
        StepSeconds(1);
    }
    EXPECT_FALSE(Cache().GetUserIcon("1", false));
    EXPECT_FALSE(Cache().GetUserIcon("2", false));
    EXPECT_TRUE(Cache().GetUserIcon("3", false));
    // Users 1 and 2 were looked up again above. Had that queued them anew, these two seconds would
    // bring more than the three requests.
    StepSeconds(2);
    EXPECT_THAT(Asked("bin/gicon"), SizeIs(3));
}

TEST_F(IconTest, AFailedDownloadIsTriedFourTimesAndAgainOnlyAfterTheHourlyRefresh) {
    const auto shown = [] { return Cache().GetUserIcon("5", false) != nullptr; };
    // There is no answer yet, so each try gets a 503. The lookup is repeated for ten seconds, yet
    // the requests stop at four.
    EXPECT_FALSE(StepUntil(shown, 10));
    EXPECT_THAT(Asked("bin/gicon"), SizeIs(4));

    Answer("bin/gicon", IconReply(Png()));
    // A good answer alone changes nothing; the fifth request has to wait until REFLASH_RATE
    // seconds have passed.
    EXPECT_FALSE(StepUntil(shown, 10));
    StepSeconds(UserIconCache::REFLASH_RATE);
    EXPECT_TRUE(StepUntil(shown, 2));
    EXPECT_THAT(Asked("bin/gicon"), SizeIs(5));
}

TEST_F(IconTest, MoreWidgetsThanTheQueueHoldsAllGetTheirIcons) {
    Answer("bin/gicon", IconReply(Png()));
    Ref<GameUserIconObject> last;
    for (int id = 1; id <= 7; ++id) last = CreateIcon(std::to_string(id));
    EXPECT_TRUE(Cache().isDefaultIcon(last->texIcon->texture));
    // Width 8 is the scripted picture. The last widget is watched because it is the one that waits
    // longest if the queue turns the overflow away.
    EXPECT_TRUE(StepUntil([&] { return last->texIcon->texture->width() == 8; }, 6));
    EXPECT_THAT(Asked("bin/gicon"), SizeIs(7));
}

TEST_F(IconTest, AnUploadedIconComesBackFromTheRealServer) {
    const TemporaryFolder folder;
    server::Backend backend({.dataFolder = folder.path()});
    runtime->SetServerUrl(backend.baseUrl());
    ConnectJsonObject& request = ConnectJsonObject::CreateObject();
    request.Request(ConnectType::CREATE_USER, {{CSK_NAME, "Alice"}});
    ASSERT_TRUE(StepUntil([&] { return request.isDone; }));
    request.Init(ConnectType::CHNAGE_ICON).SetTypeFormData(CSK_ICON, UserIconCache::DefaultIconPng()).ConnectBinary();
    ASSERT_TRUE(StepUntil([&] { return request.isDone; }));
    ASSERT_EQ(request.responseCode, ResponseCode::SUCCESS);

    // Approved before the first lookup, so that the first answer can already carry the icon.
    ASSERT_EQ(backend.Admin({"moderate", UserData::OwnId(), "icon", "approve"}).status, 0);
    EXPECT_TRUE(StepUntil([] { return Cache().GetUserIcon(UserData::OwnId(), false) != nullptr; }, 2));
}

TEST_F(IconTest, ALongPressFiresOnceAndTheClickStillFollows) {
    std::vector<std::string> events;
    GameUserIconObject& icon = CreateIcon("5");
    icon.SetLongPressAction([&](std::string id) { events.push_back("held " + id); });
    icon.SetClickAction([&](std::string id) { events.push_back("clicked " + id); });
    Tap({0, 0});
    // The pause shows that a tap leaves no long press running: "held" must not appear until the
    // second, three-second press.
    StepSeconds(2);
    Press({0, 0});
    StepSeconds(3);
    Release();
    EXPECT_THAT(events, testing::ElementsAre("clicked 5", "held 5", "clicked 5"));
}

}  // namespace
}  // namespace luminar
