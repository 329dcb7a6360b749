#pragma once

#include "server/store/Database.h"

namespace luminar::server {

/// The wrong guesses that one source has made lately.
struct GuessTally {
    int count = 0;
    DateTime latest;
};

/// A transfer code that the server has shown to its account's holder.
struct IssuedCode {
    int user = 0;
    /// Whether it has moved the account.
    bool spent = false;
};

/// What moving an account between devices needs to remember. Codes, devices and guesses are all hashes here.
class TransferTable final : public Table {
public:
    using Table::Table;

    void AddCode(std::string_view codeHash, int user);
    std::optional<IssuedCode> FindCode(std::string_view codeHash);
    void Spend(std::string_view codeHash);
    /// How many of the account's codes have moved it.
    int CountSpentCodes(int user);

    void AddFormerDevice(int user, std::string_view deviceHash);
    bool IsFormerDevice(int user, std::string_view deviceHash);

    /// The same guess from the same source counts once.
    void AddWrongGuess(std::string_view source, std::string_view guessHash, DateTime time);
    GuessTally TallyWrongGuesses(std::string_view source);
    void ForgetGuessesBefore(DateTime time);
};

}  // namespace luminar::server
