/*
 * Names the byte containers and converts between them and text. AsBytes and AsText only
 * reinterpret memory they do not own, so the source must outlive the view.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace luminar {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Copies, so the result may outlive the text.
inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// The standard alphabet, padded, without line breaks.
std::string EncodeBase64(ByteView bytes);
// Gives nothing for a length that is no multiple of four.
std::optional<Bytes> DecodeBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string EncodeHex(ByteView bytes);

std::uint32_t Crc32(ByteView bytes);

}  // namespace luminar
