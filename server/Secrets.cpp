/*
 * Keeps the server's key and derives each token and transfer code from it with HMAC-SHA256.
 * Nothing derived is stored: the same account data and key give the same text again, so a check
 * can compute it anew and compare. Losing or replacing the key therefore changes them all. Random
 * bytes from OpenSSL supply new keys and friend codes.
 */
#include "server/Secrets.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "base/Log.h"
#include "server/store/Store.h"
#include "server/store/UserTable.h"

namespace luminar::server {
namespace {

constexpr std::size_t KEY_BYTES = 32;
constexpr std::size_t TRANSFER_CODE_LENGTH = 16;
constexpr std::string_view TRANSFER_CODE_ALPHABET = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int LEAST_FRIEND_CODE = 100'000'000;

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("no source of randomness");
    return bytes;
}

}  // namespace

bool SecretsMatch(std::string_view left, std::string_view right) {
    // The sizes are compared first because `CRYPTO_memcmp` reads the same number of bytes from
    // both sides. Texts of different length return early.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

int RandomFriendCode() {
    std::uint64_t bits = 0;
    for (const std::uint8_t byte : RandomBytes(sizeof bits)) bits = bits << 8 | byte;
    // Gives 100,000,000 to 999,999,999: a remainder of 0 gives the least and 899,999,999 the
    // greatest, and both fit an int. Two calls may return the same code.
    return LEAST_FRIEND_CODE + static_cast<int>(bits % (9 * LEAST_FRIEND_CODE));
}

Secrets::Secrets(const Path& dataFolder) {
    const Path file = dataFolder / "server.key";
    if (!std::filesystem::exists(file)) {
        if (Store::ExistsIn(dataFolder)) {
            Log::Warning(
                "{} holds a database but no server.key: made a new key, so every token and transfer code given "
                "out with the old one is void. Restore the old key beside the database to keep them",
                dataFolder.string());
        }
        const Status written = WriteFileAtomically(file, RandomBytes(KEY_BYTES));
        if (!written) throw std::runtime_error(written.error());
    }
    // Read back even when just written, so a first start passes the same size check as later ones.
    key = *ReadFile(file);
    if (key.size() != KEY_BYTES) throw std::runtime_error(file.string() + " is damaged");
}

std::string Secrets::Token(const User& user) const {
    // The leading word keeps the two kinds of message apart, so a token's signature never doubles
    // as a transfer code's. A new device hash gives a new token.
    return EncodeHex(Sign(fmt::format("token {} {}", user.id, user.deviceHash)));
}

std::string Secrets::TransferCode(const User& user, int spentCodes) const {
    std::string message = fmt::format("transfer {} {}", user.id, user.friendCode);
    // Left out at 0, so that the first code stays the same: "transfer 7 123456789" becomes
    // "transfer 7 123456789 1" after one spent code.
    if (spentCodes > 0) message += fmt::format(" {}", spentCodes);
    const Bytes signature = Sign(message);
    std::string code;
    for (const std::uint8_t byte : ByteView(signature).first(TRANSFER_CODE_LENGTH)) {
        // The alphabet has 32 characters, which divides 256, so each is equally likely. Byte 200
        // gives 200 % 32 = 8, the letter A.
        code += TRANSFER_CODE_ALPHABET[byte % TRANSFER_CODE_ALPHABET.size()];
    }
    return code;
}

Bytes Secrets::Sign(std::string_view message) const {
    Bytes signature(SHA256_DIGEST_LENGTH);
    const bool done = HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), AsBytes(message).data(),
                           message.size(), signature.data(), nullptr);
    if (!done) throw std::runtime_error("cannot sign");
    return signature;
}

}  // namespace luminar::server
