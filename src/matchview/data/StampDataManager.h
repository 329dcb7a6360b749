#pragma once

#include "core/SeType.h"
#include "core/StampType.h"

namespace luminar {

/// A cell of the stamp picker: its picture, its sound and its caption.
struct StampData {
    using StampType = luminar::StampType;
    enum class ResType { LOCAL, ASSET };

    StampType type;
    const char* spName;
    SeType seType;
    const char* text = "";
    ResType resType = ResType::LOCAL;
    const char* atlasName = "Stamp";

    /// Its place in the table.
    int viewIndex() const;
};

/// The fixed table of stamps.
class StampDataManager final {
public:
    static constexpr char SP_NAME_STAMP[] = "icon_audience_3";
    static constexpr char SP_NAME_OFF[] = "icon_audience_3_2";
    static constexpr char SP_NAME_ON[] = "icon_on";

    /// Null for EMPTY and for a number that is no stamp.
    static const StampData* GetStampData(StampType stampType);
    /// Whether it is a stamp to send, and not one of the picker's own buttons.
    static bool IsPushStamp(StampType stampType) { return stampType >= StampType::HI && GetStampData(stampType); }
};

}  // namespace luminar
