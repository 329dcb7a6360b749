#pragma once

#include "base/DateTime.h"

namespace luminar {

class MyJsonObject;

/// Whether the server gives lives for watching a movie, and when it last did.
class PresentAdData final {
public:
    bool flgEnable = false;
    DateTime datetimeResult;

    static PresentAdData& instanse();

    /// Takes an answer's "ad_data" block.
    void ReadResponce(const MyJsonObject& adData);
    /// Whether enough time has passed for the next movie.
    bool CanTimeSpan() const;
};

}  // namespace luminar
