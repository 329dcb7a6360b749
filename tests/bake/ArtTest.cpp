#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/Catalogue.h"
#include "bake/Oven.h"
#include "bake/SourceFiles.h"
#include "bake/art/Atlas.h"
#include "bake/art/Studio.h"
#include "base/Files.h"

namespace luminar::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ArtTest : public testing::Test {
protected:
    ArtTest() {
        Write("palette.tsv", "red\t#f00\nblue\t#00f\n");
        Write("defs/shared.svg", R"(<svg><rect id="square" width="99" height="99" fill="$red"/>
                                    <g id="look-plain" font="BIZ UDGothic"><words/></g></svg>)");
    }

    void Write(const std::string& name, const std::string& text) { WriteBaked(folder.path() / name, text); }

    std::vector<Drawing> Read(const std::string& name, const std::string& text) {
        Write(name, text);
        return Studio(folder.path()).Read(folder.path() / name, SPRITE_DENSITY);
    }

    std::vector<Drawing> Sheet(const std::string& sprites) { return Read("sheet.svg", "<svg>" + sprites + "</svg>"); }

    std::vector<BakedFile> Pack(const std::string& sprites) {
        return Oven(folder.path() / "cache", 2).Make(Atlas("UI", Sheet(sprites)));
    }

    TemporaryFolder folder;
};

TEST_F(ArtTest, AnAtlasHoldsStraightAlphaSpritesWithExtrudedEdges) {
    const auto files =
        Pack(R"(<svg id="a" width="10" height="6" slice="1 2 3 0"><use href="#square" opacity=".5"/></svg>
                               <svg id="b" width="4" height="4" density="1"><rect width="4" height="4" fill="$blue"/></svg>)");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].bytes, "a\t0\t2\t2\t20\t12\t10\t6\t1\t2\t3\t0\nb\t0\t26\t2\t4\t4\t4\t4\t0\t0\t0\t0\n");
    EXPECT_EQ(files[1].path, "UI.0.png");
    const Bitmap page = Bitmap::FromPng(files[1].bytes);
    EXPECT_EQ(page.At(0, 0), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(page.At(23, 15), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(page.At(24, 0), (Pixel{0, 0, 255, 255}));
}

TEST_F(ArtTest, AFullPageSpillsOntoTheNext) {
    const auto files = Pack(R"(<svg id="a" width="600" height="1100"/><svg id="b" width="600" height="1000"/>)");
    ASSERT_EQ(files.size(), 3u);
    EXPECT_THAT(files[0].bytes, HasSubstr("b\t1\t2\t2\t"));
}

TEST_F(ArtTest, ASpriteMayLeaveItsFoldersAtlasForAnother) {
    Write("icon.svg", R"(<svg width="4" height="4"/>)");
    for (const char* master : {"masters/collection.json", "masters/mission.json"}) Write(master, "[]");
    Write(
        "sprites/Ads/campaign.svg",
        R"(<svg><svg id="poster" width="8" height="8"/><svg id="banner" width="8" height="2" atlas="AdsBanner"/></svg>)");
    std::map<std::string, std::string> tables;
    for (const Product& product : Catalogue(folder.path())) {
        if (!product.name.starts_with("resources/Sprites/Atlas/")) continue;
        for (const BakedFile& file : Oven(folder.path() / "cache", 2).Make(product)) {
            if (file.path.ends_with(".atlas")) tables[file.path] = file.bytes.substr(0, file.bytes.find('\t'));
        }
    }
    EXPECT_THAT(tables, ElementsAre(std::pair("resources/Sprites/Atlas/Ads.atlas", "poster"),
                                    std::pair("resources/Sprites/Atlas/AdsBanner.atlas", "banner")));
}

TEST_F(ArtTest, AChangedColourMakesOnlyItsUsersStale) {
    const auto fingerprints = [&] {
        const auto drawings = Sheet(R"(<svg id="a" width="4" height="4"><use href="#square"/></svg>
                                       <svg id="b" width="4" height="4" fill="$blue"/>)");
        return std::pair(drawings[0].ToIngredient().fingerprint.Hex(), drawings[1].ToIngredient().fingerprint.Hex());
    };
    const auto before = fingerprints();
    Write("palette.tsv", "red\t#e00\nblue\t#00f\n");
    EXPECT_NE(fingerprints().first, before.first);
    EXPECT_EQ(fingerprints().second, before.second);
}

TEST_F(ArtTest, LetteringIsTrimmedNarrowedOrBoxed) {
    const std::string words = "田田田田田田田田田田田田田田田田田田田田";
    const auto rows =
        Read("t.tsv", fmt::format("a\t{0}\tplain\t20\nb\t{0}\tplain\t20\t100\nc\t1\tplain\t20\t30x40\n", words));
    EXPECT_NEAR(rows[0].Render().Width(), 2 * 20 * 20, 12);
    EXPECT_NEAR(rows[1].Render().Width(), 2 * 100, 4);
    EXPECT_THAT((std::array{rows[2].Render().Width(), rows[2].Render().Height()}), ElementsAre(60, 80));
}

TEST_F(ArtTest, MistakesAreReportedWithTheirSource) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<svg id="a" width="4" height="4" fill="$green"/>)", "sheet.svg: the palette has no $green"},
        {R"x(<svg id="a" width="4" height="4" fill="url(#none)"/>)x", "sheet.svg: a: nothing is called #none"},
        {R"(<svg id="a" width="4" height="4" slice="3"/>)", "borders overlap"},
        {R"(<svg id="a" width="4"/>)", "needs an id, a width and a height"},
        {R"(<svg id="a"/><svg id="a"/>)", "two things are called a"},
        {"\n<g>", "line 2"},
    };
    for (const auto& [source, message] : cases) {
        EXPECT_THAT([&] { Sheet(source); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace luminar::bake
