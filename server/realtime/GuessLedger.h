#pragma once

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>

#include "realtime_wire/Messages.h"

namespace luminar::server {

struct Player;

/// What a guesser may try.
struct GuessRules {
    /// So many guesses that find nothing are answered at once, however close together; at least one.
    int freeGuesses = 20;
    /// Each guess that finds nothing is a debt, paid off by this much time.
    std::chrono::steady_clock::duration guessCost = std::chrono::seconds(10);
    /// How many addresses, and how many accounts, are kept in debt at most: the least indebted are forgiven first.
    std::size_t maxDebtors = 100'000;
};

/// Keeps passwords from guessers. A room with a password is named by its password, so every request that asks for a
/// room by something its sender chose is a guess: a search, a join or a creation by name, and a random join that
/// expects a password. A guess that finds nothing puts a debt on its sender's address and on his account: accounts are
/// free, and connections too, so the address is what holds a sweep back.
///
/// Beyond the free guesses, a guess waits until enough of the debt has been paid off by time. A guess that would find
/// something waits as well, so that how soon an answer comes says nothing of it. A player who mistypes a few times
/// never waits, and one on another address never waits for anybody else.
///
/// An IPv6 address counts with its 64-bit network, which one customer is given whole.
class GuessLedger final {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Clock = std::function<TimePoint()>;

    explicit GuessLedger(GuessRules rules = {}, Clock clock = std::chrono::steady_clock::now)
        : rules(rules), clock(std::move(clock)) {}

    /// Whether the request asks for a room by something its sender chose.
    static bool IsGuess(const wire::ClientMessage& message);
    static bool IsGuess(const wire::CreateRoom& request) { return !request.name.empty(); }
    static bool IsGuess(const wire::JoinRandomRoom& request) { return request.expected.Contains(PASSWORD_PROPERTY); }

    /// Whether a guess of his may be answered now.
    bool MayGuess(const Player& player) const;
    /// Puts a guess that found nothing on his address and on his account.
    void Charge(const Player& player);

    /// The addresses and accounts in debt that are kept.
    std::size_t debtors() const { return byAddress.size() + byAccount.size(); }

private:
    /// Debtors by a name, each with the time at which his debt will have been paid off.
    class Book {
    public:
        TimePoint PaidOffAt(const std::string& debtor, TimePoint now) const;
        void Add(const std::string& debtor, std::chrono::steady_clock::duration debt, TimePoint now,
                 std::size_t maxDebtors);
        std::size_t size() const { return debts.size(); }

    private:
        void Forget(std::set<std::pair<TimePoint, const std::string*>>::iterator entry);

        std::unordered_map<std::string, TimePoint> debts;
        std::set<std::pair<TimePoint, const std::string*>> byPayOff;  // the keys of `debts`, soonest paid off first
    };

    GuessRules rules;
    Clock clock;
    Book byAddress;
    Book byAccount;
};

}  // namespace luminar::server
