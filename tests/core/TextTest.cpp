#include <gmock/gmock.h>

#include "core/BuildConst.h"
#include "core/Constants.h"
#include "core/MyJsonObject.h"
#include "core/remote/NewsManager.h"
#include "core/util/StringWidthConverter.h"
#include "core/util/Util.h"

namespace luminar {

namespace {

using testing::ElementsAre;

TEST(MyJsonObject, PrintsWhatItParsed) {
    for (const char* text :
         {R"({"a":{"b":[1,2]},"c":"x[y,\"}\\","a":null})", "[0.5,0.0001,1E-05,1E+15,-3,true]", R"("\u3042")"}) {
        EXPECT_EQ(MyJsonObject(text).print(), text);
    }
    EXPECT_EQ(MyJsonObject("{}").print(), "null");
    EXPECT_EQ(MyJsonObject("[]").print(), "");
}

TEST(MyJsonObject, BrokenStructureIsNull) {
    const std::string bottomless(100'000, '[');
    for (const char* text :
         {R"({"a":1,"b")", R"({"a":1,2})", R"({"a":"x\)", "[1,2", "\"", "<html>", bottomless.c_str()}) {
        EXPECT_EQ(MyJsonObject(text).type, MyJsonObject::Type::NULL_VALUE) << text;
    }
}

TEST(MyJsonObject, TypedReads) {
    const MyJsonObject json(R"({"q":"12","e":[],"f":2.5,"t":TRUE,"big":1234567890123,"u":"a\/b","s":"a\"b","q":1})");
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
    json.Merge(MyJsonObject(R"({"a":2,"o":{"y":2},"l":[9]})"));
    json.AddField("name", "あ\",\\\n");
    EXPECT_EQ(json.print(), R"({"o":{"x":1,"y":2},"l":[1],"a":2,"name":"あ\",\\\u000a"})");
}

TEST(StringWidthConverter, ConvertsEachClassByItsFlag) {
    EXPECT_EQ(StringWidthConverter::ConvertString("A1z！ あｶﾞﾊﾟｳﾞｦｪﾝあﾞ", 15), "Ａ１ｚ! あガパヴヲェンあﾞ");
    EXPECT_EQ(StringWidthConverter::ConvertString("Ａ１~ガヅパヴヮヰッー", 16), "A1～ｶﾞﾂﾞﾊﾟｳﾞﾜｯー");
    EXPECT_EQ(StringWidthConverter::ConvertString("!/0:@A[`a{~", 16), "！／0：＠A［｀a｛～");
    EXPECT_EQ(StringWidthConverter::ConvertString("！／９：＠Ｚ［｀ｚ｛～　", 7), "!/９:@Ｚ[`ｚ{~　");
}

TEST(NewsManager, CutsAMessageIntoPages) {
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

TEST(Constants, MedalsAndOpponents) {
    using enum MedalIndex;
    for (const auto& [streak, medal] :
         {std::pair{-1, NONE}, {0, NONE}, {9, MEDAL_3_9}, {10, MEDAL_10_19}, {500, MEDAL_100}}) {
        EXPECT_EQ(Constants::GetMedalIndex(streak), medal) << streak;
    }
    EXPECT_EQ(Constants::GetAiName(2), "ナホミ");
    EXPECT_EQ(Constants::GetAiName(99), "ジュンヤ");
    EXPECT_EQ(Constants::GetNpcIconType(99), NpcIconType::MAN_2);
}

TEST(Constants, TheDefaultNameCountsCharactersNotBytes) {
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
