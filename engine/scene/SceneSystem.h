#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/detail/CallbackList.h"

namespace engine {

class SceneLoadOperation;

// The scene runtime: the loaded scenes, the persistent scene and the asset storage; the component
// lifecycle (start queue, per-frame callback lists in creation order); deferred destruction; scene
// loading. An engine system: it hooks FixedUpdate, Start, Update and LateUpdate (HookOrder::Components)
// and Destruction (HookOrder::SceneDestruction, HookOrder::SceneLoading). Main thread only.
class SceneSystem {
public:
    using SceneBuilder = std::function<void(Scene& scene)>;
    using SceneLoadedHandler = std::function<void(Scene& scene, LoadSceneMode mode)>;
    using SubscriptionId = std::uint64_t;
    // Name of the scene that keeps DontDestroyOnLoad objects.
    static constexpr std::string_view kPersistentSceneName = "DontDestroyOnLoad";

    explicit SceneSystem(FrameLoop& loop);
    ~SceneSystem();
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    // The system created last and still alive; asserts that one exists.
    static SceneSystem& Current();
    static SceneSystem* TryCurrent();

    FrameLoop& Loop() const { return _loop; }

    // --- Scenes.
    // The scene new objects go to. When no scene is loaded an empty one named "Untitled" is created.
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene);
    Scene& PersistentScene() { return *_persistent; }
    // Where templates live: objects there keep their flags and components but never run.
    Scene& AssetStorage() { return *_assets; }
    // A new empty running scene beside the loaded ones; it becomes active when none was.
    Scene& CreateScene(std::string name);
    // The running scenes in load order, the persistent scene not included.
    std::vector<Scene*> LoadedScenes() const;
    Scene* FindScene(std::string_view name) const;
    // Destroys the scene's objects now and removes it. The persistent scene cannot be unloaded.
    void UnloadScene(Scene& scene);
    // Destroys every object of every scene now, persistent objects and templates included (as the
    // system's end does). The engine calls it before any other system ends, so that what objects and
    // the services of their scopes hold of those systems is alive until they are gone.
    void DestroyAllObjects();

    // --- Loading by name: a registered builder, else a scene document of the content (through the
    // scene document loader, once one is set).
    void RegisterSceneBuilder(std::string name, SceneBuilder builder);
    bool HasSceneBuilder(std::string_view name) const;
    // Finds scenes that have no builder (the content's scene documents): returns an empty function
    // for an unknown name and throws for a scene it knows but cannot read.
    using SceneResolver = std::function<SceneBuilder(std::string_view name)>;
    void SetSceneResolver(SceneResolver resolver) { _resolver = std::move(resolver); }
    // Loads at the end of this frame (or of the next one when called between frames). Throws
    // ArgumentException at once when no scene of that name exists; a scene document is read and
    // parsed here too, so text that is not JSON throws at once, while errors in its content finish
    // the operation with an error (logged) when it activates.
    std::shared_ptr<SceneLoadOperation> LoadScene(std::string_view name,
                                                  LoadSceneMode mode = LoadSceneMode::Single);
    // Prepares the scene over the coming frames; it activates at the end of the first frame in which
    // it is ready and AllowSceneActivation is true. Failures finish the operation with an error.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    // Called after each load, when the new scene's objects have awoken and been enabled. A single
    // load also restarts the frame loop's timeSinceLevelLoad; an additive one does not.
    SubscriptionId SubscribeSceneLoaded(SceneLoadedHandler handler);
    void UnsubscribeSceneLoaded(SubscriptionId id);

    // --- Destruction (see the free functions in SceneObject.h).
    void Destroy(SceneObject& object, double delaySeconds = 0);
    void Destroy(Component& component, double delaySeconds = 0);
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);
    void DontDestroyOnLoad(SceneObject& object);

    // --- Queries over the running scenes (persistent included), roots in order, depth first.
    // The first object (active in the hierarchy unless `includeInactive`) with a component that is a T.
    template <class T>
    T* FindFirstObjectOfType(bool includeInactive = false) const;
    // An object by name (the first active one, depth first), or by path from a root when `name`
    // contains '/' ("Root/Child").
    SceneObject* FindObject(std::string_view name) const;

    // Components scheduled for each per-frame callback (for tests and diagnostics).
    std::size_t UpdateCount() const { return _update.Size(); }

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend struct SceneSystemAccess;

    struct PendingDestroy {
        Ref<SceneObject> object;
        Ref<Component> component;
        double due;
    };
    struct PendingLoad {
        std::shared_ptr<SceneLoadOperation> operation;
        SceneBuilder build;
        bool ready = false;
    };

    Scene& NewScene(std::string name, bool running, bool persistent);
    SceneBuilder ResolveScene(std::string_view name) const;

    // Lifecycle, called by objects and components.
    std::uint64_t NextSequence() { return ++_sequence; }
    void RefreshActivation(SceneObject& root, bool force);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void Schedule(Component& component);
    void Unschedule(Component& component);
    void RunStarts();
    void RunDestroyQueue();
    void RunLoads();
    void Activate(std::shared_ptr<SceneLoadOperation> operation, const SceneBuilder& build);
    void FreeGraveyard();
    void Bury(std::unique_ptr<SceneObject> object);
    void Bury(std::unique_ptr<Component> component);
    void MarkDestroyed(SceneObject& object);
    void ReleaseHandles(SceneObject& object);
    template <class F>
    void Invoke(Component& component, F method, const char* callbackName);
    void LogCallbackException(Component& component, const char* callbackName, const char* what);

    FrameLoop& _loop;
    SceneSystem* _previous = nullptr;
    std::vector<FrameLoop::HookId> _hooks;

    std::vector<std::unique_ptr<Scene>> _scenes;  // running scenes in load order
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _assets;
    Scene* _active = nullptr;
    std::uint32_t _nextSceneId = 1;

    std::uint64_t _sequence = 0;
    std::vector<Component*> _startQueue;
    std::vector<std::vector<SceneObject*>> _spareActivationLists;
    detail::CallbackList _fixedUpdate;
    detail::CallbackList _update;
    detail::CallbackList _lateUpdate;

    std::vector<PendingDestroy> _destroyQueue;
    std::vector<std::unique_ptr<SceneObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;
    std::vector<std::unique_ptr<Scene>> _deadScenes;

    std::map<std::string, SceneBuilder, std::less<>> _builders;
    SceneResolver _resolver;
    std::vector<PendingLoad> _loads;
    std::vector<std::pair<SubscriptionId, SceneLoadedHandler>> _sceneLoaded;
    SubscriptionId _nextSubscription = 1;
};

template <class T>
T* SceneSystem::FindFirstObjectOfType(bool includeInactive) const {
    auto search = [includeInactive](const Scene& scene) -> T* {
        for (int i = 0; i < scene.RootCount(); ++i) {
            if (T* found = scene.GetRoot(i).GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    };
    for (const auto& scene : _scenes) {
        if (T* found = search(*scene)) return found;
    }
    return search(*_persistent);
}

}  // namespace engine
