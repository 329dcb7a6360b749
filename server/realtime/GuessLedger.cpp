#include "server/realtime/GuessLedger.h"

#include "server/http/Network.h"
#include "server/realtime/Player.h"

namespace luminar::server {

bool GuessLedger::IsGuess(const wire::ClientMessage& message) {
    return std::visit(
        []<class Request>(const Request& request) {
            if constexpr (std::is_same_v<Request, wire::CreateRoom> || std::is_same_v<Request, wire::JoinRandomRoom>) {
                return IsGuess(request);
            }
            return std::is_same_v<Request, wire::FindRooms> || std::is_same_v<Request, wire::JoinRoom>;
        },
        message);
}

bool GuessLedger::MayGuess(const Player& player) const {
    const TimePoint now = clock();
    // A guess is answered while what is owed, this one's cost included, is no more than the free guesses'.
    const TimePoint latest = now + (rules.freeGuesses - 1) * rules.guessCost;
    return byAddress.PaidOffAt(NetworkOf(player.address), now) <= latest &&
           byAccount.PaidOffAt(player.userId, now) <= latest;
}

void GuessLedger::Charge(const Player& player) {
    const TimePoint now = clock();
    byAddress.Add(NetworkOf(player.address), rules.guessCost, now, rules.maxDebtors);
    byAccount.Add(player.userId, rules.guessCost, now, rules.maxDebtors);
}

GuessLedger::TimePoint GuessLedger::Book::PaidOffAt(const std::string& debtor, TimePoint now) const {
    const auto entry = debts.find(debtor);
    return entry == debts.end() ? now : std::max(now, entry->second);
}

void GuessLedger::Book::Add(const std::string& debtor, std::chrono::steady_clock::duration debt, TimePoint now,
                            std::size_t maxDebtors) {
    // What is paid off is forgotten first, so a debt that is still owed runs from its end, and a new one from now.
    while (!byPayOff.empty() && byPayOff.begin()->first <= now) Forget(byPayOff.begin());
    auto [entry, added] = debts.try_emplace(debtor, now);
    if (!added) byPayOff.erase({entry->second, &entry->first});
    entry->second += debt;
    byPayOff.emplace(entry->second, &entry->first);
    // A flood of addresses or accounts is forgiven its smallest debts, which no sweep can live on.
    if (debts.size() > maxDebtors) Forget(byPayOff.begin());
}

void GuessLedger::Book::Forget(std::set<std::pair<TimePoint, const std::string*>>::iterator entry) {
    const std::string debtor = *entry->second;
    byPayOff.erase(entry);
    debts.erase(debtor);
}

}  // namespace luminar::server
