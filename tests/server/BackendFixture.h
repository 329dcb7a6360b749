#pragma once

#include <gtest/gtest.h>

#include <atomic>

#include "server/Backend.h"
#include "tests/support/ApiPlayer.h"

namespace luminar::server {

/// A real backend on loopback, with a clock that stands still until it is moved and a few bundles of its own.
class BackendFixture : public testing::Test {
protected:
    BackendFixture() {
        Write("share/masters/collection.json", R"([{"collection_id":1,"collection_type":0,"name":"緑"},
            {"collection_id":1001,"collection_type":200},{"collection_id":1002,"collection_type":200}])");
        Write("share/masters/mission.json", R"([{"mission_id":1},{"mission_id":2},{"mission_id":3}])");
        for (const char* bundle : {"resource/music", "ads/first", "ads/second"}) {
            Write(fmt::format("share/host/{}.unity3d", bundle), bundle);
        }
        Restart();
    }

    void Write(const Path& name, std::string_view content) {
        ASSERT_TRUE(WriteFileAtomically(folder.path() / name, AsBytes(content)));
    }

    /// Keeps the port, so that the players go on as they were.
    void Restart() {
        backend.reset();
        backend.emplace(options);
        options.port = PortOf(backend->baseUrl());
    }

    void Configure(std::string_view json) {
        Write("config.json", json);
        options.configFile = folder.path() / "config.json";
        Restart();
    }

    void Wait(double seconds) { now = now.load().AddSeconds(seconds); }

    ApiPlayer NewPlayer(const std::string& name = "Alice") {
        ApiPlayer player{options.port, "device-of-" + name};
        player.Post("create/top", {{"name", name}});
        player.Boot();
        return player;
    }

    /// Runs a command that must work. Its words are separated by blanks.
    std::string Admin(std::string_view line) {
        const AdminReply reply = backend->Admin(Split(line, ' '));
        EXPECT_EQ(reply.status, 0) << line << ": " << reply.text;
        return reply.text;
    }

    static int LivesIn(Json answer) { return answer["life_data"]["life_current"]; }

    /// An end report for black, to which `more` adds the mode's own fields.
    static Json Report(int playCount, int ownDiscs, int otherDiscs, const Json& more) {
        const int result = ownDiscs > otherDiscs ? 1 : ownDiscs < otherDiscs ? 2 : 3;
        Json report{{"pc", playCount},
                    {"stone", 1},
                    {"bnum", ownDiscs},
                    {"wnum", otherDiscs},
                    {"ptime", 100},
                    {"result", result},
                    {"turn", ownDiscs + otherDiscs - 4}};
        report.update(more);
        return report;
    }

    /// A whole online game, as far as this player reports it.
    void PlayOnline(ApiPlayer& player, int gameType, int opponent, int ownDiscs) {
        const Json report = Report(++gamesPlayed, ownDiscs, 64 - ownDiscs, {{"gt", gameType}, {"oppid", opponent}});
        for (const char* path : {"gms/top", "gme/top", "lr/top"}) ASSERT_EQ(player.Code(path, report), 200);
    }

    static void Befriend(ApiPlayer& one, ApiPlayer& other) {
        ASSERT_EQ(one.Code("friend/apply", {{"friendid", other.id}}), 200);
        ASSERT_EQ(other.Code("friend/apply", {{"friendid", one.id}}), 200);
    }

    TemporaryFolder folder;
    std::atomic<DateTime> now{DateTime::From(2026, 3, 15, 12)};
    BackendOptions options{.dataFolder = folder.path() / "data",
                           .shareFolder = folder.path() / "share",
                           .clock = [this] { return now.load(); }};
    std::optional<Backend> backend;
    int gamesPlayed = 0;
};

/// Checks the members that `expected` names, and no others.
inline testing::AssertionResult Has(const Json& actual, const Json& expected) {
    for (const auto& [name, value] : expected.items()) {
        if (!actual.contains(name) || actual[name] != value) {
            return testing::AssertionFailure() << name << " should be " << value.dump() << " in " << actual.dump();
        }
    }
    return testing::AssertionSuccess();
}

/// One member of each row, as JSON text.
inline std::string Column(const Json& rows, const char* member) {
    Json column = Json::array();
    for (const Json& row : rows) column.push_back(row.at(member));
    return rows.is_array() ? column.dump() : "not an array";
}

}  // namespace luminar::server
