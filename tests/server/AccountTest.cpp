#include <png.h>

#include "base/BinaryReader.h"
#include "server/store/Database.h"
#include "tests/server/BackendFixture.h"

namespace luminar::server {
namespace {

using AccountTest = BackendFixture;

/// The game's reader knows only whole numbers and texts.
void ExpectReadable(const Json& value) {
    if (value.is_structured()) {
        for (const Json& child : value) ExpectReadable(child);
    } else {
        EXPECT_TRUE(value.is_string() || value.is_number_integer()) << value.dump();
    }
}

std::string Png(png_uint_32 side) {
    png_image image{.version = PNG_IMAGE_VERSION, .width = side, .height = side, .format = PNG_FORMAT_GRAY};
    const Bytes pixels(PNG_IMAGE_SIZE(image), 0x80);
    std::string file(1 << 16, '\0');
    png_alloc_size_t size = file.size();
    png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr);
    return file.substr(0, size);
}

TEST_F(AccountTest, BootCarriesEveryBlockInAFormTheGameCanRead) {
    ApiPlayer alice = NewPlayer("アリス"), bob = NewPlayer("Bob");
    Befriend(alice, bob);
    Admin("news お知らせ one\\n\"two\"");
    const std::string text = alice.PostRaw("boot/top");
    Json boot = Json::parse(text);

    ExpectReadable(boot);
    EXPECT_TRUE(Contains(text, R"("name":"アリス")"));
    EXPECT_TRUE(Contains(text, R"("body":"one\r\n＂two＂")"));
    for (const char* block : {"user_data", "define", "switch", "life_data", "ad_data", "resource", "mst_data", "friend",
                              "challenge_progress", "trigger_data", "event_data", "event_user", "news", "gift"}) {
        EXPECT_TRUE(boot.contains(block)) << block;
    }
    EXPECT_EQ(boot["game_record"].size(), 7u) << "the seven modes, and no collection or mission record";
    for (const Json& statistics : boot["game_record"]) EXPECT_EQ(statistics.size(), 16u);
    EXPECT_EQ(boot["system"]["date"], "2026-03-15 12:00:00");
    EXPECT_EQ(boot["user_data"]["friend_id"].dump().size(), 9u);
    EXPECT_TRUE(Has(boot["define"], {{"recovery_life_max", 5}, {"download_url", "http://lounge.test/assets"}}));
    EXPECT_TRUE(
        Has(boot["resource"], {{"baseurl", "http://lounge.test/assets/resource"}, {"list", {"music.unity3d"}}}));
}

TEST_F(AccountTest, VersionsRiseOnlyWhenTheContentChanges) {
    ApiPlayer player = NewPlayer();
    Restart();
    Json boot = player.Post("boot/top", {{"mstver", 1}});
    EXPECT_FALSE(boot.contains("mst_data"));
    EXPECT_EQ(boot["resource"]["resver"], 1);

    Write("share/masters/mission.json", R"([{"mission_id":1}])");
    Write("share/host/resource/music.unity3d", "a new tune");
    Restart();
    boot = player.Post("boot/top", {{"mstver", 1}});
    EXPECT_EQ(boot["mst_data"]["ver_mst"], 2);
    EXPECT_EQ(boot["resource"]["resver"], 2);
}

TEST_F(AccountTest, ARepeatedRegistrationGivesTheSameUserUntilHeHasBooted) {
    const auto registerDevice = [&] {
        ApiPlayer player{options.port, "device"};
        player.Post("create/top", {{"name", "Ph\"one"}});
        return player;
    };
    ApiPlayer first = registerDevice();
    EXPECT_EQ(registerDevice().id, first.id);
    EXPECT_EQ(first.Boot()["user_data"]["name"], "Phone");
    EXPECT_NE(registerDevice().id, first.id);
}

TEST_F(AccountTest, CallersMustProveWhoTheyAre) {
    ApiPlayer alice = NewPlayer(), bob = NewPlayer("Bob");
    const std::string firstToken = alice.token;
    const std::pair<Json, int> cases[] = {
        {{{"userid", bob.id}}, 201},   {{{"userid", 999}}, 201}, {{{"appid", bob.deviceId}}, 201},
        {{{"token", bob.token}}, 201}, {{{"token", ""}}, 201},   {{{"userid", "1 OR 1"}}, 400},
    };
    for (auto [forgery, code] : cases) {
        forgery["name"] = "Mallory";
        EXPECT_EQ(alice.Code("user/cname", forgery), code) << forgery.dump();
    }
    EXPECT_EQ(alice.Code("boot/top", {{"appid", bob.deviceId}}), 201);
    EXPECT_EQ(alice.Code("log/error", {{"token", ""}, {"error", "oops"}}), 200);
    EXPECT_EQ(Admin("errors"), "user 1: oops\n");
    EXPECT_EQ(Admin("users Mallory"), "");

    Restart();
    alice.Boot();
    EXPECT_EQ(alice.Code("resume/top", {{"token", firstToken}}), 200);
}

TEST_F(AccountTest, TheDatabaseHoldsNoSecret) {
    ApiPlayer player = NewPlayer();
    const std::string code = player.Post("trcode/top")["transcode"]["code"];
    backend.reset();
    const Bytes database = *ReadFile(options.dataFolder / "server.db");
    ASSERT_TRUE(Contains(AsText(database), "Lounge Phone 7"));
    for (const std::string& secret : {player.deviceId, player.token, code})
        EXPECT_FALSE(Contains(AsText(database), secret));
}

TEST_F(AccountTest, NamesAreChecked) {
    ApiPlayer player = NewPlayer();
    const std::pair<const char*, int> cases[] = {
        {"あいうえおかきくけこさし", 200},
        {"", 202},
        {"12345678901234567", 203},
        {"xＦｕCkx", 204},
        {"a\"b", 204},
        {"a\\b", 204},
        {"a\nb", 204},
        {"a\u0085b", 204},
        {"\xFF", 204},
        {"  ", 204},
        {"\u3000 \u3000", 204},
        {"evil\u202Egnp.exe", 204},
        {"a\u2067b", 204},
        {"Bo\u200Bb", 204},
        {"\uFEFFBob", 204},
        // Blanks that are letters or symbols by their class, and what hides or steers wherever it stands.
        {"\u3164", 204},
        {"\u115F\u1160", 204},
        {"\uFFA0", 204},
        {"\u2800\u2800", 204},
        {"Bo\u3164b", 204},
        {"\U000E0041", 204},
        {"Bo\U000E0062b", 204},
        {"\uFE0F", 204},
        {"Bob\uFE0F", 204},
        {"\u0301Bob", 204},
        {"Bo \u20DDb", 204},
        {"Bo\u00ADb", 204},
        {"Bo\u034Fb", 204},
        {"Bo\u180Bb", 204},
        {"Bo\u206Ab", 204},
        {"Bo\u206Fb", 204},
        {"Bo\uFFF9b\uFFFB", 204},
        {"Bo\U0001D173b", 204},
        {"Bo\u17B4b\u17B5", 204},
        {"Bo\u2028b", 204},
        {"Bo\u2029b", 204},
        {"\U0001F600\u200D", 204},
        {"a\u200D\U0001F600", 204},
        // Banned words under marks, spacing voiced marks, in parenthesised letters, or spread out.
        {"死\u0301ね", 204},
        {"fu\u0301ck", 204},
        {"s\u0323hit", 204},
        {"キチカ\u309Bイ", 204},
        {"ｷﾁｶ\u309Bｲ", 204},
        {"\u24A1\u24B0\u249E\u24A6", 204},
        {"f u c k", 204},
        {"S.H.I.T", 204},
        {"xfu\u0301ckx", 204},
        {"f\u00FAck", 204},
        // Banned words alone, or in a word that is no romanised Japanese.
        {"shit", 204},
        {"Shit Head", 204},
        {"BITCH", 204},
        {"bullshit", 204},
        {"fuckyou", 204},
        {"Shitty", 204},
        {"xfuckx", 204},
        // What draws nothing or stands for nothing: blank symbols, the object stand-in, private use, code points
        // that are unassigned or never will be, and a letter buried under marks.
        {"\U0001D159", 204},
        {"Bo\U0001D159b", 204},
        {"Bo\uFFFCb", 204},
        {"Bo\uE000b", 204},
        {"Bo\U000F0041b", 204},
        {"Bo\u0378b", 204},
        {"Bo\U0001D455b", 204},
        {"Bo\uFDD0b", 204},
        {"Bo\uFFFFb", 204},
        {"Bo\U0010FFFFb", 204},
        {"B\u0301\u0302\u0303\u0304\u0306\u0307\u0308\u030A\u030B\u030C\u0323\u0324\u0325\u0326\u0327", 204},
        {"B\u0301\u0302\u0303\u0304\u0306", 204},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(player.Code("user/cname", {{"name", name}}), code) << name;
    EXPECT_TRUE(Has(player.Post("user/cname", {{"name", cases[0].first}})["user_data"],
                    {{"name", cases[0].first}, {"name_status", 10}, {"name_ver", 1}}));

    // What the name field can give: blanks inside, either width, half-width kana with their marks, combining marks,
    // characters beyond the basic plane, emoji with their styles, tones, keycaps and joins, and the variants of
    // ideographs and Mongolian letters; and romanised names whose words only run into a banned word once their blank
    // is gone.
    for (const char* name :
         {" Bob ", "Ｒｅｖｅ　２", "ﾘﾊﾞｰｼﾟ", "Cafe\u0301", "か\u3099", "\U0001F600ﾘﾊﾞｰｼ", "<&>%+=", "Bob\u2764\uFE0F",
          "\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F3F3\uFE0F\u200D\U0001F308",
          "\U0001F44D\U0001F3FD\u200D\u2642\uFE0F", "1\uFE0F\u20E3", "\U0001F1EF\U0001F1F5", "\u845B\U000E0100",
          "\u1820\u180B", "\u2800Bob", "Zo\u00EB", "Zoe\u0308", "やまだ太郎", "Vie\u0323\u0302t", "\u0E17\u0E35\u0E48",
          "\u2764\uFE0F", "sushi", "Hiroshi Tanaka", "Yasushi T."}) {
        EXPECT_EQ(player.Code("user/cname", {{"name", name}}), 200) << name;
    }
    EXPECT_EQ(player.Code("user/cname", {{"name", "B\u0301\u0302\u0303\u0304"}}), 200) << "as many marks as may be";
    // Japanese surnames and places in Latin letters, whose syllables run across a banned word, whichever way the name
    // comes in.
    for (const char* name : {"Yamashita", "Kinoshita Yuki", "Matsushita", "Morishita", "Takeshita Ken", "Miyashita",
                             "Shitara", "Mori Shitara", "Bitchu"}) {
        EXPECT_EQ(player.Code("user/cname", {{"name", name}}), 200) << name;
        EXPECT_EQ(NewPlayer(name).Boot()["user_data"]["name"], std::string(name));
    }
    Admin("lock 1 name on");
    EXPECT_EQ(player.Code("user/cname", {{"name", "Other"}}), 503);
    EXPECT_EQ(player.Boot()["user_data"]["status"], 4);
}

// A rejection outlasts renaming, unless the operator takes it back; a database from before remembers the names that
// are rejected at the time.
TEST_F(AccountTest, ARejectedNameCannotComeBack) {
    ApiPlayer player = NewPlayer();
    const auto rename = [&](const char* name) { return player.Code("user/cname", {{"name", name}}); };
    Admin("moderate 1 name reject");
    EXPECT_EQ(rename("Alicia"), 200);
    // Nor in another width or case, with blanks around it or inside, with marks or signs added.
    for (const char* same : {"Alice", "ＡＬＩＣＥ", "alice", " Alice\u3000", "\U0001D400lice", "A l i c e",
                             "Ali\u0301ce", "Alice.", "A.lice", "A\u30FBlice", "\u24B6lice"})
        EXPECT_EQ(rename(same), 204) << same;
    EXPECT_EQ(rename("Alicee"), 200);

    Admin("moderate 1 name reject");
    EXPECT_EQ(rename("ヤマダ"), 200);
    Admin("moderate 1 name reject");
    for (const char* same : {"ヤマタ\u309B", "ヤ・マ・ダ", "ﾔﾏﾀﾞ", "ヤ マ ダ"}) EXPECT_EQ(rename(same), 204) << same;
    for (const char* other : {"ヤマタ", "ヤマタ\u309C", "ヤマダ2"}) EXPECT_EQ(rename(other), 200) << other;

    Admin("moderate 1 name reject");
    Admin("moderate 1 name approve");
    EXPECT_EQ(rename("Ann"), 200);
    EXPECT_EQ(rename("Alicia"), 200);

    Admin("moderate 1 name reject");
    backend.reset();
    Database(options.dataFolder / "server.db")
        .RunScript(
            "DROP INDEX spent_transfer_codes; ALTER TABLE transfer_codes DROP COLUMN spent;"
            "DROP TRIGGER user_changed; DROP TABLE user_changes; DROP TABLE rejected_names; "
            "DROP TABLE new_accounts; PRAGMA user_version = 1");
    Restart();
    EXPECT_EQ(rename("Ann"), 200);
    EXPECT_EQ(rename("Alicia"), 204);
}

// While a name is rejected, or shown to friends only, the others see the device's model in its place, so the model
// that a device reports, as it registers or takes an account over, is held to what a name is.
TEST_F(AccountTest, TheModelThatStandsInForANameIsCheckedLikeOne) {
    ApiPlayer viewer = NewPlayer("Viewer");
    const std::pair<const char*, const char*> models[] = {
        {"Lounge7", "Lounge7"},  {"ｷﾁｶﾞｲ", "プレイヤー"}, {"Phone 死\u00ADね", "プレイヤー"},
        {"死 ね", "プレイヤー"}, {"   ", "プレイヤー"},   {"\u3164", "プレイヤー"},
        {"fu\u0301ck", "プレイヤー"}, {"ｷﾁｶ\u309Bｲ", "プレイヤー"}, {"S.H.I.T", "プレイヤー"},
        {"\U0001D159", "プレイヤー"}, {"Lounge\uE0007", "Lounge7"}, {"Zoe\u03087", "Zoe\u03087"},
        {"Shitara7", "Shitara7"}, {"Shitty7", "プレイヤー"}, {"Lounge Takamashita", "プレイヤー"},
    };
    for (const auto& [model, shown] : models) {
        ApiPlayer player{options.port, fmt::format("device-of-{}", model)};
        player.Post("create/top", {{"name", "Rude"}, {"device", model}});
        Admin(fmt::format("moderate {} name reject", player.id));
        const Json profile = viewer.Post("user/get", {{"targetid", player.id}})["target_data"][0]["user"];
        EXPECT_EQ(profile["name"], shown) << model;

        ApiPlayer newDevice = NewPlayer(fmt::format("Fresh {}", model));
        Admin(fmt::format("moderate {} name approve", player.id));
        const Json code = player.Post("trcode/top")["transcode"]["code"];
        newDevice.Post("trans/top", {{"name", "Rude"}, {"code", code}, {"device", model}});
        Admin(fmt::format("moderate {} name friends-only", player.id));
        EXPECT_EQ(viewer.Post("user/get", {{"targetid", player.id}})["target_data"][0]["user"]["device"], shown)
            << "taken over by a device that says it is " << model;
    }
}

// A name, model or report longer than its limit in UTF-16 units loses its last clusters whole: no flag is halved, no
// family loses its members, no emoji its skin tone and no letter its accent.
TEST_F(AccountTest, TooLongTextsAreCutBetweenClusters) {
    const std::string letters = "ABCDEFGHIJKLMN";  // 14 of the name's 16 units
    const std::pair<std::string, std::string> names[] = {
        {letters + "\U0001F1EF\U0001F1F5", letters},
        {letters + "\U0001F468\u200D\U0001F469\u200D\U0001F467", letters},
        {letters + "\U0001F44D\U0001F3FD", letters},
        {letters + "Ze\u0301", letters + "Z"},
        {"ABCDEFGHIJKL\U0001F44D\U0001F3FD\u00E9", "ABCDEFGHIJKL\U0001F44D\U0001F3FD"},
    };
    for (const auto& [name, kept] : names) {
        ApiPlayer player{options.port, "device-of-" + name};
        player.Post("create/top", {{"name", name}});
        EXPECT_EQ(player.Boot()["user_data"]["name"], kept) << name;
    }

    // The model is kept to 64 units, and where it stands in for a name, to the name's 16.
    const std::string model = letters + "\U0001F1EF\U0001F1F5" + std::string(44, 'x');
    ApiPlayer player{options.port, "a long model"};
    player.Post("create/top", {{"name", "Rude"}, {"device", model + "\U0001F1EF\U0001F1F5"}});
    Admin(fmt::format("moderate {} name reject", player.id));
    const Json profile = NewPlayer().Post("user/get", {{"targetid", player.id}})["target_data"][0]["user"];
    EXPECT_EQ(profile["device"], model);
    EXPECT_EQ(profile["name"], letters);

    const std::string report(3999, 'x');
    EXPECT_EQ(player.Code("log/error", {{"error", report + "e\u0301"}}), 200);
    const std::string errors = Admin("errors");
    EXPECT_EQ(errors.size(), fmt::format("user {}: ", player.id).size() + report.size() + 1);
    EXPECT_TRUE(errors.ends_with("x\n"));
}

TEST_F(AccountTest, IconsMustDecodeAndComeBackInTheBinaryLayout) {
    ApiPlayer player = NewPlayer();
    const auto fetch = [&] { return player.PostRaw("bin/gicon", {{"targetid", player.id}}); };
    const std::string png = Png(128), noIcon("\xC8\0\0", 3);
    const std::string chunkBeforeHeader = png.substr(0, 8) + std::string("\0\0\0\0prVt\0\0\0\0", 12) + png.substr(8);
    for (const std::string& bad : {std::string("text"), png.substr(0, png.size() / 2), Png(513), chunkBeforeHeader}) {
        EXPECT_EQ(player.Code("user/cicon", {{"icon", bad}}), 430);
    }
    EXPECT_EQ(fetch(), noIcon);

    player.Post("user/cicon", {{"icon", png}});
    EXPECT_TRUE(
        Has(player.Post("user/cicon", {{"icon", png}})["user_data"], {{"icon_existing_flg", 1}, {"icon_ver", 1}}));
    const std::string answer = fetch();
    BinaryReader reader(AsBytes(answer));
    EXPECT_EQ(reader.ReadInt16(), 200);
    EXPECT_EQ(reader.ReadByte(), 1);
    EXPECT_EQ(reader.ReadInt32(), static_cast<int>(png.size()) + 6);
    EXPECT_EQ(reader.ReadByte(), 10);
    EXPECT_EQ(reader.ReadByte(), 1);
    EXPECT_EQ(reader.ReadInt32(), static_cast<int>(png.size()));
    EXPECT_EQ(answer.substr(13), png);

    Admin("moderate 1 icon reject");
    EXPECT_EQ(fetch(), noIcon);
    Admin("maintenance on soon");
    EXPECT_TRUE(fetch().starts_with(std::string("\x84\x03\x2F\x01\x13\0\0\0", 8) + "2026-03-15"));
}

TEST_F(AccountTest, ATransferMovesTheAccountAndShutsTheOldDeviceOut) {
    ApiPlayer oldDevice = NewPlayer(), newDevice = NewPlayer("Fresh");
    ApiPlayer retrying = newDevice;
    const Json code = oldDevice.Post("trcode/top")["transcode"]["code"];
    EXPECT_EQ(newDevice.Code("trans/top", {{"name", "Alicia"}, {"code", code}}), 208);
    Admin("moderate 1 name reject");
    EXPECT_EQ(newDevice.Code("trans/top", {{"name", "Alice"}, {"code", code}}), 208);

    // Typed as the player may type it: in small full-width letters.
    std::u32string typed;
    for (const char letter : ToLower(code.get<std::string>())) typed += static_cast<char32_t>(letter) + 0xFEE0;
    const Json form{{"name", "LoungePhone7"}, {"code", EncodeUtf8(typed)}, {"device", "Another"}};
    const Json moved = newDevice.Post("trans/top", form);
    EXPECT_EQ(newDevice.id, oldDevice.id);
    EXPECT_EQ(moved["transcode"]["count"], 1);
    EXPECT_EQ(retrying.Post("trans/top", form), moved);
    EXPECT_EQ(newDevice.Code("boot/top"), 200);
    EXPECT_EQ(oldDevice.Code("boot/top"), 210);
    EXPECT_EQ(oldDevice.Code("resume/top"), 210);
}

// A code moves its account once. Whoever saw it, the device it came from too, cannot take the account back with it;
// the device that took the account may ask again for an answer that it missed, and has a code of its own now.
TEST_F(AccountTest, ACodeMovesItsAccountOnce) {
    // The first code was shown with this key by a server that did not spend codes yet, and then the server was updated.
    backend.reset();
    Write("data/server.key", std::string(32, 'k'));
    Restart();
    ApiPlayer first = NewPlayer(), second = NewPlayer("Second"), third = NewPlayer("Third");
    Database(options.dataFolder / "server.db")
        .Change("UPDATE users SET friend_code = 123456789 WHERE id = ?", first.id);
    std::vector<Json> codes{first.Post("trcode/top")["transcode"]["code"]};
    EXPECT_EQ(codes[0], "RXN9GLM7T5AL79KL");
    backend.reset();
    Database(options.dataFolder / "server.db")
        .RunScript(
            "DROP INDEX spent_transfer_codes; ALTER TABLE transfer_codes DROP COLUMN spent; PRAGMA user_version = 4");
    Restart();
    EXPECT_EQ(first.Post("trcode/top")["transcode"]["code"], codes[0]) << "a code that has moved nothing stays";

    const ApiPlayer firstAgain = NewPlayer("Alice");  // the first device, wiped, with an account of its own
    const ApiPlayer secondBefore = second;            // asks with the account it had before the transfer
    std::map<int, Json> answers;                      // to the moves, by the code that made them

    struct Attempt {
        const ApiPlayer* device;
        int code;
        int result;
    } attempts[] = {
        {&second, 0, 200}, {&secondBefore, 0, 200}, {&third, 0, 207},  {&firstAgain, 0, 207},
        {&third, 1, 200},  {&secondBefore, 1, 207}, {&second, 0, 207}, {&firstAgain, 2, 200},
        {&third, 2, 207},  {&third, 1, 207},        {&third, 3, 200},
    };
    for (const auto& [device, code, result] : attempts) {
        const std::string trace = fmt::format("{} with code {}", device->deviceId, code);
        ApiPlayer asking = *device;
        const Json answer = asking.Post("trans/top", {{"name", "Alice"}, {"code", codes.at(code)}});
        ASSERT_EQ(answer["system"]["response"], result) << trace;
        if (result != 200) continue;

        ASSERT_EQ(asking.id, first.id) << trace;
        const Json& newCode = answer["transcode"]["code"];
        EXPECT_EQ(asking.Post("trcode/top")["transcode"]["code"], newCode) << trace;
        if (answers.contains(code)) {
            EXPECT_EQ(answer, answers[code]) << trace << ": a repeat is answered as the move was";
        } else {
            EXPECT_EQ(std::ranges::count(codes, newCode), 0) << trace;
            codes.push_back(newCode);
            answers[code] = answer;
        }
    }
    EXPECT_EQ(answers[3]["transcode"]["count"], 4);
}

class TransferGuessTest : public AccountTest {
protected:
    int Guess(ApiPlayer& device, const Json& code) {
        return device.Code("trans/top", {{"name", "Alice"}, {"code", code}});
    }

    ApiPlayer owner = NewPlayer();
    const Json rightCode = owner.Post("trcode/top")["transcode"]["code"];
    int wrongCode = 0;
};

TEST_F(TransferGuessTest, OthersBehindTheSameAddressNeverLockTheOwnerOut) {
    for (int device = 0; device < 7; ++device) {
        ApiPlayer guesser = NewPlayer(fmt::format("Mallory{}", device));
        for (int guess = 0; guess < 5; ++guess) {
            EXPECT_EQ(Guess(guesser, ++wrongCode), 208) << wrongCode;
            Wait(5);
        }
    }
    ApiPlayer newPhone = NewPlayer("Fresh");
    ApiPlayer busy = NewPlayer("Busy");
    EXPECT_EQ(Guess(busy, ++wrongCode), 208) << "a device's first wrong code is answered";
    EXPECT_EQ(Guess(busy, ++wrongCode), 500) << "its second waits for the address";
    EXPECT_EQ(Guess(newPhone, rightCode), 200) << "the address waits, but not for this device";
}

TEST_F(TransferGuessTest, TheAddressesOfOneNetworkWaitTogether) {
    Configure(R"({"trusted_proxies": ["127.0.0.1"]})");
    const auto deviceAt = [&](const std::string& name, const std::string& address) {
        ApiPlayer device{options.port, "device-of-" + name};
        device.forwardedFor = address;
        device.Post("create/top", {{"name", name}});
        device.Boot();
        return device;
    };
    // Each guesser comes from an address of his own, all of one IPv6 network of 64 bits.
    for (int device = 0; device < 7; ++device) {
        ApiPlayer guesser = deviceAt(fmt::format("Mallory{}", device), fmt::format("2001:db8:0:1::{:x}", device + 1));
        for (int guess = 0; guess < 5; ++guess) {
            EXPECT_EQ(Guess(guesser, ++wrongCode), 208) << wrongCode;
            Wait(5);
        }
    }
    ApiPlayer busy = deviceAt("Busy", "2001:db8:0:1::ff");
    EXPECT_EQ(Guess(busy, ++wrongCode), 208);
    EXPECT_EQ(Guess(busy, ++wrongCode), 500) << "its second waits for the network";
    ApiPlayer neighbour = deviceAt("Neighbour", "2001:db8:0:2::1");
    EXPECT_EQ(Guess(neighbour, ++wrongCode), 208);
    EXPECT_EQ(Guess(neighbour, ++wrongCode), 208) << "another network waits for nobody";
}

TEST_F(TransferGuessTest, WrongCodesSlowTheirDeviceDownForAMinuteAtMost) {
    ApiPlayer guesser = NewPlayer("Mallory");
    // The wait before each guess.
    for (const double before : {0, 0, 0, 0, 2, 4, 8, 16, 32, 60, 60}) {
        if (before > 0) {
            Wait(before - 1);
            EXPECT_EQ(Guess(guesser, rightCode), 500) << "waiting " << before;
            Wait(1);
        }
        EXPECT_EQ(Guess(guesser, ++wrongCode), 208) << "waiting " << before;
    }
    EXPECT_EQ(Guess(guesser, wrongCode), 500) << "a repeat waits too";
    Wait(60);
    EXPECT_EQ(Guess(guesser, rightCode), 200);
}

TEST_F(AccountTest, TheOperatorCanShutPlayersOut) {
    ApiPlayer player = NewPlayer();
    const std::pair<const char*, int> steps[] = {
        {"ban 1 conduct", 501},       {"ban 1 icon", 502},         {"ban 1 name", 503},
        {"ban 1 off", 200},           {"require-version 14", 901}, {"require-version 13", 200},
        {"maintenance on 点検", 900}, {"maintenance off", 200},    {"maintenance on 点検 --from 2026-03-15T13:00", 200},
    };
    for (const auto& [command, code] : steps) {
        Admin(command);
        EXPECT_EQ(player.Code("boot/top"), code) << command;
    }
    Wait(3600);
    EXPECT_TRUE(Has(player.Boot()["maintenance"], {{"type", 1}, {"body", "点検"}, {"end", "2026-03-16 13:00:00"}}));
}

}  // namespace
}  // namespace luminar::server
