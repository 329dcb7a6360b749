#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "core/StampType.h"

namespace luminar {

class BinaryReader;
class BinaryWriter;

/// The stored number of a `ParamTable` entry, with the type of its value.
template <class T>
struct ParamKey {
    int number;
};

/// The numbered values of a record. It is stored as their count, then each number with its value, in the order in which
/// they were first set.
class ParamTable {
public:
    /// The type's zero for an entry that was never set.
    template <class T>
    T GetParam(ParamKey<T> key) const {
        const Value* value = dicSaveParam.Find(key.number);
        return value ? std::get<T>(*value) : T{};
    }

    /// Does not save.
    template <class T>
    void SetParam(ParamKey<T> key, std::type_identity_t<T> value) {
        dicSaveParam.Set(key.number, std::move(value));
    }

    void ClearParams() { dicSaveParam.Clear(); }
    void WriteParams(BinaryWriter& writer) const;
    /// Reads over the defaults, which tell each number's type; `optionalKeys` have none. Any other number stands
    /// without a value.
    void ReadParams(BinaryReader& reader, std::initializer_list<ParamKey<int>> optionalKeys = {});

private:
    using Value = std::variant<int, bool, std::string, DateTime, std::vector<StampType>, std::vector<std::string>>;

    OrderedMap<int, Value> dicSaveParam;
};

}  // namespace luminar
