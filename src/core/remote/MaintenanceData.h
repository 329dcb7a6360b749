#pragma once

#include <string>

#include "base/Bytes.h"

namespace luminar {

/// The maintenance notice of the last binary answer.
class MaintenanceData final {
public:
    enum class Type { NONE, ROUTINE, EMERGENCY };

    Type type = Type::NONE;
    std::string startDate;
    std::string endDate;

    static MaintenanceData& instance();

    void Init() { *this = {}; }
    /// Reads the fields that begin within a block of `size` bytes, of which `readSize` are behind `readIndex`, and
    /// advances both. Throws when the bytes end first.
    void ReadResponceData(ByteView bytes, int size, int& readSize, int& readIndex);
};

}  // namespace luminar
