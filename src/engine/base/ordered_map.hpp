#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fenwyr::Engine {

/// Hashes a key; text keys can be looked up by a view or a literal without building a string.
template <class Key>
struct KeyHash : std::hash<Key> {};

template <>
struct KeyHash<std::string> : std::hash<std::string_view> {
    using is_transparent = void;
};

template <class Key, class Value>
using OrderedMapBase = tsl::ordered_map<Key, Value, KeyHash<Key>, std::equal_to<>,
                                        std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

/// A hash map that iterates in insertion order, with the interface of the standard maps.
/// Entries lie in one array: inserting or erasing invalidates references to them, and erasing takes linear time.
/// Iteration is read-only; change values through `operator[]`, `Find`, `iterator.value()` or `MutableEntries`.
template <class Key, class Value>
class OrderedMap : public OrderedMapBase<Key, Value> {
public:
    using OrderedMapBase<Key, Value>::OrderedMapBase;

    /// The value under a key, or null.
    template <class Lookup>
    Value* Find(const Lookup& key) {
        auto entry = this->find(key);
        return entry == this->end() ? nullptr : &entry.value();
    }

    template <class Lookup>
    const Value* Find(const Lookup& key) const {
        const auto entry = this->find(key);
        return entry == this->end() ? nullptr : &entry->second;
    }

    template <class Lookup>
    Value ValueOr(const Lookup& key, Value fallback = {}) const {
        if (const Value* value = Find(key)) {
            return *value;
        }
        return fallback;
    }

    /// The entries, for changing values in a loop. Their keys must be left as they are.
    std::span<std::pair<Key, Value>> MutableEntries() {
        // The map gives out its entries as const only to guard the keys it has hashed.
        return {const_cast<std::pair<Key, Value>*>(this->data()), this->size()};
    }
};

/// A hash set that iterates in insertion order. Erasing takes linear time.
template <class Key>
using OrderedSet = tsl::ordered_set<Key, KeyHash<Key>, std::equal_to<>, std::allocator<Key>, std::vector<Key>>;

} // namespace Fenwyr::Engine
