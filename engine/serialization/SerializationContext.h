#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// Services that a serialisation run hands to the values it reads or writes: post-read hooks take the
// services they rebuild derived data with, user-defined kinds the document being loaded (to resolve
// references inside it) or an asset lookup. One entry per type; the context never owns its entries.
class SerializationContext {
public:
    // Makes `service` the entry for T (nullptr removes it). The service must outlive every run that
    // uses this context.
    template <class T>
    void Set(T* service) {
        const void* key = KeyOf<T>();
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->first != key) continue;
            if (service) {
                it->second = const_cast<std::remove_cv_t<T>*>(service);
            } else {
                _entries.erase(it);
            }
            return;
        }
        if (service) _entries.emplace_back(key, const_cast<std::remove_cv_t<T>*>(service));
    }

    // The entry for T, or nullptr.
    template <class T>
    T* Find() const {
        const void* key = KeyOf<T>();
        for (const auto& [k, service] : _entries) {
            if (k == key) return static_cast<T*>(service);
        }
        return nullptr;
    }

    // The entry for T; throws InvalidOperationException when there is none.
    template <class T>
    T& Get() const {
        if (T* service = Find<T>()) return *service;
        ThrowMissing(typeid(T));
    }

    // A context without entries, used when a run is given none.
    static const SerializationContext& Empty();

private:
    // One address per type (const and volatile ignored), without run-time type information.
    template <class T>
    static const void* KeyOf() {
        return UnqualifiedKey<std::remove_cv_t<T>>();
    }
    template <class T>
    static const void* UnqualifiedKey() {
        static const char key = 0;
        return &key;
    }

    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    std::vector<std::pair<const void*, void*>> _entries;
};

}  // namespace engine
