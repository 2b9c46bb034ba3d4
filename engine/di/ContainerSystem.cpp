#include "engine/di/ContainerSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Assert.h"
#include "engine/di/Container.h"
#include "engine/di/detail/Failure.h"

namespace engine {
namespace {
ContainerSystem* g_containerSystem = nullptr;
}

ContainerSystem::ContainerSystem(FrameLoop& loop) : _loop(loop) {
    _hooks[0] = loop.AddHook(FrameStage::Tick, HookOrder::Tickables,
                             [this] { Run(_ticks, "Tick", [](ITickEntry& e) { e.Tick(); }); });
    _hooks[1] = loop.AddHook(FrameStage::LateUpdate, HookOrder::Tickables, [this] {
        Run(_lateTicks, "LateTick", [](ILateTickEntry& e) { e.LateTick(); });
    });
    _hooks[2] = loop.AddHook(FrameStage::FixedUpdate, HookOrder::Tickables, [this] {
        Run(_fixedTicks, "FixedTick", [](IFixedTickEntry& e) { e.FixedTick(); });
    });
    _previous = g_containerSystem;
    g_containerSystem = this;
}

ContainerSystem::~ContainerSystem() {
    for (FrameLoop::HookId id : _hooks) _loop.RemoveHook(id);
    for (Container* scope : _scopes) scope->_system = nullptr;
    if (g_containerSystem == this) g_containerSystem = _previous;
}

ContainerSystem& ContainerSystem::Current() {
    ENGINE_ASSERT(g_containerSystem != nullptr, "no container system exists");
    return *g_containerSystem;
}

ContainerSystem* ContainerSystem::TryCurrent() {
    return g_containerSystem;
}

void ContainerSystem::Add(Container& scope, std::vector<Entry<ITickEntry>> ticks,
                          std::vector<Entry<ILateTickEntry>> lateTicks,
                          std::vector<Entry<IFixedTickEntry>> fixedTicks) {
    _ticks.entries.insert(_ticks.entries.end(), ticks.begin(), ticks.end());
    _lateTicks.entries.insert(_lateTicks.entries.end(), lateTicks.begin(), lateTicks.end());
    _fixedTicks.entries.insert(_fixedTicks.entries.end(), fixedTicks.begin(), fixedTicks.end());
    _scopes.push_back(&scope);
}

void ContainerSystem::Remove(Container& scope) {
    RemoveFrom(_ticks, scope);
    RemoveFrom(_lateTicks, scope);
    RemoveFrom(_fixedTicks, scope);
    std::erase(_scopes, &scope);
}

template <class E>
void ContainerSystem::RemoveFrom(List<E>& list, const Container& scope) {
    if (list.running) {
        // Entries are nulled, not erased, while the list is walked; Compact erases them afterwards.
        for (Entry<E>& e : list.entries) {
            if (e.scope == &scope) {
                e.entry = nullptr;
                list.hasRemoved = true;
            }
        }
    } else {
        std::erase_if(list.entries, [&scope](const Entry<E>& e) { return e.scope == &scope; });
    }
}

template <class E>
void ContainerSystem::Compact(List<E>& list) {
    std::erase_if(list.entries, [](const Entry<E>& e) { return e.entry == nullptr; });
    list.hasRemoved = false;
}

template <class E, class Call>
void ContainerSystem::Run(List<E>& list, std::string_view method, Call call) {
    list.running = true;
    // Entries added by a call (a scope built during this stage) wait for the next run.
    const std::size_t count = list.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read before the call: a call may add entries and move the list.
        const Entry<E>& e = list.entries[i];
        if (e.entry == nullptr || (e.alive && !e.alive())) continue;
        E* const entry = e.entry;
        const std::string_view typeName = e.typeName;
        try {
            call(*entry);
        } catch (...) {
            detail::LogCurrentException(std::string(typeName) + "." + std::string(method));
        }
    }
    list.running = false;
    if (list.hasRemoved) Compact(list);
}

}  // namespace engine
