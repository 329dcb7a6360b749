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
    if (readSize >= size) return Init();

    const int blockStart = readIndex - readSize;
    type = static_cast<Type>(Util::ReadByteToByte(bytes, readIndex));
    if (readIndex < blockStart + std::int64_t{size}) startDate = Util::ReadByteToString(bytes, readIndex);
    if (readIndex < blockStart + std::int64_t{size}) endDate = Util::ReadByteToString(bytes, readIndex);
    readSize = readIndex - blockStart;
    Log::Debug("MaintenanceData type:{} startDate:{} endDate:{} size:{} readSize:{}", ToInt(type), startDate, endDate,
               size, readSize);
}

}  // namespace luminar
