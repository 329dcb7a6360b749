#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/KeyIndex.h"

namespace luminar {

/// A map that keeps its entries in the order they were added. Looking a key up, adding an entry and removing one all
/// take constant time on average, however large the map grows: a short map is scanned and a longer one indexed, and a
/// removed entry leaves a gap that is closed once gaps are half the map.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

private:
    using Slot = std::optional<Entry>;

    /// Walks the entries in order, over the gaps.
    template <class SlotType, class EntryType>
    class Walker {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = EntryType*;
        using reference = EntryType&;

        Walker() = default;
        Walker(SlotType* at, SlotType* end) : at(at), end(end) { Skip(); }

        reference operator*() const { return **at; }
        pointer operator->() const { return &**at; }
        Walker& operator++() {
            ++at;
            Skip();
            return *this;
        }
        Walker operator++(int) {
            Walker before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Walker& other) const { return at == other.at; }

    private:
        void Skip() {
            while (at != end && !*at) ++at;
        }

        SlotType* at = nullptr;
        SlotType* end = nullptr;
    };

public:
    using iterator = Walker<Slot, Entry>;
    using const_iterator = Walker<const Slot, const Entry>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) Set(key, value);
    }

    /// Null when the key is absent.
    template <class Like>
    Value* Find(const Like& key) {
        const std::optional<std::size_t> position = index.Find(key, Keys{slots});
        return position ? &slots[*position]->second : nullptr;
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
        return Append(key, Value{});
    }

    /// False, and no change, when the key is taken.
    bool Add(Key key, Value value) {
        if (Contains(key)) return false;
        Append(std::move(key), std::move(value));
        return true;
    }

    /// A replaced value keeps its place.
    void Set(Key key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            Append(std::move(key), std::move(value));
        }
    }

    bool Remove(const Key& key) {
        const std::optional<std::size_t> position = index.Find(key, Keys{slots});
        if (!position) return false;
        slots[*position].reset();
        ++gaps;
        CloseGapsIfMany();
        return true;
    }
    /// Removes the entries for which `matches(key, value)` holds, and counts them.
    template <class Predicate>
    int RemoveIf(Predicate matches) {
        int removed = 0;
        for (Slot& slot : slots) {
            if (slot && matches(slot->first, slot->second)) {
                slot.reset();
                ++removed;
            }
        }
        gaps += removed;
        CloseGapsIfMany();
        return removed;
    }
    void Clear() {
        slots.clear();
        gaps = 0;
        index.Clear();
    }

    std::size_t size() const { return slots.size() - gaps; }
    bool empty() const { return size() == 0; }
    iterator begin() { return {slots.data(), slots.data() + slots.size()}; }
    iterator end() { return {slots.data() + slots.size(), slots.data() + slots.size()}; }
    const_iterator begin() const { return {slots.data(), slots.data() + slots.size()}; }
    const_iterator end() const { return {slots.data() + slots.size(), slots.data() + slots.size()}; }

    /// The same entries in the same order, wherever their gaps lie.
    bool operator==(const OrderedMap& other) const { return std::ranges::equal(*this, other); }

private:
    /// The keys of the slots, as the index reads them.
    struct Keys {
        const std::vector<Slot>& slots;
        std::size_t size() const { return slots.size(); }
        const Key* At(std::size_t i) const { return slots[i] ? &slots[i]->first : nullptr; }
    };

    template <class K, class V>
    Value& Append(K&& key, V&& value) {
        Value& added = slots.emplace_back(std::in_place, std::forward<K>(key), std::forward<V>(value))->second;
        index.Appended(Keys{slots});
        return added;
    }

    void CloseGapsIfMany() {
        if (2 * gaps <= slots.size()) return;
        std::erase_if(slots, [](const Slot& slot) { return !slot; });
        gaps = 0;
        index.Rebuild(Keys{slots});
    }

    std::vector<Slot> slots;
    std::size_t gaps = 0;
    KeyIndex<Key> index;
};

}  // namespace luminar
