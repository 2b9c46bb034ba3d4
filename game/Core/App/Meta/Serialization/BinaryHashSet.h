#pragma once

#include <unordered_set>

#include "engine/serialization/BinaryFormatters.h"
#include "game/Core/App/Meta/Serialization/BinaryFormatterRegistration.h"

namespace game {

// A set for configuration records with a binary form: a std::unordered_set that registers its binary
// formatter the first time the type is used.
template <class T>
class BinaryHashSet : public std::unordered_set<T>,
                      private detail::BinaryFormatterRegistration<BinaryHashSet<T>> {
public:
    using std::unordered_set<T>::unordered_set;
    BinaryHashSet() = default;

    // Registers the set formatter of this exact type unless one is registered.
    static void RegisterFormatter() { engine::BinaryFormatters::Register<BinaryHashSet<T>>(); }
};

}  // namespace game
