#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/TypeList.h"

namespace game {

// A handle to an object made on first read by a factory (usually a container resolution): services
// built early hold one and reach the object only when they need it. The factory runs once even when
// several threads read at the same time (the others wait and receive its object); a factory that
// throws runs again at the next read.
template <class T>
class LazyHandle {
public:
    explicit LazyHandle(std::function<T&()> factory) : _factory(std::move(factory)) {}
    LazyHandle(const LazyHandle&) = delete;
    LazyHandle& operator=(const LazyHandle&) = delete;

    T& Value() {
        if (T* value = _value.load(std::memory_order_acquire)) return *value;
        std::lock_guard lock(_mutex);
        if (T* value = _value.load(std::memory_order_relaxed)) return *value;
        T* made = &_factory();
        _value.store(made, std::memory_order_release);
        return *made;
    }

    bool IsValueCreated() const { return _value.load(std::memory_order_acquire) != nullptr; }

private:
    std::function<T&()> _factory;
    std::atomic<T*> _value{nullptr};
    std::mutex _mutex;
};

// A lazy handle whose factory asks the container that made the handle for T.
template <class T>
class LazyResolved : public LazyHandle<T> {
public:
    using Dependencies = engine::TypeList<engine::Container&>;
    explicit LazyResolved(engine::Container& resolver)
        : LazyHandle<T>([&resolver]() -> T& { return resolver.Resolve<T>(); }) {}
};

}  // namespace game
