#include <gmock/gmock.h>

#include <atomic>

#include "bake/Oven.h"
#include "bake/SourceFiles.h"
#include "base/Files.h"

namespace luminar::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class OvenTest : public testing::Test {
protected:
    Product Text(const std::string& path, const std::string& text) {
        return SingleFile(path, {path, Fingerprint().Add(text), [this, text] {
                                     ++made;
                                     if (text.empty()) throw std::runtime_error("no text");
                                     return text;
                                 }});
    }

    TemporaryFolder folder;
    Path output = folder.path() / "output";
    Oven oven{folder.path() / "cache", 2};
    std::atomic<int> made = 0;
};

TEST_F(OvenTest, RedoesOnlyWhatChangedOrIsMissing) {
    EXPECT_EQ(oven.Bake({Text("a", "one"), Text("deep/b", "two")}, output), 2u);
    EXPECT_EQ(oven.Bake({Text("a", "one"), Text("deep/b", "two")}, output), 0u);

    std::filesystem::remove(output / "deep/b");
    EXPECT_EQ(oven.Bake({Text("a", "three"), Text("deep/b", "two")}, output), 2u);
    EXPECT_EQ(ReadSource(output / "a"), "three");
    EXPECT_EQ(ReadSource(output / "deep/b"), "two");
    EXPECT_EQ(made, 3);
}

TEST_F(OvenTest, RemovesTheFilesOfAProductThatIsGone) {
    oven.Bake({Text("a", "one"), Text("b", "two")}, output);
    oven.Bake({Text("b", "two")}, output);
    EXPECT_THAT(FilesBelow(output), testing::UnorderedElementsAre(output / ".ledger", output / "b"));
}

TEST_F(OvenTest, NamesAFailingSourceEveryTimeAndKeepsTheOthersWork) {
    const auto bake = [&] { oven.Bake({Text("bad", ""), Text("good", "one")}, output); };
    EXPECT_THAT(bake, ThrowsMessage<std::runtime_error>(HasSubstr("bad: no text")));
    EXPECT_THROW(bake(), std::runtime_error);
    EXPECT_EQ(made, 3);
}

}  // namespace
}  // namespace luminar::bake
