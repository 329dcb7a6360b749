/*
 * Writes and reads a table of numbered values without storing their types. The writer picks the
 * form from the value held; the reader picks it from the entry already in the table, so defaults
 * must be laid down before `ReadParams` runs.
 */
#include "core/save/ParamTable.h"

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"

namespace luminar {

namespace {

// Each overload needs a twin in `ValueReader` that reads the same form, since nothing in the
// stream would reveal a mismatch.
struct ValueWriter {
    BinaryWriter& writer;

    void operator()(int value) { writer.WriteInt32(value); }
    void operator()(bool value) { writer.WriteBool(value); }
    void operator()(const std::string& value) { writer.WriteString(value); }
    void operator()(DateTime value) { writer.WriteDateTime(value); }
    void operator()(StampType value) { writer.WriteEnum(value); }
    template <class T>
    void operator()(const std::vector<T>& values) {
        writer.WriteCount(values.size());
        for (const T& value : values) (*this)(value);
    }
};

struct ValueReader {
    BinaryReader& reader;

    void operator()(int& value) { value = reader.ReadInt32(); }
    void operator()(bool& value) { value = reader.ReadBool(); }
    void operator()(std::string& value) { value = reader.ReadString(); }
    void operator()(DateTime& value) { value = reader.ReadDateTime(); }
    void operator()(StampType& value) { value = reader.ReadEnum<StampType>(); }
    template <class T>
    void operator()(std::vector<T>& values) {
        values.resize(reader.ReadCount());
        for (T& value : values) (*this)(value);
    }
};

}  // namespace

void ParamTable::WriteParams(BinaryWriter& writer) const {
    writer.WriteCount(dicSaveParam.size());
    for (const auto& [number, value] : dicSaveParam) {
        writer.WriteInt32(number);
        std::visit(ValueWriter{writer}, value);
    }
}

void ParamTable::ReadParams(BinaryReader& reader, std::initializer_list<ParamKey<int>> optionalKeys) {
    for (int left = reader.ReadCount(); left > 0; --left) {
        const int number = reader.ReadInt32();
        // An optional number has no default to tell its type, so it gets an int entry just before
        // the lookup below.
        for (const ParamKey<int> key : optionalKeys) {
            if (key.number == number) SetParam(key, 0);
        }
        // The visit fills the alternative that the entry holds now. Dropping a default while
        // stored bodies still carry its value would leave that value to be read as the next
        // number.
        if (Value* value = dicSaveParam.Find(number)) std::visit(ValueReader{reader}, *value);
    }
}

}  // namespace luminar
