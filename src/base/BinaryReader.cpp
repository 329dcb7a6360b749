/*
 * Takes values off the front of a view that shrinks as it is read. ReadBytes alone moves the view
 * forward and the other reads go through it, so its bounds check covers them too.
 */
#include "base/BinaryReader.h"

namespace luminar {

ByteView BinaryReader::ReadBytes(std::size_t count) {
    if (count > rest.size()) throw FormatError("the data ends too early");
    const ByteView taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

DateTime BinaryReader::ReadDateTime() {
    const DateTime value{ReadInt64()};
    if (value < DateTime{} || value > DateTime::Max()) throw FormatError("a date is out of range");
    return value;
}

// Low group first: the bytes AC 02 give 0x2C + (2 << 7) = 300. Five groups at most.
std::string BinaryReader::ReadString() {
    std::size_t count = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t group = ReadByte();
        count |= static_cast<std::size_t>(group & 0x7f) << shift;
        if (group < 0x80) return std::string(AsText(ReadBytes(count)));
    }
    throw FormatError("the length of a text never ends");
}

// The sign is tested first, because the product is unsigned and a negative count would wrap.
int BinaryReader::ReadCount(std::size_t elementSize) {
    const int count = ReadInt32();
    if (count < 0 || count * elementSize > rest.size()) throw FormatError("a list is longer than the data");
    return count;
}

std::uint64_t BinaryReader::ReadLittleEndian(std::size_t size) {
    const ByteView bytes = ReadBytes(size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(bytes[i]) << 8 * i;
    return value;
}

}  // namespace luminar
