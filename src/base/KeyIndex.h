#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace luminar {

/// Finds keys in a sequence that keeps its own order, such as the names of a JSON object: the position of a key's first
/// occurrence. A short sequence is scanned; once it has grown past a few entries, a hash table of positions answers
/// in constant time, so that reading every key of a long sequence takes time in proportion to its length.
///
/// The index holds positions only. Its owner passes the sequence to every call: anything with `size()` and `At(i)`,
/// which gives a pointer to the key at a position, or null where the entry has been taken out. It tells the index of
/// each key appended at the end, and rebuilds it after any other change.
template <class Key>
class KeyIndex {
public:
    /// Below this many entries, a scan is as quick as a hash.
    static constexpr std::size_t SCANNED = 16;

    KeyIndex() = default;
    KeyIndex(const KeyIndex& other) : slots(other.slots ? std::make_unique<Slots>(*other.slots) : nullptr) {}
    KeyIndex(KeyIndex&&) noexcept = default;
    KeyIndex& operator=(const KeyIndex& other) {
        if (this != &other) slots = other.slots ? std::make_unique<Slots>(*other.slots) : nullptr;
        return *this;
    }
    KeyIndex& operator=(KeyIndex&&) noexcept = default;

    template <class Like, class Keys>
    std::optional<std::size_t> Find(const Like& key, const Keys& keys) const {
        if (!slots) {
            for (std::size_t i = 0; i < keys.size(); ++i) {
                if (const Key* present = keys.At(i); present && *present == key) return i;
            }
            return std::nullopt;
        }
        const std::uint64_t hash = Mixed(key);
        for (std::size_t slot = SlotOf(hash);; slot = Next(slot)) {
            const std::uint64_t held = (*slots)[slot];
            if (held == EMPTY) return std::nullopt;
            if (TagOf(held) != TagFor(hash)) continue;
            if (const Key* present = keys.At(PositionOf(held)); present && *present == key) return PositionOf(held);
        }
    }

    /// After the last of `keys` has been appended.
    template <class Keys>
    void Appended(const Keys& keys) {
        if (keys.size() < SCANNED) return;
        // Half the slots stay free, and the table doubles, so that appending stays constant on average.
        if (!slots || 2 * keys.size() > slots->size()) return Rebuild(keys);
        Insert(keys.size() - 1, keys);
    }

    template <class Keys>
    void Rebuild(const Keys& keys) {
        slots.reset();
        if (keys.size() < SCANNED) return;
        slots = std::make_unique<Slots>(std::bit_ceil(4 * keys.size()), EMPTY);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys.At(i)) Insert(i, keys);
        }
    }

    void Clear() { slots.reset(); }

    /// Positions say nothing that the sequence does not, so two indexes of equal sequences are alike.
    bool operator==(const KeyIndex&) const { return true; }

private:
    /// A slot holds a tag in its high half and a position in its low half.
    static constexpr std::uint64_t TAG = 0xFFFF'FFFF'0000'0000;
    static constexpr std::uint64_t EMPTY = std::numeric_limits<std::uint64_t>::max();

    /// A slot whose entry has been taken out can take the key, unless the key turns up further on.
    template <class Keys>
    void Insert(std::size_t position, const Keys& keys) {
        const Key& key = *keys.At(position);
        const std::uint64_t hash = Mixed(key);
        std::optional<std::size_t> free;
        std::size_t slot = SlotOf(hash);
        for (; (*slots)[slot] != EMPTY; slot = Next(slot)) {
            const std::uint64_t held = (*slots)[slot];
            const Key* present = keys.At(PositionOf(held));
            if (!present && !free) free = slot;
            // The first occurrence stays the one found.
            if (present && TagOf(held) == TagFor(hash) && *present == key) return;
        }
        (*slots)[free.value_or(slot)] = TagFor(hash) | position;
    }

    std::size_t Next(std::size_t slot) const { return (slot + 1) & (slots->size() - 1); }

    /// A multiplicative mix spreads keys that differ only in their high or low bits, such as ids that rise in steps.
    template <class Like>
    static std::uint64_t Mixed(const Like& key) {
        constexpr std::uint64_t MIX = 0x9E3779B97F4A7C15;
        return HashOf(key) * MIX;
    }

    /// The slot comes from the high bits of the hash, and the tag that a slot keeps beside the position from the low
    /// ones, so that most keys that merely share a slot's neighbourhood are passed over without reading them.
    std::size_t SlotOf(std::uint64_t hash) const {
        const int bits = std::countr_zero(slots->size());
        return static_cast<std::size_t>(hash >> (64 - bits));
    }
    static std::uint64_t TagFor(std::uint64_t hash) { return hash << 32; }
    static std::uint64_t TagOf(std::uint64_t held) { return held & TAG; }
    static std::size_t PositionOf(std::uint64_t held) { return static_cast<std::size_t>(held & ~TAG); }

    template <class Like>
    static std::uint64_t HashOf(const Like& key) {
        if constexpr (std::is_convertible_v<const Like&, std::string_view>) {
            return std::hash<std::string_view>{}(std::string_view(key));
        } else {
            return std::hash<Key>{}(static_cast<Key>(key));
        }
    }

    using Slots = std::vector<std::uint64_t>;
    /// None while the sequence is scanned, which keeps an index of a short sequence, such as most of a JSON answer's
    /// objects, as small as a pointer.
    std::unique_ptr<Slots> slots;
};

}  // namespace luminar
