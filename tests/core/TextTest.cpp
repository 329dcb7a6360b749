/*
 * Checks the text handling beneath the game: the JSON parser and printer, byte and Base64
 * payloads, text widths and cuts, number lists and a few constant tables. The tests need no
 * fixture; they hand in small inputs and compare the results. Bad input ends in one of two ways:
 * broken JSON structure gives a null value, while typed reads and converters throw FormatError.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/BuildConst.h"
#include "core/Constants.h"
#include "core/MyJsonObject.h"
#include "core/remote/NewsManager.h"
#include "core/util/ReversiUtil.h"
#include "core/util/Util.h"

namespace luminar {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(MyJsonObject, PrintsWhatItParsed) {
    for (const char* text :
         {R"({"a":{"b":[1,2]},"c":"x[y,\"}\\","a":null})", "[0.5,0.0001,1E-05,1E+15,-3,true]", R"("\u3042")"}) {
        EXPECT_EQ(MyJsonObject(text).print(), text);
    }
    // Empty containers do not print as they were written: the object gives null, the array an
    // empty text.
    EXPECT_EQ(MyJsonObject("{}").print(), "null");
    EXPECT_EQ(MyJsonObject("[]").print(), "");
}

TEST(MyJsonObject, BrokenStructureIsNull) {
    // 100,000 open brackets ask for nesting of that depth. The parser must give up with a null
    // value before the stack runs out.
    const std::string bottomless(100'000, '[');
    for (const char* text :
         {R"({"a":1,"b")", R"({"a":1,2})", R"({"a":"x\)", "[1,2", "\"", "<html>", bottomless.c_str()}) {
        EXPECT_EQ(MyJsonObject(text).type, MyJsonObject::Type::NULL_VALUE) << text;
    }
}

TEST(MyJsonObject, TypedReads) {
    const MyJsonObject json(R"({"q":"12","e":[],"f":2.5,"t":TRUE,"big":1234567890123,"u":"a\/b","s":"a\"b","q":1})");
    // The first of the two q fields wins, and its quoted 12 is read as a number. An empty array
    // gives 0, but a missing field gives the caller's 7.
    EXPECT_EQ(json.GetFieldInt("q", 7), 12);
    EXPECT_EQ(json.GetFieldInt("e", 7), 0);
    EXPECT_EQ(json.GetFieldInt("missing", 7), 7);
    EXPECT_EQ(json.GetFieldLong("big"), 1234567890123);
    EXPECT_TRUE(json.GetFieldBool("t"));
    EXPECT_EQ(json.GetFieldUrl("u"), "a/b");
    EXPECT_EQ(json.GetFieldString("s"), R"(a\"b)");
    EXPECT_THROW(json.GetFieldInt("f"), FormatError);
    EXPECT_THROW(json.GetFieldBool("q"), FormatError);
}

TEST(MyJsonObject, EscapesAndMerges) {
    MyJsonObject json(R"({"a":1,"o":{"x":1},"l":[1]})");
    // The merge goes into the object o, leaves the list at [1], and puts the replaced a at the
    // end.
    json.Merge(MyJsonObject(R"({"a":2,"o":{"y":2},"l":[9]})"));
    json.AddField("name", "あ\",\\\n");
    EXPECT_EQ(json.print(), R"({"o":{"x":1,"y":2},"l":[1],"a":2,"name":"あ\",\\\u000a"})");
}

// Past a few members the names are indexed: the first of a repeated name must still be the one found, through every
// change that moves members.
TEST(MyJsonObject, ALargeObjectFindsTheFirstOfEachName) {
    std::string text = "{";
    // For i = 7 this writes m7 as 7 and then as -7, and for i = 57 once more as 57. m70 comes only
    // once, as -70, since i % 50 stays below 50.
    for (int i = 0; i < 100; ++i) text += fmt::format(R"("m{}":{},"m{}":{},)", i % 50, i, i, -i);
    text.back() = '}';
    MyJsonObject json(text);
    EXPECT_EQ(json.GetSize(), 200);
    EXPECT_EQ(json.GetFieldInt("m7"), 7) << "the first of two";
    EXPECT_EQ(json.GetFieldInt("m70"), -70);
    EXPECT_FALSE(json.HasField("m100"));

    // The first m7 is taken out and the new one appended, so -7 is now found first. Had 1.5 been
    // found, GetFieldInt would throw.
    json.SetField("m7", MyJsonObject(1.5f));
    EXPECT_EQ(json.GetFieldInt("m7"), -7) << "the second is first now";
    EXPECT_EQ(json.GetKeys().back(), "m7");
    json.AddField("m100", 100);
    EXPECT_EQ(json.GetFieldInt("m100"), 100);
    EXPECT_EQ(json.GetFieldInt("m99"), -99);
    EXPECT_EQ(MyJsonObject(json.print()).print(), json.print());
    json.Add(MyJsonObject(true));
    EXPECT_FALSE(json.HasField("m1")) << "an array has no names";
}

TEST(NewsManager, CutsAMessageIntoPages) {
    // Three marks give four pages, the empty ones included. The written \r is dropped, and the
    // written \n becomes a real line break.
    EXPECT_THAT(NewsManager::MessageConvert(R"(A\r\nB$改ページ$$改ページ$C$改ページ$)"),
                ElementsAre("A\nB", "", "C", ""));
}

TEST(Util, ByteListsStopAtTheirEnd) {
    Bytes bytes;
    Util::WriteByteFromString(bytes, "ab");
    Util::WriteByteFromInt(bytes, -1);
    EXPECT_EQ(EncodeHex(bytes), "020000006162ffffffff");
    int index = 0;
    EXPECT_EQ(Util::ReadByteToString(bytes, index), "ab");
    EXPECT_THROW(Util::ReadByteToString(bytes, index), FormatError);
    EXPECT_THROW(Util::ReadByteToByte(bytes, index), FormatError);
}

TEST(Util, PayloadsAreBase64OfWhatTheWriterWrote) {
    EXPECT_EQ(Util::Serialize([](BinaryWriter&) {}), "");
    const std::string payload = Util::Serialize([](BinaryWriter& writer) {
        writer.WriteString("ab");
        writer.WriteInt32(-1);
    });
    // The bytes are 02 61 62 and four times ff: the length takes one byte here, against four in
    // WriteByteFromString.
    EXPECT_EQ(payload, "AmFi/////w==");
    Util::Desirialize(payload, [](BinaryReader& reader) {
        EXPECT_EQ(reader.ReadString(), "ab");
        EXPECT_EQ(reader.ReadInt32(), -1);
        EXPECT_THROW(reader.ReadBool(), FormatError);
    });
    EXPECT_THROW(Util::Desirialize("AmF*", [](BinaryReader&) {}), FormatError);
}

/// A character outside the basic plane, such as the face, counts as two units.
TEST(Util, TextIsMeasuredInUtf16Units) {
    // The face and the a make three units. The width is 2 + 2 + 1 = 5, while the other count gives
    // one full and two half.
    const struct {
        const char* text;
        int width, full, half;
    } cases[] = {{"ab", 2, 0, 2}, {"対局", 4, 2, 0}, {"対局中ab", 8, 3, 2}, {"😀a", 5, 1, 2}, {"", 0, 0, 0}};
    for (const auto& [text, width, full, half] : cases) {
        EXPECT_EQ(ReversiUtil::GetStringByte(text), width) << text;
        const auto count = Util::CalcStringUTF8EmHalfNum(text);
        EXPECT_EQ(count.full, full) << text;
        EXPECT_EQ(count.half, half) << text;
    }
}

/// Cuts fall between clusters: no letter loses its accent, and no flag is halved.
TEST(Util, TextsAreCutToAWidthBetweenClusters) {
    // ShortenText gets the limits 10 and 8: a text wider than 10 is cut to 8, and the dots are
    // added. An accented e measures 1 + 2 = 3, so two of them, 6 wide, fit into 8. A flag is four
    // units, 8 wide: behind the a it ends at 9, which fits into 16 but not into 8.
    const struct {
        const char* text;
        int width;
        const char* cut;
        const char* shortened;
    } cases[] = {{"ルミナ", 6, "ルミナ", "ルミナ"},
                 {"あいうえおかきく", 8, "あいうえ", "あいうえ…"},
                 {"e\u0301e\u0301e\u0301e\u0301", 8, "e\u0301e\u0301", "e\u0301e\u0301…"},
                 {"a🇯🇵🇰🇷", 16, "a🇯🇵", "a…"},
                 {"👍🏽👍🏽👍🏽", 8, "👍🏽", "👍🏽…"}};
    for (const auto& [text, width, cut, shortened] : cases) {
        EXPECT_EQ(ReversiUtil::CutToWidth(text, width), cut) << text;
        EXPECT_EQ(ReversiUtil::ShortenText(text, 10, 8), shortened) << text;
    }
}

TEST(Util, NumbersAndListsOfNumbers) {
    EXPECT_EQ(Util::AddValueWithCap(98, 5, 99), 99);
    EXPECT_EQ(Util::AddValueWithCap(90, 5, 99), 95);
    // The plain sum would overflow int, so the cap has to act before it is formed.
    EXPECT_EQ(Util::AddValueWithCap(INT_MAX - 1, 5, INT_MAX), INT_MAX);
    EXPECT_EQ(ReversiUtil::ConvertListToString(std::vector{7}), "7");
    EXPECT_EQ(ReversiUtil::ConvertListToString(std::vector{3, -5}, ":"), "3:-5");
    EXPECT_THAT(ReversiUtil::ConvertStringToList("3,5"), ElementsAre(3, 5));
    // An empty text is an empty list, but an empty item beside a comma is an error.
    EXPECT_THAT(ReversiUtil::ConvertStringToList(""), IsEmpty());
    for (const char* bad : {"3,,5", "3,", "x", "99999999999"}) {
        EXPECT_THROW(ReversiUtil::ConvertStringToList(bad), FormatError) << bad;
    }
}

TEST(Constants, MedalsAndOpponents) {
    using enum MedalIndex;
    for (const auto& [streak, medal] :
         {std::pair{-1, NONE}, {0, NONE}, {9, MEDAL_3_9}, {10, MEDAL_10_19}, {500, MEDAL_100}}) {
        EXPECT_EQ(Constants::GetMedalIndex(streak), medal) << streak;
    }
    // An index past the table gives a fallback name and icon instead of failing.
    EXPECT_EQ(Constants::GetAiName(2), "ナホミ");
    EXPECT_EQ(Constants::GetAiName(99), "ジュンヤ");
    EXPECT_EQ(Constants::GetNpcIconType(99), NpcIconType::MAN_2);
}

TEST(Constants, TheDefaultNameCountsCharactersNotBytes) {
    // The spaces are removed before the cut, and 6 + 3 + 4 + 2 + 1 = 16 characters remain.
    EXPECT_EQ(Constants::DeviceNameAsUserName("ギャラクシー S24 ウルトラ 5G モデル"), "ギャラクシーS24ウルトラ5Gモ");
}

TEST(BuildConst, TheBuiltInDescriptionIsOfAProductionBuild) {
    EXPECT_EQ(BuildConst::APP_VERSION(), Constants::APP_VERSION);
    EXPECT_EQ(BuildConst::env_path(), "/prd");
    EXPECT_EQ(BuildConst::VELMORAAD_CODE(), "tarnvik");
    EXPECT_FALSE(BuildConst::APP_DEBUG());
}

}  // namespace

}  // namespace luminar
