/*
 * Decodes the binary answer to an icon request: a response code, then a block that depends on it,
 * then the icon. One index walks through the bytes, so the fields must be read in exactly the
 * order in which they are sent. Maintenance and update data go into shared state, the icon into
 * the returned IconAnswer.
 */
#include "client/icons/IconAnswer.h"

#include <algorithm>

#include "base/EnumName.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "core/GlobalData.h"
#include "core/remote/MaintenanceData.h"
#include "core/util/Util.h"

namespace luminar {
namespace {

/// Whether the server is closed. `index` ends up behind the block.
bool ReadMaintenance(ByteView bytes, int& index) {
    const int size = Util::ReadByteToByte(bytes, index);
    if (size == 0) return false;

    // Taken from the announced size: with the size byte at index 2 and a value of 20, the block
    // ends at 23. The index is set there however much was read, so that the icon block is found.
    const int end = index + size;
    int readSize = 0;
    MaintenanceData& maintenance = MaintenanceData::instance();
    maintenance.ReadResponceData(bytes, size, readSize, index);
    if (readSize > size) Log::Debug("ReadExtraSize error read over overSize:{}", readSize - size);
    index = end;
    return maintenance.type != MaintenanceData::Type::NONE;
}

void ReadForcedUpdate(ByteView bytes, int index) {
    if (Util::ReadByteToByte(bytes, index) == 0) return;
    GlobalData::instance().forceVerUpVersion = Util::ReadByteToString(bytes, index);
}

void ReadIcon(ByteView bytes, int index, IconAnswer& answer) {
    // The icon block is optional: the answer may end here, or say with a 0 that none follows.
    if (index == Count(bytes) || Util::ReadByteToByte(bytes, index) == 0) return;

    const int size = std::max(Util::ReadByteToInt(bytes, index), 0);  // a size below 1 holds no field
    const int start = index;
    // Fields are read while the block has room, so a short block leaves the later ones at their
    // defaults. A size of 2 holds the state and the version, but no image.
    const auto blockGoesOn = [&] { return index - start < size; };
    if (blockGoesOn()) answer.iconState = static_cast<UserIconState>(Util::ReadByteToByte(bytes, index));
    if (blockGoesOn()) answer.iconVer = Util::ReadByteToByte(bytes, index);
    const int imageSize = blockGoesOn() ? Util::ReadByteToInt(bytes, index) : 0;
    if (blockGoesOn()) answer.image = Util::ReadByteToBytes(bytes, imageSize, index);
    // Reading past the announced size is only logged; the values are kept.
    if (index - start > size) Log::Debug("ReadExtraSize error read over overSize:{}", index - start - size);
}

IconAnswer Parse(ByteView bytes) {
    IconAnswer answer;
    int index = 0;
    const auto code = static_cast<ResponseCode>(Util::ReadByteToShort(bytes, index));
    // A number that names no enumerator leaves the answer's default code in place.
    if (IsEnumerator(code)) answer.responseCode = code;

    if (code == ResponseCode::SUCCESS) answer.failed = false;
    // A maintenance code whose block has type NONE is no failure, and the icon behind it is still
    // read.
    if (code == ResponseCode::ERROR_MAINTENANCE) answer.failed = ReadMaintenance(bytes, index);
    if (code == ResponseCode::ERROR_FORCE_UPDATE) ReadForcedUpdate(bytes, index);
    if (!answer.failed) ReadIcon(bytes, index, answer);
    return answer;
}

}  // namespace

IconAnswer IconAnswer::Read(ByteView bytes) {
    try {
        return Parse(bytes);
    } catch (const FormatError& error) {
        Log::Warning("an icon from the server is damaged: {}", error.what());
        // A fresh answer is returned, so fields read before the damage are dropped.
        return {.responseCode = ResponseCode::ERROR_COMMON};
    }
}

bool IconAnswer::HasUsableIcon() const {
    // The bytes alone are not enough: an image in state NONE_CHECK is not usable.
    return !image.empty() && (iconState == UserIconState::OK || iconState == UserIconState::SOME_NG);
}

}  // namespace luminar
