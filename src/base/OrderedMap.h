#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace luminar {

/// A small map that keeps its entries in the order they were added. Look-up is linear, and adding or removing an entry
/// moves the others, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) Set(key, value);
    }

    /// Null when the key is absent.
    template <class Like>
    Value* Find(const Like& key) {
        for (auto& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class Like>
    const Value* Find(const Like& key) const {
        return const_cast<OrderedMap*>(this)->Find(key);
    }
    template <class Like>
    bool Contains(const Like& key) const {
        return Find(key) != nullptr;
    }
    template <class Like>
    Value ValueOr(const Like& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Throws when the key is absent.
    Value& At(const Key& key) {
        if (Value* value = Find(key)) return *value;
        throw std::out_of_range("the map has no such key");
    }
    const Value& At(const Key& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }

    /// False, and no change, when the key is taken.
    bool Add(Key key, Value value) {
        if (Contains(key)) return false;
        entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    /// A replaced value keeps its place.
    void Set(Key key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            entries.emplace_back(std::move(key), std::move(value));
        }
    }

    bool Remove(Key key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    /// Removes the entries for which `matches(key, value)` holds, and counts them.
    template <class Predicate>
    int RemoveIf(Predicate matches) {
        return static_cast<int>(
            std::erase_if(entries, [&](const Entry& entry) { return matches(entry.first, entry.second); }));
    }
    void Clear() { entries.clear(); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace luminar
