#pragma once

#include "core/min_max.hpp"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Fenwyr {

class AmmoType;
class Attribute;
class BaseItem;
class BaseSkill;
class Currency;
class DamageElement;
class EquipmentSet;
class StatusEffect;
struct BuffRemoval;

/// Whether two distinct definitions still are one key: same type and id (for removals, the same source).
bool IsSameKey(const AmmoType& a, const AmmoType& b);
bool IsSameKey(const Attribute& a, const Attribute& b);
bool IsSameKey(const BaseItem& a, const BaseItem& b);
bool IsSameKey(const BaseSkill& a, const BaseSkill& b);
bool IsSameKey(const BuffRemoval& a, const BuffRemoval& b);
bool IsSameKey(const Currency& a, const Currency& b);
bool IsSameKey(const DamageElement& a, const DamageElement& b);
bool IsSameKey(const EquipmentSet& a, const EquipmentSet& b);
bool IsSameKey(const StatusEffect& a, const StatusEffect& b);

/// Amounts by game-data definition, in insertion order.
/// These maps hold a handful of entries and are rebuilt on every stat change, so they are flat lists.
template <class Key, class Value>
class AmountMap {
public:
    using value_type = std::pair<Key*, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    AmountMap() = default;
    AmountMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    /// The amount under `key`, added as zero when absent.
    Value& operator[](Key* key) {
        const std::size_t index = IndexOf(key);
        if (index == _entries.size()) {
            _entries.emplace_back(key, Value{});
        }
        return _entries[index].second;
    }

    /// The amount under `key`, or `fallback` when absent.
    Value Get(const Key* key, Value fallback = {}) const {
        const auto found = find(key);
        return found == end() ? fallback : found->second;
    }

    iterator find(const Key* key) { return begin() + static_cast<std::ptrdiff_t>(IndexOf(key)); }
    const_iterator find(const Key* key) const { return begin() + static_cast<std::ptrdiff_t>(IndexOf(key)); }
    bool contains(const Key* key) const { return find(key) != end(); }
    iterator erase(const_iterator position) { return _entries.erase(position); }
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    bool operator==(const AmountMap&) const = default;

private:
    std::size_t IndexOf(const Key* key) const {
        auto found = std::find_if(begin(), end(), [key](const value_type& entry) { return entry.first == key; });
        if (found == end() && key) {
            found = std::find_if(begin(), end(), [key](const value_type& entry) {
                return entry.first && IsSameKey(*entry.first, *key);
            });
        }
        return static_cast<std::size_t>(found - begin());
    }

    std::vector<value_type> _entries;
};

/// Damage ranges by element.
using DamageMap = AmountMap<DamageElement, MinMaxFloat>;
/// Resistances, armour or damage inflictions by element.
using ElementMap = AmountMap<DamageElement, float>;
/// Points, rates or effectiveness by attribute.
using AttributeMap = AmountMap<Attribute, float>;
/// Resistances by status effect.
using StatusEffectMap = AmountMap<StatusEffect, float>;
/// Chances by the buff source that they remove.
using BuffRemovalMap = AmountMap<const BuffRemoval, float>;
using SkillLevelMap = AmountMap<BaseSkill, int>;
using CurrencyMap = AmountMap<Currency, int>;
using ItemMap = AmountMap<BaseItem, int>;
using AmmoTypeMap = AmountMap<AmmoType, int>;
/// Worn pieces by set.
using EquipmentSetMap = AmountMap<EquipmentSet, int>;

/// One element with its damage range; the element is null for "no damage".
using DamagePair = DamageMap::value_type;
/// One element with its armour or resistance.
using ElementPair = ElementMap::value_type;

} // namespace Fenwyr
