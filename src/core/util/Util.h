#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "base/OrderedMap.h"
#include "platform/scene/Layer.h"

namespace luminar {
class Node;
}

namespace luminar::Util {

// Small functions that serve the whole game.

/// A new child at its parent's origin.
Node& CreateGameObject(Node& parent, std::string_view name);
/// Sets the layer of a node and of all below it.
void SetLayer(Node& node, Layer layer);

/// Whether `a` goes before `b`: by their names as numbers when both are, else as texts.
bool SortByNumericNameAsc(const Node& a, const Node& b);
bool SortByNumericNameDesc(const Node& a, const Node& b);

// Payloads: what a writer wrote, in Base64

std::string Serialize(const std::function<void(BinaryWriter&)>& write);
/// Throws `FormatError` for text that is not Base64 or is too short.
void Desirialize(std::string_view payload, const std::function<void(BinaryReader&)>& read);

std::string encode_base64(std::string_view text);
std::string encode_base64(ByteView bytes);
/// These two throw `FormatError` for text that is not Base64.
std::string decode_base64(std::string_view text);
Bytes decode_base64_tobyte(std::string_view text);

// Lists and maps: a count, then the elements. `WriteList(writer, names, &BinaryWriter::WriteString)`

template <class List, class Write>
void WriteList(BinaryWriter& writer, const List& list, Write write) {
    writer.WriteCount(list.size());
    for (const auto& element : list) std::invoke(write, writer, element);
}

template <class T, class Read>
void ReadList(BinaryReader& reader, std::vector<T>& list, Read read) {
    list.clear();
    for (int left = reader.ReadCount(); left > 0; --left) list.push_back(std::invoke(read, reader));
}

template <class Key, class Value, class WriteKey, class WriteValue>
void WriteDictionary(BinaryWriter& writer, const OrderedMap<Key, Value>& map, WriteKey writeKey,
                     WriteValue writeValue) {
    writer.WriteCount(map.size());
    for (const auto& [key, value] : map) {
        std::invoke(writeKey, writer, key);
        std::invoke(writeValue, writer, value);
    }
}

template <class Key, class Value, class ReadKey, class ReadValue>
void ReadDictionary(BinaryReader& reader, OrderedMap<Key, Value>& map, ReadKey readKey, ReadValue readValue) {
    map.Clear();
    for (int left = reader.ReadCount(); left > 0; --left) {
        Key key = std::invoke(readKey, reader);
        map.Set(std::move(key), std::invoke(readValue, reader));
    }
}

// Byte lists, as in the binary icon answer: little-endian, and a text has a 32-bit length. The readers advance
// `index`, and throw `FormatError` rather than pass the end.

void WriteByteFromBool(Bytes& bytes, bool value);
void WriteByteFromByte(Bytes& bytes, std::uint8_t value);
void WriteByteFromShort(Bytes& bytes, std::int16_t value);
void WriteByteFromInt(Bytes& bytes, std::int32_t value);
void WriteByteFromLong(Bytes& bytes, std::int64_t value);
void WriteByteFromFloat(Bytes& bytes, float value);
void WriteByteFromString(Bytes& bytes, std::string_view value);

bool ReadByteToBool(ByteView bytes, int& index);
std::uint8_t ReadByteToByte(ByteView bytes, int& index);
std::int16_t ReadByteToShort(ByteView bytes, int& index);
std::int32_t ReadByteToInt(ByteView bytes, int& index);
std::int64_t ReadByteToLong(ByteView bytes, int& index);
float ReadByteToFloat(ByteView bytes, int& index);
std::string ReadByteToString(ByteView bytes, int& index);
Bytes ReadByteToBytes(ByteView bytes, int size, int& index);

// Mail and sharing

void MailTo(std::string_view address, std::string_view subject, std::string_view body);
void OpenLine(std::string_view text);
void OpenTwitter(std::string_view text);

// Numbers and text

int CapValue(int value, int cap);
int AddValueWithCap(int value, int add, int cap);
/// Of digits and capitals.
std::string GetRandomString(int length);

struct CharacterCount {
    int full;
    int half;
};
/// How many full-width and half-width characters a text has, judged by its size in UTF-8.
CharacterCount CalcStringUTF8EmHalfNum(std::string_view text);

}  // namespace luminar::Util
