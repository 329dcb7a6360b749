#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "base/Bytes.h"
#include "base/DateTime.h"

namespace luminar {

/// Writes the little-endian primitives of save records and realtime payloads. `BinaryReader` reads them back.
class BinaryWriter final {
public:
    BinaryWriter() = default;
    /// Room for `capacity` bytes before the buffer first grows.
    explicit BinaryWriter(std::size_t capacity) { written.reserve(capacity); }

    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteByte(std::uint8_t value) { written.push_back(value); }
    void WriteInt16(std::int16_t value) { WriteLittleEndian(value, 2); }
    void WriteInt32(std::int32_t value) { WriteLittleEndian(value, 4); }
    void WriteInt64(std::int64_t value) { WriteLittleEndian(value, 8); }
    void WriteFloat(float value) { WriteInt32(std::bit_cast<std::int32_t>(value)); }
    void WriteDouble(double value) { WriteInt64(std::bit_cast<std::int64_t>(value)); }
    void WriteDateTime(DateTime value) { WriteInt64(value.ticks); }
    void WriteBytes(ByteView bytes) { written.insert(written.end(), bytes.begin(), bytes.end()); }

    /// An enumerator, as a 32-bit integer.
    template <class Enum>
    void WriteEnum(Enum value) {
        WriteInt32(static_cast<std::int32_t>(value));
    }

    /// The length of a list, as a 32-bit integer.
    void WriteCount(std::size_t count) { WriteInt32(static_cast<std::int32_t>(count)); }

    /// The byte count in 7-bit groups, then the UTF-8 bytes.
    void WriteString(std::string_view text) {
        std::size_t count = text.size();
        for (; count >= 0x80; count >>= 7) WriteByte(static_cast<std::uint8_t>(count | 0x80));
        WriteByte(static_cast<std::uint8_t>(count));
        WriteBytes(AsBytes(text));
    }

    const Bytes& bytes() const { return written; }

private:
    void WriteLittleEndian(std::int64_t value, int size) {
        for (int i = 0; i < size; ++i) WriteByte(static_cast<std::uint8_t>(value >> 8 * i));
    }

    Bytes written;
};

}  // namespace luminar
