#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "bake/SourceFiles.h"
#include "base/Files.h"

namespace luminar::bake {
namespace {

constexpr int MISSION_PICTURE = 2;
constexpr int DAILY_PICTURE = 200;

nlohmann::json Master(const std::string& name) {
    return nlohmann::json::parse(ReadSource(ShareFolder() / "masters" / (name + ".json")));
}

TEST(Masters, EveryPictureIsBakedAndNamedForItsKind) {
    for (const auto& picture : Master("collection")) {
        const std::string name = picture["res_file_name"];
        EXPECT_TRUE(exists(ShareFolder() / "host/collection/android" / (name + ".unity3d"))) << name;
        // The name is what decides whether a picture gets a thumbnail.
        EXPECT_EQ(name.starts_with("daily_"), picture["collection_type"] == DAILY_PICTURE) << name;
    }
}

TEST(Masters, MissionsAndTheirPicturesPairOff) {
    std::multiset<int> pictures;
    for (const auto& picture : Master("collection")) {
        if (picture["collection_type"] == MISSION_PICTURE) pictures.insert(picture["collection_id"].get<int>());
    }
    std::multiset<int> rewards;
    for (const auto& mission : Master("mission")) rewards.insert(mission["collection_id"].get<int>());
    EXPECT_FALSE(rewards.empty());
    EXPECT_EQ(rewards, pictures);
}

}  // namespace
}  // namespace luminar::bake
