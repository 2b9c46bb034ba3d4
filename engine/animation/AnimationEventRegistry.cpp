/*
 * Stores handlers for clip events by name hash and component class, and runs the matching ones for
 * an object. Add fills a deque of entries, HandlersFor turns a component's type and a function
 * hash into a cached list of indexes into it, and Dispatch and HasReceiver both work from that
 * list. The lists describe the deque as it was when they were built, so adding an entry empties
 * the cache.
 */
#include "engine/animation/AnimationEventRegistry.h"

#include <deque>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct Entry {
    std::string name;
    std::uint32_t hash;
    const std::type_info* type;
    bool (*isInstance)(Component&);
    AnimationEventRegistry::Handler handler;
};

// Function-local statics: registrations run during static initialisation of other files. A deque,
// so that a handler running while another registers stays where it is.
std::deque<Entry>& Entries() {
    static std::deque<Entry> entries;
    return entries;
}

struct CacheKey {
    const ComponentType* type;
    std::uint32_t hash;
    friend bool operator==(const CacheKey&, const CacheKey&) = default;
};
struct CacheKeyHash {
    std::size_t operator()(const CacheKey& key) const noexcept {
        return std::hash<const void*>()(key.type) * 31u + key.hash;
    }
};

// (component type, function hash) -> indexes of the entries that apply.
std::unordered_map<CacheKey, std::vector<int>, CacheKeyHash>& Cache() {
    static std::unordered_map<CacheKey, std::vector<int>, CacheKeyHash> cache;
    return cache;
}

}  // namespace

void AnimationEventRegistry::Add(std::string_view name, const std::type_info& type, InstanceTest test,
                                 Handler handler) {
    const std::uint32_t hash = AnimationNameHash(name);
    for (Entry& entry : Entries()) {
        // A repeated name and class swaps the handler in place: indexes in cached lists still
        // point at the right entry, so the cache can stay.
        if (entry.hash == hash && *entry.type == type) {
            entry.handler = std::move(handler);
            return;
        }
    }
    Entries().push_back({std::string(name), hash, &type, test, std::move(handler)});
    // Lists already cached, empty ones included, lack the new index and would hide the handler
    // from their types.
    Cache().clear();
}

// The returned reference points into the cache, so it holds only until a new entry is added;
// inserting other keys does not move it.
const std::vector<int>& AnimationEventRegistry::HandlersFor(Component& component,
                                                            std::uint32_t functionHash) {
    const CacheKey key{&component.Type(), functionHash};
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::vector<int> handlers;
    const auto& entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The test runs on this one component, and its answer then serves each later one with the
        // same Type().
        if (entries[i].hash == functionHash && entries[i].isInstance(component))
            handlers.push_back(static_cast<int>(i));
    }
    return cache.emplace(key, std::move(handlers)).first->second;
}

int AnimationEventRegistry::Dispatch(SceneObject& object, const AnimationEvent& event,
                                     std::uint32_t functionHash) {
    int called = 0;
    // By index: a receiver may add components (they are called too) or destroy them (skipped).
    for (std::size_t c = 0; c < object.Components().size(); ++c) {
        Component& component = *object.Components()[c];
        if (!component.IsAlive()) continue;
        // Looked up again for each one: a receiver may register handlers, which clears the cache.
        for (std::size_t h = 0; h < HandlersFor(component, functionHash).size(); ++h) {
            const int index = HandlersFor(component, functionHash)[h];
            // Counted before the call, so a receiver that throws is part of the result.
            ++called;
            try {
                Entries()[static_cast<std::size_t>(index)].handler(component, event);
            } catch (const std::exception& e) {
                Log::Error("Animation event '" + event.functionName + "' on '" + object.Name() + "' (" +
                           component.TypeName() + ") failed: " + e.what());
            }
            // A receiver may have destroyed the object itself, and then its component list must
            // not be walked further.
            if (!object.IsAlive()) return called;
        }
    }
    return called;
}

// Fills the same cache as Dispatch, so even this query writes shared state.
bool AnimationEventRegistry::HasReceiver(const SceneObject& object, std::uint32_t functionHash) {
    for (const auto& component : object.Components()) {
        if (component->IsAlive() && !HandlersFor(*component, functionHash).empty()) return true;
    }
    return false;
}

}  // namespace engine
