#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace game {

// A service of a scope asked for at its first use rather than when its user is injected: a scope that
// cannot make it leaves the user working without it, the failure logged once, after `missing`.
template <class T>
class LazyService {
public:
    void Bind(engine::Container& resolver, std::string_view missing) {
        _resolver = &resolver;
        _missing = missing;
        _service = nullptr;
    }

    // Null when nothing was bound, when the scope has none or when it failed to make one.
    T* Get() {
        if (!_service && _resolver) {
            engine::Container* resolver = std::exchange(_resolver, nullptr);
            try {
                _service = resolver->TryResolve<T>();
            } catch (const std::exception& e) {
                engine::Log::Error(_missing + e.what());
            }
        }
        return _service;
    }

private:
    engine::Container* _resolver = nullptr;
    std::string _missing;
    T* _service = nullptr;
};

}  // namespace game
