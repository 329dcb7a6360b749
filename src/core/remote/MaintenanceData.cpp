/*
 * Reads the maintenance notice from its block of a binary answer: a type, then up to two dates.
 * `readIndex` moves through the whole buffer, while `readSize` counts what has been read of this
 * block alone.
 */
#include "core/remote/MaintenanceData.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "core/util/Util.h"
#include "platform/Singleton.h"

namespace luminar {

MaintenanceData& MaintenanceData::instance() {
    return Lazy<MaintenanceData>();
}

void MaintenanceData::ReadResponceData(ByteView bytes, int size, int& readSize, int& readIndex) {
    // A block with nothing left means no notice, so the former one is wiped.
    if (readSize >= size) return Init();

    Log::Debug("=== MaintenanceData ReadResponceUserData ===");
    // With `readIndex` 50 and `readSize` 10 the block starts at 40; a `size` of 30 then lets
    // fields begin before 70.
    const int blockStart = readIndex - readSize;
    // Summed in 64 bits, so that a huge `size` cannot overflow.
    const auto left = [&] { return readIndex < blockStart + std::int64_t{size}; };
    int fieldStart = readIndex;
    type = static_cast<Type>(Util::ReadByteToByte(bytes, readIndex));
    Log::Debug("type:{} ({} bytes)", ToInt(type), readIndex - fieldStart);
    if (left()) {
        fieldStart = readIndex;
        startDate = Util::ReadByteToString(bytes, readIndex);
        Log::Debug("startDate:{} ({} bytes)", startDate, readIndex - fieldStart);
    }
    if (left()) {
        fieldStart = readIndex;
        endDate = Util::ReadByteToString(bytes, readIndex);
        Log::Debug("endDate:{} ({} bytes)", endDate, readIndex - fieldStart);
    }
    readSize = readIndex - blockStart;
    Log::Debug("size:{} readSize:{}", size, readSize);
}

}  // namespace luminar
