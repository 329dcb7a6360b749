#pragma once

#include <set>
#include <string>
#include <vector>

namespace luminar {

/// What the run has done to the world outside its screen, for the driver and the tests to read.
struct Journal {
    static Journal& instance();

    /// The names of the clips played, in order. A long run keeps the latest only.
    std::vector<std::string> sounds;
    std::vector<std::string> openedAddresses;
    /// Assets that were asked for and do not exist.
    std::set<std::string> missingAssets;
    int vibrations = 0;
    /// Custom analytics events, each as its name followed by "{key=value,...}".
    std::vector<std::string> analyticsEvents;
};

}  // namespace luminar
