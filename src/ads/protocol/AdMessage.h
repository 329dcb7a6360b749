#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "base/Bytes.h"

namespace luminar {

/// A request to the ad server or a reply from it: a map that travels as MessagePack.
using AdMessage = nlohmann::json;

/// Unpacks a reply into maps, lists and texts; nil becomes the text "null". Throws `FormatError` for any other scalar,
/// for deep nesting and for anything but a map at the top.
AdMessage ConvertMsgPackData(ByteView packed);

/// These throw unless the map has a text, a decimal text or a list under the key.
std::string TextAt(const AdMessage& map, const char* key);
int IntegerAt(const AdMessage& map, const char* key);
const AdMessage& ListAt(const AdMessage& map, const char* key);

/// The message for the debug log, one value a line, with the networks' keys masked.
std::string DumpAdMessage(const AdMessage& message, int indent = 0);

}  // namespace luminar
