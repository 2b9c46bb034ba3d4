#pragma once

#include <optional>

#include "game/Utils/OutermostScope.h"

namespace game {

// Storage an object keeps from call to call for its room (a list, a parameter map), with the flag of
// whether a call holds it. Hold() gives it for a scope: the outermost hold gets the kept storage, as the
// last one left it (each caller empties it as it needs); a hold made while another has it (a call made
// from within the first) gets storage of its own, new and dropped at the scope's end.
template <class T>
class KeptStorage {
public:
    class Held {
    public:
        explicit Held(KeptStorage& kept)
            : _scope(kept._inUse), _value(_scope.Outermost() ? &kept._value : &_own.emplace()) {}
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

        T& operator*() const { return *_value; }
        T* operator->() const { return _value; }

    private:
        OutermostScope _scope;
        std::optional<T> _own;
        T* _value;
    };

    // Returned whole (not copied), so that a caller writes `const auto held = kept.Hold();`.
    Held Hold() { return Held(*this); }

private:
    T _value{};
    bool _inUse = false;
};

}  // namespace game
