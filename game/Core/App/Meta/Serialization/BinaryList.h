#pragma once

#include <vector>

#include "engine/serialization/BinaryFormatters.h"
#include "game/Core/App/Meta/Serialization/BinaryFormatterRegistration.h"

namespace game {

// A list of T for configuration records with a binary form: a std::vector that registers its binary
// formatter the first time the type is used.
template <class T>
class BinaryList : public std::vector<T>, private detail::BinaryFormatterRegistration<BinaryList<T>> {
public:
    using std::vector<T>::vector;
    BinaryList() = default;

    // Registers the list formatter of this exact type unless one is registered.
    static void RegisterFormatter() { engine::BinaryFormatters::Register<BinaryList<T>>(); }
};

}  // namespace game
