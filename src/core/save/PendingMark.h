#pragma once

#include <string>

namespace luminar {

/// Says that a record still has to be fetched from the server. It is kept beside the record, so that it outlasts a run
/// in which the fetch failed.
class PendingMark final {
public:
    explicit PendingMark(const std::string& recordLabel) : key(recordLabel + ".pending") {}

    explicit operator bool() const;
    /// Reaches the disk with the next save of any record.
    void Set();
    /// For whoever has seen the fetch succeed.
    void Clear();

private:
    std::string key;
};

}  // namespace luminar
