#pragma once

#include "base/Files.h"

namespace luminar::server {

/// Keeps a second server off a data folder that one already serves: two would share the database but keep rooms and
/// limits of their own. The hold is the kernel's lock on the folder itself, so it is the same folder however its path
/// is written, through "../" or a symbolic link, and it ends with the process however that ends. The operator's
/// commands take no hold and work beside a running server.
class DataFolderHold final {
public:
    /// Makes the folder, private to its owner, if it is missing. Throws `std::runtime_error`, with one clear line,
    /// when it cannot be made or written or another process holds it.
    explicit DataFolderHold(const Path& folder);
    DataFolderHold(const DataFolderHold&) = delete;
    DataFolderHold& operator=(const DataFolderHold&) = delete;
    ~DataFolderHold();

private:
    int descriptor = -1;
};

}  // namespace luminar::server
