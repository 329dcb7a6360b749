#include <gmock/gmock.h>

#include "server/realtime/GuessLedger.h"
#include "server/realtime/Player.h"
#include "tests/support/RealtimePeer.h"

namespace luminar {
namespace {

using namespace std::chrono_literals;
using server::GuessLedger;
using server::Player;

/// A ledger on a clock that moves only when told.
class Ledger {
public:
    explicit Ledger(server::GuessRules rules = {.freeGuesses = 3, .guessCost = 10s}) : rules(rules) {}

    /// Charges as many guesses as are answered at once, and returns how many that was.
    int Exhaust(const Player& player) {
        int answered = 0;
        for (; ledger.MayGuess(player); ++answered) ledger.Charge(player);
        return answered;
    }

    server::GuessRules rules;
    GuessLedger::TimePoint now;
    GuessLedger ledger{rules, [this] { return now; }};
};

Player At(std::string userId, std::string address) {
    Player player{std::move(userId)};
    player.address = std::move(address);
    return player;
}

TEST(GuessLedger, FreeGuessesAreAnsweredAtOnceAndEachOneMoreWhenItsCostIsPaidOff) {
    Ledger book;
    const Player guesser = At("1", "10.0.0.1");
    EXPECT_EQ(book.Exhaust(guesser), 3);
    book.now += 9s;
    EXPECT_FALSE(book.ledger.MayGuess(guesser));
    book.now += 1s;
    EXPECT_EQ(book.Exhaust(guesser), 1);
    book.now += 25s;
    EXPECT_EQ(book.Exhaust(guesser), 2);
    book.now += 1h;
    EXPECT_EQ(book.Exhaust(guesser), 3) << "an old debt is paid off whole";
}

TEST(GuessLedger, AGuesserHoldsBackHisAccountAndHisAddressAndNobodyElse) {
    const struct {
        const char* userId;
        const char* address;
        bool heldBack;
    } cases[] = {
        {"1", "10.0.0.9", true},              // his account, from elsewhere
        {"2", "10.0.0.1", true},              // another account of his address
        {"2", "::ffff:10.0.0.1", true},       // his address, reached over IPv6
        {"2", "10.0.0.2", false},             // a neighbour
        {"4", "2001:db8:1:2:ffff::7", true},  // the same IPv6 network
        {"4", "2001:db8:1:3::5", false},      // another IPv6 network
        {"6", "fe80::9:8%eth0", true},        // a link's network, whatever address on it he takes
        {"6", "fe80::1%eth1", false},         // the same address on another link of this server
    };
    for (const auto& other : cases) {
        SCOPED_TRACE(fmt::format("user {} at {}", other.userId, other.address));
        Ledger book;
        book.Exhaust(At("1", "10.0.0.1"));
        book.Exhaust(At("3", "2001:db8:1:2::5"));
        book.Exhaust(At("5", "fe80::1%eth0"));
        EXPECT_EQ(book.ledger.MayGuess(At(other.userId, other.address)), !other.heldBack);
    }
}

TEST(GuessLedger, AFloodOfAddressesIsForgivenItsSmallestDebtsAndNeverTheSweepers) {
    Ledger book({.freeGuesses = 2, .guessCost = 10s, .maxDebtors = 8});
    const Player sweeper = At("1", "10.0.0.1");
    book.Exhaust(sweeper);
    for (int i = 0; i < 1000; ++i) {
        const Player other = At(std::to_string(i + 2), fmt::format("10.1.{}.{}", i / 250, i % 250));
        book.ledger.Charge(other);
        EXPECT_LE(book.ledger.debtors(), 16u);
    }
    EXPECT_FALSE(book.ledger.MayGuess(sweeper));
    book.now += 15s;
    book.ledger.Charge(At("0", "10.2.0.0"));
    EXPECT_EQ(book.ledger.debtors(), 4u) << "those who have paid off are forgotten";
}

TEST(GuessLedger, AGuessIsARequestForARoomByWhatItsSenderChose) {
    const PropertyTable password{{PASSWORD_PROPERTY, "1234"}};
    const std::pair<wire::ClientMessage, bool> cases[] = {
        {wire::FindRooms{password}, true},
        {wire::FindRooms{{{"7", "0:0"}}}, true},
        {wire::JoinRoom{"1234", {}}, true},
        {wire::CreateRoom{"1234", {}, {}}, true},
        {wire::CreateRoom{"", {}, {}}, false},
        {wire::JoinRandomRoom{2, password, {}}, true},
        {wire::JoinRandomRoom{2, {{"7", "0:0"}}, {}}, false},
        {wire::JoinLobby{"1234"}, false},
        {wire::PublishMember{password}, false},
    };
    for (const auto& [message, guess] : cases) {
        EXPECT_EQ(GuessLedger::IsGuess(message), guess) << message.index();
    }
}

constexpr std::chrono::milliseconds GUESS_COST = 2s;
const RoomOptions PASSWORD_ROOM{.maxPlayers = 2, .properties = {{PASSWORD_PROPERTY, "0003"}}, .listedKeys = {"6"}};

TEST(RealtimeGuesses, AGuessBeyondTheFreeOnesWaitsItsTurnAndWhatFollowsItWaitsBehind) {
    const LoopbackService service({.guesses = {.freeGuesses = 3, .guessCost = GUESS_COST}});
    RealtimePeer ann(service.SettingsOf("1"));
    RealtimePeer ben(service.SettingsOf("2"));
    ASSERT_FALSE(ann.Create("0003", PASSWORD_ROOM));  // a name that was free costs as a search that finds nothing
    EXPECT_THAT(ben.Find({{PASSWORD_PROPERTY, "0001"}}), testing::IsEmpty());
    EXPECT_EQ(ben.Join("0002"), RoomError::DOES_NOT_EXIST);

    // The free guesses of the address are spent, so even a join that finds its room waits.
    const auto asked = std::chrono::steady_clock::now();
    ben.client.JoinRoom("0003");
    ben.client.SetLocalProperties({{"2", "after the join"}});
    ann.Await([&] { return std::chrono::steady_clock::now() - asked > GUESS_COST / 4; });
    EXPECT_EQ(ann.client.members().size(), 1u);
    EXPECT_TRUE(ben.client.IsWaitingForService());

    ben.Settle();
    EXPECT_EQ(ben.client.roomName(), "0003");
    ann.Await([&] {
        return ann.client.members().size() == 2 &&
               PropertyOr<std::string>(*ann.client.members().back().properties, "2") == "after the join";
    });
}

TEST(RealtimeGuesses, AGuesserWhoSendsOnWhileHisGuessWaitsIsSentAway) {
    // What waits costs the service memory for as long as it waits, so it may not come to much more than a game sends.
    const struct {
        int searches;
        std::size_t passwordBytes;
        bool sentAway;
    } cases[] = {
        {10, 4, true},     // a ninth message waiting
        {8, 2000, false},  // eight, of under 16 KiB together
        {5, 4000, true},   // more bytes than that
    };
    for (const auto& [searches, passwordBytes, sentAway] : cases) {
        SCOPED_TRACE(fmt::format("{} searches for passwords of {} bytes", searches, passwordBytes));
        const LoopbackService service({.guesses = {.freeGuesses = 1, .guessCost = 250ms}});
        RealtimePeer sweeper(service.SettingsOf("1"));
        EXPECT_THAT(sweeper.Find({{PASSWORD_PROPERTY, "0000"}}), testing::IsEmpty());
        for (int i = 0; i < searches; ++i)
            sweeper.client.FindRooms({{PASSWORD_PROPERTY, std::string(passwordBytes, 'x')}});
        if (sentAway) {
            EXPECT_EQ(sweeper.AwaitDisconnect(), DisconnectCause::PROTOCOL_VIOLATED);
        } else {
            EXPECT_TRUE(sweeper.Settle().client.IsInLobby());
        }
    }
}

}  // namespace
}  // namespace luminar
