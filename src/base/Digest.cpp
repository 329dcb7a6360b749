/*
 * Hashes in one OpenSSL call; the 32 bytes become 64 digits.
 */
#include "base/Digest.h"

#include <openssl/sha.h>

#include "base/Bytes.h"

namespace luminar {

std::string Digest(std::string_view text) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    SHA256(AsBytes(text).data(), text.size(), digest.data());
    return EncodeHex(digest);
}

}  // namespace luminar
