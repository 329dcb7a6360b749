/*
 * Packs the arguments of a remote call into one text and unpacks such texts into typed records.
 * Writer and readers share nothing but the order and types of the fields, so a change to one side
 * must be made on the other. Each reader decodes the whole text afresh, and throws
 * `std::bad_variant_access` if the message holds a number instead.
 */
#include "online/session/ReceiveData.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "core/util/Util.h"

namespace luminar {
namespace {

struct Payload {
    explicit Payload(const std::string& text) : bytes(Util::decode_base64_tobyte(text)) {}

    // Must stay before `reader`: members are initialised in the order of their declaration, and
    // the reader is built on these bytes.
    const Bytes bytes;
    BinaryReader reader{bytes};
};

}  // namespace

std::string ReceiveData::EncodePayload(const RemoteArguments& arguments) {
    return Util::Serialize([&](BinaryWriter& writer) {
        for (const RealtimeValue& argument : arguments) {
            // No type tag is written here. The arguments ("g7", 3, 12) become a string and two
            // integers, which `ReadMove` takes back as transaction id, turn and grid.
            if (const auto* flag = std::get_if<bool>(&argument)) writer.WriteBool(*flag);
            if (const auto* number = std::get_if<std::int32_t>(&argument)) writer.WriteInt32(*number);
            if (const auto* text = std::get_if<std::string>(&argument)) writer.WriteString(*text);
        }
    });
}

ReceiveData::Move ReceiveData::ReadMove() const {
    Payload payload(text());
    // The braces matter: their elements are evaluated from left to right, so the reads follow the
    // order of the payload. Function arguments in parentheses would have no such guarantee.
    return {payload.reader.ReadString(), payload.reader.ReadInt32(), payload.reader.ReadInt32()};
}

ReceiveData::LeaveState ReceiveData::ReadLeaveState() const {
    Payload payload(text());
    return {payload.reader.ReadString(), payload.reader.ReadEnum<PlayerLeaveState>()};
}

ReceiveData::GiveUp ReceiveData::ReadGiveUp() const {
    Payload payload(text());
    return {payload.reader.ReadString(), payload.reader.ReadString()};
}

ReceiveData::ComebackRequest ReceiveData::ReadComebackRequest() const {
    Payload payload(text());
    return {payload.reader.ReadString(), payload.reader.ReadString()};
}

ReceiveData::Stamp ReceiveData::ReadStamp() const {
    Payload payload(text());
    return {payload.reader.ReadString(), payload.reader.ReadInt32()};
}

}  // namespace luminar
