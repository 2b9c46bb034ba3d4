#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"

namespace game {

namespace detail {

template <class K>
bool IsMissingKey(const K& key) {
    if constexpr (requires { key.IsAlive(); }) {
        return !key.IsAlive();  // a reference whose target is gone, or none
    } else if constexpr (std::is_pointer_v<K>) {
        return key == nullptr;
    } else if constexpr (requires {
                             key.get();
                             static_cast<bool>(key);
                         }) {
        return !key;
    } else {
        return false;
    }
}

}  // namespace detail

// A hash map that data assets and scene components can hold. It is stored as two aligned lists, one
// of keys and one of values: the map is written into them before every store and rebuilt from them
// after every load (its Visit does both). Between a load and the next store the lists may disagree
// with the map; game code uses only the map. Each use declares a derived type with fixed key and
// value types (`class IntFloatDict : public SerializableDictionary<std::int32_t, float> {};`).
// Keys that are references (engine::Ref, pointers, shared pointers) must be set: a missing key is
// refused with ArgumentNullException.
template <class TKey, class TValue, class THash = std::hash<TKey>>
class SerializableDictionary {
public:
    using Map = std::unordered_map<TKey, TValue, THash>;
    using key_type = TKey;
    using mapped_type = TValue;

    std::int32_t Count() const { return static_cast<std::int32_t>(_map.size()); }
    bool ContainsKey(const TKey& key) const { return _map.contains(key); }
    // The value of `key`, or null.
    const TValue* Find(const TKey& key) const {
        auto it = _map.find(key);
        return it == _map.end() ? nullptr : &it->second;
    }
    TValue* Find(const TKey& key) {
        auto it = _map.find(key);
        return it == _map.end() ? nullptr : &it->second;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = Find(key);
        if (!found) return false;
        value = *found;
        return true;
    }
    // Throws KeyNotFoundException when `key` has no entry.
    const TValue& At(const TKey& key) const {
        const TValue* found = Find(key);
        if (!found) throw engine::KeyNotFoundException("The given key was not present in the dictionary.");
        return *found;
    }
    // The entry of `key`, made with a default value when there is none.
    TValue& operator[](const TKey& key) {
        ThrowIfMissing(key);
        return _map[key];
    }
    // Throws ArgumentException when `key` already has an entry.
    void Add(const TKey& key, TValue value) {
        ThrowIfMissing(key);
        if (!_map.try_emplace(key, std::move(value)).second) {
            throw engine::ArgumentException("An item with the same key has already been added.");
        }
    }
    // Inserts or overwrites.
    void Set(const TKey& key, TValue value) {
        ThrowIfMissing(key);
        _map.insert_or_assign(key, std::move(value));
    }
    bool Remove(const TKey& key) { return _map.erase(key) > 0; }
    void Clear() { _map.clear(); }

    auto begin() { return _map.begin(); }
    auto end() { return _map.end(); }
    auto begin() const { return _map.begin(); }
    auto end() const { return _map.end(); }
    const Map& Items() const { return _map; }

    // Before a store: the lists become the map's pairs in its enumeration order.
    void OnBeforeSerialize() {
        _keyData.clear();
        _valueData.clear();
        _keyData.reserve(_map.size());
        _valueData.reserve(_map.size());
        for (const auto& [key, value] : _map) {
            _keyData.push_back(key);
            _valueData.push_back(value);
        }
    }
    // After a load: the map becomes the pairs of the lists, up to the shorter list; a later pair of
    // the same key overwrites an earlier one. The lists stay as loaded. A missing key throws
    // ArgumentNullException; the pairs before it stay in the map.
    void OnAfterDeserialize() {
        _map.clear();
        const std::size_t count = std::min(_keyData.size(), _valueData.size());
        for (std::size_t i = 0; i < count; ++i) {
            ThrowIfMissing(_keyData[i]);
            _map.insert_or_assign(_keyData[i], _valueData[i]);
        }
    }

    template <class V>
    void Visit(V& v) {
        if constexpr (!V::IsReader) OnBeforeSerialize();
        v("_keyData", _keyData);
        v("_valueData", _valueData);
        if constexpr (V::IsReader) OnAfterDeserialize();
    }

    // The stored lists, as of the last store or load.
    const std::vector<TKey>& KeyData() const { return _keyData; }
    const std::vector<TValue>& ValueData() const { return _valueData; }

private:
    static void ThrowIfMissing(const TKey& key) {
        if (detail::IsMissingKey(key))
            throw engine::ArgumentNullException("Value cannot be null. (Parameter 'key')");
    }

    Map _map;
    std::vector<TKey> _keyData;
    std::vector<TValue> _valueData;
};

// Decimal numbers by whole number.
class IntFloatDict : public SerializableDictionary<std::int32_t, float> {};

}  // namespace game
