#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "base/Bytes.h"
#include "base/DateTime.h"
#include "base/Result.h"

namespace luminar {

/// Reads what `BinaryWriter` wrote, from bytes that must outlive it. Reading past the end throws `FormatError`.
class BinaryReader final {
public:
    explicit BinaryReader(ByteView bytes) : rest(bytes) {}

    bool ReadBool() { return ReadByte() != 0; }
    std::uint8_t ReadByte() { return ReadBytes(1)[0]; }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadLittleEndian(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLittleEndian(4)); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian(8)); }
    float ReadFloat() { return std::bit_cast<float>(ReadInt32()); }
    double ReadDouble() { return std::bit_cast<double>(ReadInt64()); }
    DateTime ReadDateTime();
    std::string ReadString();
    ByteView ReadBytes(std::size_t count);

    /// An enumerator written as a 32-bit integer. Whether it is a known one is the caller's question.
    template <class Enum>
    Enum ReadEnum() {
        return static_cast<Enum>(ReadInt32());
    }

    /// The length of a list whose elements take at least `elementSize` bytes. Refuses one that cannot fit.
    int ReadCount(std::size_t elementSize = 1);

    std::size_t remaining() const { return rest.size(); }

private:
    std::uint64_t ReadLittleEndian(std::size_t size);

    ByteView rest;
};

}  // namespace luminar
