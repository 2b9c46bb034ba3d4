#pragma once

#include "game/Core/App/Meta/LazyHandle.h"

namespace game {

// A module's lazy handle to its record T: the first read asks the container for T (which loads or
// makes the record), later reads return the same object.
template <class T>
class LazyState : public LazyResolved<T> {
public:
    using LazyResolved<T>::LazyResolved;
};

}  // namespace game
