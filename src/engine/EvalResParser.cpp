/*
 * Loads a table file into a vector of integers, keeping the old values when nothing could be read.
 */
#include "engine/EvalResParser.h"

#include "base/BinaryReader.h"
#include "base/Log.h"
#include "engine/DataFile.h"

namespace luminar {

void EvalResParser::LoadData(const std::string& fileName) {
    const Bytes bytes = ReadDataFile("Data/" + fileName);
    if (bytes.empty()) return Log::Debug("LoadData Empty");
    data.clear();
    // One to three bytes left at the end are ignored.
    for (BinaryReader reader(bytes); reader.remaining() >= sizeof(std::int32_t);) data.push_back(reader.ReadInt32());
}

}  // namespace luminar
