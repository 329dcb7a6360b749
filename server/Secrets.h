#pragma once

#include <string>
#include <string_view>

#include "base/Digest.h"
#include "base/Files.h"

namespace luminar::server {

struct User;

/// Takes the same time wherever the texts differ.
bool SecretsMatch(std::string_view left, std::string_view right);
/// Nine digits that tell nothing about the account.
int RandomFriendCode();

/// Derives tokens and transfer codes from the server's key, so that the database need not hold either.
class Secrets final {
public:
    /// Reads the key from the data folder, where the first start makes it.
    explicit Secrets(const Path& dataFolder);

    /// Holds for as long as the account stays on its device.
    std::string Token(const User& user) const;
    /// Sixteen characters that are hard to mistake for one another. A new one follows each code that has moved the
    /// account; before any has, the account keeps the code that it has always had.
    std::string TransferCode(const User& user, int spentCodes) const;

private:
    Bytes Sign(std::string_view message) const;

    Bytes key;
};

}  // namespace luminar::server
