/*
 * Turns messages into bytes and back by walking their fields at compile time, so a new struct of
 * supported field types needs no code here. `Encoder` and `Decoder` are mirror images whose
 * overloads call each other down to the basic types, and a change to one needs the same change in
 * the other. The order of a struct's fields is therefore part of the wire format. Bad input
 * surfaces as a `FormatError` at whatever depth, which `DecodeAny` turns into an empty result.
 */
#include "realtime_wire/Messages.h"

#include <boost/mp11/algorithm.hpp>
#include <boost/pfr/core.hpp>

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "base/Text.h"

namespace luminar::wire {
namespace {

/// No list or table is longer, which bounds the memory and time that a short message can ask for.
constexpr int MAX_ELEMENTS = 256;

/// Writes a struct as its fields in order, a list as a count and its elements, a variant as a tag and its value.
struct Encoder {
    BinaryWriter writer;

    void Put(bool value) { writer.WriteBool(value); }
    void Put(std::uint8_t value) { writer.WriteByte(value); }
    void Put(std::int32_t value) { writer.WriteInt32(value); }
    void Put(const std::string& text) { writer.WriteString(text); }

    void Put(const PropertyTable& table) {
        writer.WriteCount(table.size());
        for (const auto& [key, value] : table) {
            Put(key);
            Put(value);
        }
    }

    template <class Element>
    void Put(const std::vector<Element>& list) {
        writer.WriteCount(list.size());
        for (const Element& element : list) Put(element);
    }

    template <class... Alternatives>
    void Put(const std::variant<Alternatives...>& variant) {
        // The tag is the alternative's index in one byte. Property values take this path too: a
        // bool is tagged 0, an integer 1 and a string 2.
        writer.WriteByte(static_cast<std::uint8_t>(variant.index()));
        std::visit([&](const auto& value) { Put(value); }, variant);
    }

    // Catches what no overload above fits. An empty struct writes no bytes, so `LeaveRoom` travels
    // as its tag alone, the single byte 4.
    template <class T>
    void Put(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            writer.WriteEnum(value);
        } else {
            boost::pfr::for_each_field(value, [&](const auto& field) { Put(field); });
        }
    }
};

/// The reverse of `Encoder`. Throws `FormatError`.
struct Decoder {
    BinaryReader reader;

    int TakeCount() {
        const int count = reader.ReadCount();
        // Checked before anything is allocated: 256 elements pass, 257 do not. The limit holds for
        // each list or table by itself, not for a message's total.
        if (count > MAX_ELEMENTS) throw FormatError("too many elements");
        return count;
    }

    void Take(bool& value) { value = reader.ReadBool(); }
    void Take(std::uint8_t& value) { value = reader.ReadByte(); }
    void Take(std::int32_t& value) { value = reader.ReadInt32(); }

    void Take(std::string& text) {
        text = reader.ReadString();
        // Every string passes here, including the keys of tables, so decoded messages hold only
        // valid UTF-8.
        if (!IsValidUtf8(text)) throw FormatError("text is not UTF-8");
    }

    void Take(PropertyTable& table) {
        for (int left = TakeCount(); left > 0; --left) {
            std::string key;
            Take(key);
            Take(table[key]);
        }
    }

    template <class Element>
    void Take(std::vector<Element>& list) {
        list.resize(TakeCount());
        for (Element& element : list) Take(element);
    }

    template <class... Alternatives>
    void Take(std::variant<Alternatives...>& variant) {
        const std::size_t tag = reader.ReadByte();
        // `mp_with_index` requires an index within range, so this test must come first. For a
        // `ClientMessage` tag 9 is `FindRooms`, and 10 is refused.
        if (tag >= sizeof...(Alternatives)) throw FormatError("unknown tag");
        // Turns the tag into a compile-time constant, which `emplace` needs to choose the
        // alternative that is then filled in place.
        boost::mp11::mp_with_index<sizeof...(Alternatives)>(
            tag, [&](auto index) { Take(variant.template emplace<index>()); });
    }

    template <class T>
    void Take(T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = reader.ReadEnum<T>();
        } else {
            boost::pfr::for_each_field(value, [&](auto& field) { Take(field); });
        }
    }
};

// `Message` has to be the whole variant; a bare struct would be written without its tag.
template <class Message>
std::string EncodeAny(const Message& message) {
    Encoder encoder;
    encoder.Put(message);
    return std::string(AsText(encoder.writer.bytes()));
}

template <class Message>
std::optional<Message> DecodeAny(std::string_view bytes) try {
    Decoder decoder{BinaryReader(AsBytes(bytes))};
    Message message;
    decoder.Take(message);
    // Leftover bytes mean that this was not exactly one message, even if its beginning could be
    // read.
    if (decoder.reader.remaining() > 0) return std::nullopt;
    return message;
} catch (const FormatError&) {
    return std::nullopt;
}

}  // namespace

std::string Encode(const ClientMessage& message) {
    return EncodeAny(message);
}

std::string Encode(const ServiceMessage& message) {
    return EncodeAny(message);
}

// The bytes do not say which side sent them: tag 0 is `JoinLobby` here and `Welcome` from the
// service. The caller must pick the matching function.
std::optional<ClientMessage> DecodeClientMessage(std::string_view bytes) {
    return DecodeAny<ClientMessage>(bytes);
}

std::optional<ServiceMessage> DecodeServiceMessage(std::string_view bytes) {
    return DecodeAny<ServiceMessage>(bytes);
}

}  // namespace luminar::wire
