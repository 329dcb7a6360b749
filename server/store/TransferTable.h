#pragma once

#include "server/store/Database.h"

namespace luminar::server {

/// What moving an account between devices needs to remember. Codes, devices and guesses are all hashes here.
class TransferTable final : public Table {
public:
    using Table::Table;

    void AddCode(std::string_view codeHash, int user);
    std::optional<int> FindOwner(std::string_view codeHash);

    void AddFormerDevice(int user, std::string_view deviceHash);
    bool IsFormerDevice(int user, std::string_view deviceHash);

    /// The same guess from the same source counts once.
    void AddWrongGuess(std::string_view source, std::string_view guessHash, DateTime time);
    int CountWrongGuesses(std::string_view source);
    void ForgetGuessesBefore(DateTime time);
};

}  // namespace luminar::server
