#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/detail/Registration.h"

namespace engine {

class Container;

// Runs the tick entry points of every built scope: ITickEntry at FrameStage::Tick, ILateTickEntry at
// FrameStage::LateUpdate and IFixedTickEntry at FrameStage::FixedUpdate (both after the components, at
// HookOrder::Tickables). Scopes tick in the order they were built, each in registration order; an
// exception is logged with the class's name and the others still run. A scope built during a stage ticks
// from its next run; one disposed during a stage is skipped from then on.
class ContainerSystem {
public:
    explicit ContainerSystem(FrameLoop& loop);
    ~ContainerSystem();
    ContainerSystem(const ContainerSystem&) = delete;
    ContainerSystem& operator=(const ContainerSystem&) = delete;

    // The system created last and still alive.
    static ContainerSystem& Current();
    static ContainerSystem* TryCurrent();

private:
    friend class Container;

    template <class E>
    struct Entry {
        Container* scope;
        E* entry;
        std::string_view typeName;
        // Set for an object another owner may destroy (a scene component): skipped once it is gone.
        detail::AliveCheck alive;
    };
    template <class E>
    struct List {
        std::vector<Entry<E>> entries;
        bool running = false;
        bool hasRemoved = false;
    };

    void Add(Container& scope, std::vector<Entry<ITickEntry>> ticks,
             std::vector<Entry<ILateTickEntry>> lateTicks, std::vector<Entry<IFixedTickEntry>> fixedTicks);
    void Remove(Container& scope);
    template <class E, class Call>
    void Run(List<E>& list, std::string_view method, Call call);
    template <class E>
    static void Compact(List<E>& list);
    template <class E>
    static void RemoveFrom(List<E>& list, const Container& scope);

    FrameLoop& _loop;
    FrameLoop::HookId _hooks[3] = {};
    List<ITickEntry> _ticks;
    List<ILateTickEntry> _lateTicks;
    List<IFixedTickEntry> _fixedTicks;
    std::vector<Container*> _scopes;
    ContainerSystem* _previous = nullptr;
};

}  // namespace engine
