#pragma once

#include <unordered_map>

#include "engine/serialization/BinaryFormatters.h"
#include "game/Core/App/Meta/Serialization/BinaryFormatterRegistration.h"

namespace game {

// A dictionary for configuration records with a binary form: a std::unordered_map that registers its
// binary formatter the first time the type is used.
template <class TKey, class TValue>
class BinaryDictionary : public std::unordered_map<TKey, TValue>,
                         private detail::BinaryFormatterRegistration<BinaryDictionary<TKey, TValue>> {
public:
    using std::unordered_map<TKey, TValue>::unordered_map;
    BinaryDictionary() = default;

    // Registers the dictionary formatter of this exact type unless one is registered.
    static void RegisterFormatter() { engine::BinaryFormatters::Register<BinaryDictionary<TKey, TValue>>(); }
};

}  // namespace game
