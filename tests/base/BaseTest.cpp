#include <gtest/gtest.h>

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "base/Files.h"
#include "base/Numbers.h"
#include "base/OrderedMap.h"
#include "base/StringWidthConverter.h"
#include "base/Text.h"

namespace luminar {
namespace {

TEST(Text, CountsAndCutsInUtf16UnitsWithoutSplittingACharacter) {
    EXPECT_EQ(TextLength("aあ😀"), 4);
    EXPECT_EQ(CutText("aあ😀b", 3), "aあ");
    EXPECT_EQ(CutText("aあ😀b", 4), "aあ😀");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aéあ😀")), "aéあ😀");
    for (const char* bad : {"\xE3\x81", "\xC0\x80", "\xED\xA0\x80", "\x80"}) EXPECT_FALSE(IsValidUtf8(bad));
}

TEST(StringWidthConverter, ConvertsEachClassByItsFlag) {
    EXPECT_EQ(StringWidthConverter::ConvertString("A1z！ あｶﾞﾊﾟｳﾞｦｪﾝあﾞ", 15), "Ａ１ｚ! あガパヴヲェンあﾞ");
    EXPECT_EQ(StringWidthConverter::ConvertString("Ａ１~ガヅパヴヮヰッー", 16), "A1～ｶﾞﾂﾞﾊﾟｳﾞﾜｯー");
    EXPECT_EQ(StringWidthConverter::ConvertString("!/0:@A[`a{~", 16), "！／0：＠A［｀a｛～");
    EXPECT_EQ(StringWidthConverter::ConvertString("！／９：＠Ｚ［｀ｚ｛～　", 7), "!/９:@Ｚ[`ｚ{~　");
}

TEST(Text, FillsPlacesInOnePass) {
    EXPECT_EQ(Format("{1}:{0:D2}", 5, "{0}"), "{0}:05");
    EXPECT_EQ(Format("{0:F2}|{1,3}|{2}|{", 1.5, 7), "1.50|  7|{2}|{");
}

TEST(Text, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* bad : {"", "-", "1x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

// Past a few entries the keys are indexed, which every change must keep true.
TEST(OrderedMap, KeepsItsOrderAndFindsEveryKeyThroughEachChange) {
    OrderedMap<std::string, int> map;
    for (int i = 0; i < 1000; ++i) map[fmt::format("k{}", i)] = i;
    map.Set("k3", 33);
    EXPECT_FALSE(map.Add("k4", 44));
    EXPECT_TRUE(map.Remove("k0"));
    EXPECT_FALSE(map.Remove("k0"));
    EXPECT_EQ(map.RemoveIf([](const std::string&, int value) { return value % 3 != 0 && value > 100; }), 599);
    map.Set("k0", -1);

    std::vector<int> expected;
    for (int i = 1; i < 1000; ++i) {
        if (i <= 100 || i % 3 == 0) expected.push_back(i == 3 ? 33 : i);
    }
    expected.push_back(-1);
    std::vector<int> values;
    for (const auto& [key, value] : map) {
        values.push_back(value);
        EXPECT_EQ(map.ValueOr(std::string_view(key), -2), value) << key;
    }
    EXPECT_EQ(values, expected);
    EXPECT_FALSE(map.Contains("k500"));
    EXPECT_EQ(map.size(), expected.size());

    OrderedMap<std::string, int> copy;
    for (const auto& [key, value] : map) copy.Set(key, value);
    EXPECT_EQ(copy, map);
    for (int i = 102; i < 999; i += 3) EXPECT_TRUE(map.Remove(fmt::format("k{}", i)));
    map["k999"] = 1;
    map["k102"] = 2;
    EXPECT_EQ(map.size(), 103u);
    EXPECT_EQ(map.At("k999"), 1);
    EXPECT_EQ(map.At("k102"), 2);
    EXPECT_EQ(map.ValueOr("k105", -2), -2);
    map.Clear();
    EXPECT_FALSE(map.Contains("k2"));
    map["k2"] = 2;
    EXPECT_EQ(map.At("k2"), 2);
}

TEST(Numbers, HalvesRoundToEven) {
    EXPECT_EQ(RoundToInt(62.5), 62);
    EXPECT_EQ(RoundToInt(37.5), 38);
    EXPECT_EQ(RoundToInt(-11.5), -12);
}

TEST(DateTime, FollowsTheCalendar) {
    EXPECT_EQ(DateTime::From(1970, 1, 1).ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::From(2026, 12, 26).DayOfWeek(), 6);
    EXPECT_EQ(DateTime::Parse("2024/1/31 9:05")->AddMonths(1).ToString(), "2024-02-29 09:05:00");
    for (const char* bad : {"", "2025-02-29", "2025-01", "2025-01-01 24:00", "2025-01-01 10"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(Bytes, Base64AndCrcMatchTheirStandards) {
    EXPECT_EQ(EncodeBase64(AsBytes("fooba")), "Zm9vYmE=");
    EXPECT_EQ(DecodeBase64("Zm9vYg=="), ToBytes("foob"));
    for (const char* bad : {"Zm9", "Z===", "Zm=v"}) EXPECT_FALSE(DecodeBase64(bad)) << bad;
    EXPECT_EQ(Crc32(AsBytes("123456789")), 0xCBF43926);
}

TEST(Binary, ReadsBackWhatWasWrittenAndRefusesWhatCannotFit) {
    BinaryWriter writer;
    writer.WriteInt32(-2);
    writer.WriteString(std::string(200, 'x'));
    writer.WriteCount(1000);
    EXPECT_EQ(EncodeHex(ByteView(writer.bytes()).first(6)), "feffffffc801");

    BinaryReader reader(writer.bytes());
    EXPECT_EQ(reader.ReadInt32(), -2);
    EXPECT_EQ(reader.ReadString().size(), 200u);
    EXPECT_THROW(reader.ReadCount(), FormatError);
    EXPECT_THROW(reader.ReadByte(), FormatError);
}

TEST(Files, WritesWholeFilesAndKeepsNamesInsideTheirFolder) {
    const TemporaryFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder.path() / "a/b", AsBytes("text")));
    EXPECT_EQ(*ReadFile(folder.path() / "a/b"), ToBytes("text"));
    EXPECT_FALSE(ReadFile(folder.path() / "a/b", 3));
    EXPECT_FALSE(WriteFileAtomically(folder.path() / "a/b/c", {}));

    EXPECT_TRUE(IsSafeRelativePath("a/b.png"));
    for (const char* bad : {"", "/a", "a/../b", "..", "a\\b"}) EXPECT_FALSE(IsSafeRelativePath(bad)) << bad;
}

}  // namespace
}  // namespace luminar
