#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace luminar {

/// Reads the pattern evaluator's tables: a file of nothing but little-endian 32-bit values.
struct EvalResParser {
    std::vector<std::int32_t> data;

    EvalResParser() { LoadData("eval"); }
    void LoadData(const std::string& fileName);
};

}  // namespace luminar
