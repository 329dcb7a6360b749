#pragma once

#include <memory>
#include <string>

#include "base/Bytes.h"

namespace luminar {

/// An Ogg Vorbis recording. It is decoded when it is first heard.
class Sound final {
public:
    /// Null for bytes that are not one.
    static std::shared_ptr<const Sound> FromOgg(std::string name, Bytes ogg);

    const std::string& name() const { return clipName; }
    const Bytes& ogg() const { return encoded; }
    /// In seconds.
    double length() const { return seconds; }

private:
    std::string clipName;
    Bytes encoded;
    double seconds = 0;
};

}  // namespace luminar
