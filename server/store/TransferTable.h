#pragma once

#include "server/store/Database.h"

namespace luminar::server {

/// The wrong guesses that one source has made lately.
struct GuessTally {
    int count = 0;
    DateTime latest;
};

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
    GuessTally TallyWrongGuesses(std::string_view source);
    void ForgetGuessesBefore(DateTime time);
};

}  // namespace luminar::server
