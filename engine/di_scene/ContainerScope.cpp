#include "engine/di_scene/ContainerScope.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/di_scene/SceneInjection.h"

namespace engine {
namespace {

// Main thread only, like every scene object. Refs: a scope destroyed without OnDestroy (engine
// shutdown) reads as none.
Ref<ContainerScope> g_rootScope;
struct OverrideEntry {
    std::uint64_t id;
    Ref<ContainerScope> parent;
};
std::vector<OverrideEntry> g_parentOverrides;
std::uint64_t g_nextOverrideId = 1;

}  // namespace

ParentOverride& ParentOverride::operator=(ParentOverride&& other) noexcept {
    if (this != &other) {
        Dispose();
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void ParentOverride::Dispose() {
    if (_id == 0) return;
    std::erase_if(g_parentOverrides, [this](const OverrideEntry& e) { return e.id == _id; });
    _id = 0;
}

ParentOverride ContainerScope::OverrideParent(ContainerScope& parent) {
    const std::uint64_t id = g_nextOverrideId++;
    g_parentOverrides.push_back({id, Ref<ContainerScope>(parent)});
    return ParentOverride(id);
}

ContainerScope* ContainerScope::Root() {
    return g_rootScope.Get();
}

ContainerScope::~ContainerScope() {
    if (_container) _container->Dispose();
}

void ContainerScope::Awake() {
    if (IsBuilt() || _buildError) return;
    try {
        Build();
    } catch (const std::exception& e) {
        // A scene whose scope cannot be built cannot run: the run ends as failed instead of going on
        // with a scene that injects nothing (the error itself reaches the log through the caller).
        if (FrameLoop* loop = FrameLoop::TryCurrent())
            loop->RequestQuit(1, "the scope of '" + Name() + "' could not be built: " + e.what());
        throw;
    }
}

void ContainerScope::OnDestroy() {
    if (_container) _container->Dispose();
    if (g_rootScope == this) g_rootScope.Reset();
}

void ContainerScope::Configure(ContainerBuilder&) {}

Container& ContainerScope::GetContainer() const {
    if (!_container) throw InvalidOperationException("The scope of '" + Name() + "' is not built");
    return *_container;
}

Container* ContainerScope::ChooseParent() {
    if (_isRoot) return nullptr;
    ContainerScope* parent = nullptr;
    // An override made for a scope under this one (this scope is being built first, as its parent)
    // does not apply to this scope itself.
    if (!g_parentOverrides.empty() && g_parentOverrides.back().parent != this) {
        parent = g_parentOverrides.back().parent.Get();
        if (parent == nullptr)
            throw InvalidOperationException("The scope of a parent override has been destroyed");
    } else if (_parent.Unchecked() != nullptr) {
        parent = _parent.Get();
        if (parent == nullptr) {
            throw InvalidOperationException("The parent scope of '" + Name() + "' has been destroyed");
        }
    } else {
        parent = Root();
    }
    if (parent == nullptr || parent == this) return nullptr;
    if (!parent->IsBuilt()) parent->Build();
    return &parent->GetContainer();
}

void ContainerScope::Build() {
    if (IsBuilt()) return;
    if (_buildError) std::rethrow_exception(_buildError);
    if (_building) {
        throw InvalidOperationException("The scope of '" + Name() +
                                        "' is still being built and cannot be a parent yet");
    }
    _building = true;
    try {
        ContainerBuilder builder(ChooseParent());
        builder._scope = this;
        Configure(builder);
        if (_isRoot) {
            ContainerScope* existing = Root();
            if (existing != nullptr && existing != this) {
                throw InvalidOperationException("A root scope exists already: '" + existing->Name() + "'");
            }
            if (builder.Parent() != nullptr) {
                throw InvalidOperationException("The root scope '" + Name() + "' was given a parent");
            }
        }
        // Injected first among the build callbacks: after Initialize and PostInitialize, before Start.
        std::vector<Ref<SceneObject>> targets = _autoInject;
        builder._buildCallbacks.insert(builder._buildCallbacks.begin(), [targets](Container& c) {
            for (const Ref<SceneObject>& target : targets) {
                if (SceneObject* object = target.Get()) InjectHierarchy(c, *object);
            }
        });
        _container = builder.Build();
        if (_isRoot) g_rootScope = Ref<ContainerScope>(*this);
    } catch (...) {
        _building = false;
        _buildError = std::current_exception();
        throw;
    }
    _building = false;
}

}  // namespace engine
