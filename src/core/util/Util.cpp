/*
 * Holds free functions for the scene tree, Base64 payloads, byte lists, links to other apps, and
 * capped numbers and text. Payload functions hand a `BinaryWriter` or `BinaryReader` to the
 * caller's callback and deal with the Base64 around it. The byte-list readers take their bytes
 * through one bounds check that also moves the caller's index, so successive calls must follow the
 * order in which the values were written.
 */
#include "core/util/Util.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/Application.h"
#include "platform/device/Device.h"
#include "platform/scene/Node.h"

namespace luminar::Util {

namespace {

constexpr char MAIL_TO_FORMAT[] = "mailto:{0}?subject={1}&body={2}";
constexpr char LINE_TO_FORMAT[] = "https://line.me/R/msg/text/{0}";
constexpr char TWITTER_TO_FORMAT[] = "https://twitter.com/intent/tweet?text={0}";
constexpr std::string_view RANDAM_STRING = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Encodes one value with a temporary `BinaryWriter` and adds the result at the end, so byte lists
// and payloads share the same encoding of numbers.
template <class T>
void Append(Bytes& bytes, void (BinaryWriter::*write)(T), T value) {
    BinaryWriter writer;
    (writer.*write)(value);
    bytes.insert(bytes.end(), writer.bytes().begin(), writer.bytes().end());
}

ByteView Take(ByteView bytes, int size, int& index) {
    // Comparing with what is left, rather than adding `size` to `index`, keeps a huge length from
    // overflowing. A negative length, which a damaged text prefix may hold, is refused too.
    // `index` has not moved yet when this throws.
    if (index < 0 || size < 0 || size > Count(bytes) - index) throw FormatError("the bytes end too early");
    index += size;
    return bytes.subspan(index - size, size);
}

}  // namespace

Node& CreateGameObject(Node& parent, std::string_view name) {
    return parent.CreateChild(name);
}

void SetLayer(Node& node, Layer layer) {
    node.SetLayerOfTree(layer);
}

bool SortByNumericNameAsc(const Node& a, const Node& b) {
    const auto first = ParseDouble(a.name);
    const auto second = ParseDouble(b.name);
    // As numbers "2" goes before "10", while as texts "10" would come first. One name that is no
    // number is enough for the comparison as texts.
    return first && second ? *first < *second : a.name < b.name;
}

bool SortByNumericNameDesc(const Node& a, const Node& b) {
    // Swapping the arguments, rather than negating the result, keeps equal names unordered, as a
    // standard sort requires of its comparison.
    return SortByNumericNameAsc(b, a);
}

std::string Serialize(const std::function<void(BinaryWriter&)>& write) {
    BinaryWriter writer;
    write(writer);
    return encode_base64(writer.bytes());
}

void Desirialize(std::string_view payload, const std::function<void(BinaryReader&)>& read) {
    const Bytes bytes = decode_base64_tobyte(payload);
    BinaryReader reader(bytes);
    // Bytes that `read` leaves over are not reported.
    read(reader);
}

std::string encode_base64(std::string_view text) {
    return EncodeBase64(AsBytes(text));
}

std::string encode_base64(ByteView bytes) {
    return EncodeBase64(bytes);
}

std::string decode_base64(std::string_view text) {
    // The string makes its own copy before the temporary bytes are destroyed at the end of the
    // statement.
    return std::string(AsText(decode_base64_tobyte(text)));
}

Bytes decode_base64_tobyte(std::string_view text) {
    std::optional<Bytes> bytes = DecodeBase64(text);
    if (!bytes) throw FormatError("the text is not Base64");
    return std::move(*bytes);
}

void WriteByteFromBool(Bytes& bytes, bool value) {
    Append(bytes, &BinaryWriter::WriteBool, value);
}

void WriteByteFromByte(Bytes& bytes, std::uint8_t value) {
    bytes.push_back(value);
}

void WriteByteFromShort(Bytes& bytes, std::int16_t value) {
    Append(bytes, &BinaryWriter::WriteInt16, value);
}

void WriteByteFromInt(Bytes& bytes, std::int32_t value) {
    Append(bytes, &BinaryWriter::WriteInt32, value);
}

void WriteByteFromLong(Bytes& bytes, std::int64_t value) {
    Append(bytes, &BinaryWriter::WriteInt64, value);
}

void WriteByteFromFloat(Bytes& bytes, float value) {
    Append(bytes, &BinaryWriter::WriteFloat, value);
}

void WriteByteFromString(Bytes& bytes, std::string_view value) {
    // The length counts bytes, not characters: "あ" is stored as the number 3 and then 3 bytes, 7
    // in all.
    WriteByteFromInt(bytes, Count(value));
    bytes.insert(bytes.end(), value.begin(), value.end());
}

bool ReadByteToBool(ByteView bytes, int& index) {
    return ReadByteToByte(bytes, index) != 0;
}

std::uint8_t ReadByteToByte(ByteView bytes, int& index) {
    return Take(bytes, 1, index)[0];
}

std::int16_t ReadByteToShort(ByteView bytes, int& index) {
    return BinaryReader(Take(bytes, 2, index)).ReadInt16();
}

std::int32_t ReadByteToInt(ByteView bytes, int& index) {
    return BinaryReader(Take(bytes, 4, index)).ReadInt32();
}

std::int64_t ReadByteToLong(ByteView bytes, int& index) {
    return BinaryReader(Take(bytes, 8, index)).ReadInt64();
}

float ReadByteToFloat(ByteView bytes, int& index) {
    return BinaryReader(Take(bytes, 4, index)).ReadFloat();
}

std::string ReadByteToString(ByteView bytes, int& index) {
    // This already moves `index` past the 4 bytes of the length, so if the text itself is cut
    // short, `index` stays there when the exception leaves.
    const int size = ReadByteToInt(bytes, index);
    return std::string(AsText(Take(bytes, size, index)));
}

Bytes ReadByteToBytes(ByteView bytes, int size, int& index) {
    const ByteView run = Take(bytes, size, index);
    return {run.begin(), run.end()};
}

void MailTo(std::string_view address, std::string_view subject, std::string_view body) {
    // The parts are escaped before they are put in, so the pattern's own `?` and `&` stay as they
    // are.
    Device::OpenAddress(Format(MAIL_TO_FORMAT, EscapeFormValue(address), EscapeUri(subject), EscapeUri(body)));
}

void OpenLine(std::string_view text) {
    Device::OpenAddress(Format(LINE_TO_FORMAT, EscapeUri(text)));
}

void OpenTwitter(std::string_view text) {
    Device::OpenAddress(Format(TWITTER_TO_FORMAT, EscapeUri(text)));
}

int CapValue(int value, int cap) {
    return std::min(value, cap);
}

int AddValueWithCap(int value, int add, int cap) {
    // The sum is made in 64 bits, since two large ints could overflow before the cap applies. Just
    // the upper end is limited: 5 and -8 give -3.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{value} + add, cap));
}

std::string GetRandomString(int length) {
    // A length of 0 or less gives an empty text.
    std::string text;
    while (Count(text) < length) text += RANDAM_STRING[Application::random().Next(Count(RANDAM_STRING))];
    return text;
}

CharacterCount CalcStringUTF8EmHalfNum(std::string_view text) {
    const int units = TextLength(text);
    // A common full-width character takes 3 bytes but counts as 1 in `TextLength`, which leaves 2
    // extra bytes. "Aあ" has 4 bytes and a length of 2, so (4 - 2) / 2 = 1 is full and the other 1
    // half.
    const int full = (Count(text) - units) / 2;
    return {full, units - full};
}

}  // namespace luminar::Util
