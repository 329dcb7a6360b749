#include "online/session/ReceiveData.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"

namespace luminar {
namespace {

struct Payload {
    explicit Payload(const std::string& text) : bytes(DecodeBase64(text).value()) {}

    const Bytes bytes;
    BinaryReader reader{bytes};
};

}  // namespace

std::string ReceiveData::EncodePayload(const RemoteArguments& arguments) {
    BinaryWriter writer;
    for (const RealtimeValue& argument : arguments) {
        if (const auto* flag = std::get_if<bool>(&argument)) writer.WriteBool(*flag);
        if (const auto* number = std::get_if<std::int32_t>(&argument)) writer.WriteInt32(*number);
        if (const auto* text = std::get_if<std::string>(&argument)) writer.WriteString(*text);
    }
    return EncodeBase64(writer.bytes());
}

ReceiveData::Move ReceiveData::ReadMove() const {
    Payload payload(text());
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
