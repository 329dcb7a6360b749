/*
 * Remembers transfer codes, the devices an account has left and wrong guesses, each as rows found
 * by hash. Spent codes stay in the table, so they can still be recognised and counted.
 */
#include "server/store/TransferTable.h"

namespace luminar::server {

void TransferTable::AddCode(std::string_view codeHash, int user) {
    // A hash that is already there keeps its first user and its spent mark.
    database.Change("INSERT OR IGNORE INTO transfer_codes (hash, user) VALUES (?, ?)", codeHash, user);
}

std::optional<IssuedCode> TransferTable::FindCode(std::string_view codeHash) {
    IssuedCode code;
    const bool found =
        database.Query("SELECT user, spent FROM transfer_codes WHERE hash = ?", codeHash).Next(code.user, code.spent);
    return found ? std::optional(code) : std::nullopt;
}

void TransferTable::Spend(std::string_view codeHash) {
    database.Change("UPDATE transfer_codes SET spent = 1 WHERE hash = ?", codeHash);
}

int TransferTable::CountSpentCodes(int user) {
    return *database.Find<int>("SELECT count(*) FROM transfer_codes WHERE user = ? AND spent", user);
}

void TransferTable::AddFormerDevice(int user, std::string_view deviceHash) {
    database.Change("INSERT OR IGNORE INTO former_devices VALUES (?, ?)", user, deviceHash);
}

bool TransferTable::IsFormerDevice(int user, std::string_view deviceHash) {
    return database.Query("SELECT 1 FROM former_devices WHERE user = ? AND device_hash = ?", user, deviceHash).Next();
}

void TransferTable::AddWrongGuess(std::string_view source, std::string_view guessHash, DateTime time) {
    // A repeated guess also keeps its first time, so it does not move `latest`.
    database.Change("INSERT OR IGNORE INTO wrong_guesses VALUES (?, ?, ?)", source, guessHash, time);
}

GuessTally TransferTable::TallyWrongGuesses(std::string_view source) {
    GuessTally tally;
    // Without guesses max() is NULL, which coalesce turns into 0.
    database.Query("SELECT count(*), coalesce(max(time), 0) FROM wrong_guesses WHERE source = ?", source)
        .Next(tally.count, tally.latest);
    return tally;
}

void TransferTable::ForgetGuessesBefore(DateTime time) {
    // A guess made exactly at `time` stays.
    database.Change("DELETE FROM wrong_guesses WHERE time < ?", time);
}

}  // namespace luminar::server
