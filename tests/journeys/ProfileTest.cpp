/*
 * Plays a player's name and icon through the running game: first choice, refusal, the limit of one
 * change a day, and locks by moderators. Scripts of commands go to the Player, and many
 * expectations sit inside them as a wait or tap on the text that should appear. Admin commands
 * look at or change the server's side between steps. The order within a test matters, since each
 * step builds on the name, icon or used-up change that the earlier ones left.
 */
#include "base/Text.h"
#include "platform/render/Image.h"
#include "tests/journeys/Steps.h"

namespace luminar {
namespace {

// Must fall on a later day than the steps before it, so that the daily limit has run out and a
// refusal can only come from the lock.
constexpr char TOMORROW[] = "2026-06-16T09:00";

/// Lays a file ready as the image picker's next answer.
void Pick(Player& player, const Bytes& content) {
    // The path is the same on each call, so a second Pick overwrites the first file. A failed
    // ASSERT leaves only this helper, not the test that called it.
    const Path file = player.dataFolder() / "picked";
    ASSERT_TRUE(WriteFileAtomically(file, content));
    player.Do("pick " + file.string());
}

// A true PNG, unlike the plain text that the tests pick first: 900 × 600 pixels of four bytes make
// 2,160,000 bytes, each of them 200.
Bytes Photograph() {
    return Image{900, 600, Bytes(900 * 600 * 4, 200)}.EncodePng();
}

// Stops after submitting the field, so the caller still has to answer the dialog with yes, no or
// cancel.
void TypeName(Player& player, const std::string& name) {
    player.Do("tap object InputObject\ntype " + name + "\nsubmit");
}

// Reads the server's own list, which shows that a name was stored there and not merely drawn on
// the screen.
std::string NamesOnServer(Player& player) {
    return player.Do("admin users")["text"];
}

TEST(ProfileTest, ANewPlayerReachesTheMenuOnlyWithANameThatTheServerTakes) {
    Player player({"--screen", "640x960"});
    player.Do("tap object GameStart\nwait object InputObject");
    player.Shot("welcome");
    player.Do("tap sprite button_text_decide_jp\ntap text 名前を入力してください。");

    // The word gets as far as the confirmation and is refused only once that is accepted. It is
    // cancelled once on the way, to see that the field keeps it.
    TypeName(player, "ばかやろう");
    player.Do("tap sprite button_text_decide_jp\ntap sprite button_text_cancel_jp");
    player.Do("wait object InputObject\ntap sprite button_text_decide_jp\nwait object TitleInitUserInfoConfirmDialog");
    EXPECT_TRUE(player.SeesText("ばかやろう\nで名前登録を行います。")) << "cancelling keeps what was typed";
    player.Shot("welcome-confirm");
    player.Do("tap sprite button_text_decide_jp\ntap text 禁止文字が含まれています。");

    player.Restart();
    player.Do("tap object GameStart");
    RegisterName(player, "こはる");
    player.Do("wait text ふたりで遊ぶ");
    EXPECT_TRUE(Contains(NamesOnServer(player), "こはる"));

    // The same tap now leads straight to the menu, because the name has been registered.
    player.Restart();
    player.Do("tap object GameStart\nwait text ふたりで遊ぶ");
}

TEST(ProfileTest, TheFirstIconMustBeAPictureAndDoesNotUseUpTheDaysChange) {
    Player player;
    Pick(player, ToBytes("a letter"));
    player.Do("tap object GameStart\ntap object GameUserIconObject\ntap text エラーが発生しました。");
    Pick(player, Photograph());
    player.Do("tap object GameUserIconObject");

    TurnToTile(player, "record");
    // The confirmation for a change appears here instead of the once-a-day message, so setting the
    // first icon has not counted.
    player.Do("tap object GameUserIconObject\nwait object UserIconSetConfirmDialog");
    player.Shot("icon");
}

TEST(ProfileTest, TheNameChangesOnceADayUnlessTheModeratorsHaveRefusedIt) {
    Player player;
    const auto rename = [&](const std::string& name) {
        TurnToTile(player, "record");
        TypeName(player, name);
    };
    rename("みなと");
    player.Do("wait object TitleChangeUserInfoConfirmDialog");
    player.Shot("change-confirm");
    player.Do("tap sprite button_text_no_jp\nwait text ルミナ");
    // A refused name leaves the old one and does not spend the day's change: the next rename still
    // goes through, and only the one after it meets the limit.
    rename("ばかやろう");
    player.Do("tap sprite button_text_yes_jp\ntap text 禁止文字が含まれています。\nwait text ルミナ");
    rename("みなと");
    player.Do("tap sprite button_text_yes_jp\ntap object CommonNGUIButtonClose");
    rename("あおい");
    player.Do("tap text 名前の変更は１日１回です。\nwait text みなと");

    // The clock has not moved on, so it is the rejection that lets a second change through on the
    // same day.
    player.Do("admin moderate 1 name reject");
    player.Restart();
    player.Do("tap sprite button_text_check_jp");
    rename("あおい");
    player.Do("tap sprite button_text_yes_jp\nwait object InheritConfirmDialog");
    EXPECT_TRUE(Contains(NamesOnServer(player), "あおい"));

    player.Do("admin lock 1 name on");
    player.Restart({"--now", TOMORROW});
    rename("ひなた");
    player.Do("wait text 名前を変更できません。");
}

TEST(ProfileTest, TheIconChangesOnceADayButGoingBackToTheDefaultIsFree) {
    Player player;
    TurnToTile(player, "record");
    // The extra run gives the dialog time to reappear, should it do so, before the check below.
    player.Do("tap object GameUserIconObject\ntap sprite button_text_reset_jp\nwait object ArrowLeft\nrun 1");
    EXPECT_FALSE(player.SeesSprite("button_text_reset_jp")) << "the dialog must not come back by itself";

    // Neither the reset above nor this failed upload uses up the change, as the photograph is
    // accepted afterwards and only a further try is turned down.
    Pick(player, ToBytes("a letter"));
    player.Do("tap object GameUserIconObject\ntap sprite button_text_change_jp\ntap sprite button_text_yes_jp");
    player.Do("tap text エラーが発生しました。\nwait object ArrowLeft\nrun 1");
    Pick(player, Photograph());
    player.Do("tap object GameUserIconObject\ntap sprite button_text_change_jp\ntap sprite button_text_yes_jp");
    player.Do("wait object ArrowLeft\nrun 1");
    player.Shot("icon-changed");
    player.Do("tap object GameUserIconObject\ntap text アイコンの変更は１日１回です。");

    player.Do("admin lock 1 icon on");
    player.Restart({"--now", TOMORROW});
    TurnToTile(player, "record");
    player.Do("tap object GameUserIconObject\nwait text アイコン機能が停止されています。");
}

}  // namespace
}  // namespace luminar
