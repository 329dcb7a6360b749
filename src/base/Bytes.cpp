/*
 * Turns raw bytes into Base64 and hexadecimal text, decodes Base64 again, and takes checksums
 * through zlib. The functions share two digit tables and no other state.
 */
#include "base/Bytes.h"

#include <zlib.h>

#include <algorithm>

namespace luminar {
namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

}  // namespace

// A group of n bytes gives n + 1 digits, then padding: the single byte 0x4D becomes digits 19 and
// 16, "TQ==".
std::string EncodeBase64(ByteView bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - start);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i) group |= bytes[start + i] << (16 - 8 * i);
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? BASE64_DIGITS[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

// At most two '=' are taken off the end; one anywhere else is no digit and fails the whole text.
std::optional<Bytes> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);

    Bytes bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t pending = 0;
    int pendingBits = 0;
    for (const char character : text) {
        const std::size_t digit = BASE64_DIGITS.find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        pending = pending << 6 | digit;
        pendingBits += 6;
        // Older bits stay above the byte and the cast cuts them off. Fewer than eight bits left at
        // the end are dropped.
        if (pendingBits >= 8) bytes.push_back(static_cast<std::uint8_t>(pending >> (pendingBits -= 8)));
    }
    return bytes;
}

std::string EncodeHex(ByteView bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) text += {HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 15]};
    return text;
}

// Empty input gives 0.
std::uint32_t Crc32(ByteView bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

}  // namespace luminar
