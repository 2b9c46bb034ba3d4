#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class ContainerScope;

// While alive, every scope that builds (and is not a root) takes `parent` as its parent: the way to
// put a scene's scope under a scope that outlives scenes. Overrides nest; the latest alive wins.
// Move-only; release it (destroy or Dispose) once the scope it was made for is built.
class ParentOverride {
public:
    ParentOverride() = default;
    ParentOverride(ParentOverride&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    ParentOverride& operator=(ParentOverride&& other) noexcept;
    ParentOverride(const ParentOverride&) = delete;
    ParentOverride& operator=(const ParentOverride&) = delete;
    ~ParentOverride() { Dispose(); }
    void Dispose();
    bool IsActive() const { return _id != 0; }

private:
    friend class ContainerScope;
    explicit ParentOverride(std::uint64_t id) : _id(id) {}
    std::uint64_t _id = 0;
};

// A scene component that owns a container scope. It builds when its object awakes (or at Build), with
// Configure registering the scope's services, and disposes the scope when its object is destroyed.
// The parent is, first match wins: none for a root scope; the latest live ParentOverride; the scope
// given to SetParent; the root scope; none when there is no root. An unbuilt parent is built first.
// After the build the objects of `autoInject` (and their hierarchies) are injected, before the build
// callbacks and Start entry points. A build that fails when the object awakes asks the frame loop to end
// the run with 1 (the scene cannot run without its scope). Derive from it and override Configure; call
// ContainerScope::Awake from an Awake override and ContainerScope::Visit from a field visitor of the
// derived class.
class ContainerScope : public Component {
public:
    ~ContainerScope() override;

    void Awake() override;
    void OnDestroy() override;

    // Builds the scope unless it is built. Throws what the build throws (also kept in BuildError);
    // a scope whose build failed does not build again.
    void Build();
    bool IsBuilt() const { return _container != nullptr; }
    std::exception_ptr BuildError() const { return _buildError; }
    // Throws InvalidOperationException before the build.
    Container& GetContainer() const;
    Container* TryGetContainer() const { return _container.get(); }

    // Before the build (also from Configure): a root scope has no parent and is the default parent of
    // every other scope. One root exists at a time.
    void SetRoot(bool isRoot) { _isRoot = isRoot; }
    bool IsRoot() const { return _isRoot; }
    // Before the build: the parent of this scope (null: the default).
    void SetParent(ContainerScope* parent) { _parent = parent; }
    // Before the build: objects whose hierarchies are injected once the scope is built.
    void AddAutoInject(SceneObject& object) { _autoInject.emplace_back(object); }

    // The live root scope, or null.
    static ContainerScope* Root();
    // The first scope of class T (or derived) in the running scenes, or null.
    template <class T>
    static T* Find() {
        SceneSystem* scenes = SceneSystem::TryCurrent();
        return scenes != nullptr ? scenes->FindFirstObjectOfType<T>(true) : nullptr;
    }
    [[nodiscard]] static ParentOverride OverrideParent(ContainerScope& parent);

    template <class V>
    void Visit(V& v) {
        v("isRoot", _isRoot);
        v("autoInject", _autoInject);
    }

protected:
    // Registers the scope's services.
    virtual void Configure(ContainerBuilder& builder);

private:
    friend class ParentOverride;
    Container* ChooseParent();

    bool _isRoot = false;
    std::vector<Ref<SceneObject>> _autoInject;
    Ref<ContainerScope> _parent;
    std::unique_ptr<Container> _container;
    std::exception_ptr _buildError;
    bool _building = false;
};

// The scope component of class S (or derived from it) that built `resolver`, or null: lets a service
// ask whether it lives in a given kind of scope.
template <class S>
S* ScopeOf(const Container& resolver) {
    return dynamic_cast<S*>(resolver.Scope());
}

}  // namespace engine
