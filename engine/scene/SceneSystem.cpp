#include "engine/scene/SceneSystem.h"

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

SceneSystem* g_current = nullptr;

// Destroy(x, delay) is due once scaled time reaches the request time plus the delay, give or take
// the rounding of summed frame times.
constexpr double kDueTolerance = 1e-9;

}  // namespace

SceneSystem::SceneSystem(FrameLoop& loop) : _loop(loop) {
    _persistent = std::unique_ptr<Scene>(
        new Scene(*this, std::string(kPersistentSceneName), _nextSceneId++, true, true));
    _assets = std::unique_ptr<Scene>(new Scene(*this, "Assets", _nextSceneId++, false, false));
    _hooks.push_back(loop.AddHook(FrameStage::FixedUpdate, HookOrder::Components, [this] {
        RunStarts();
        _fixedUpdate.Run(
            [](Component* c) { c->FixedUpdate(); },
            [this](Component& c, const char* what) { LogCallbackException(c, "FixedUpdate", what); });
    }));
    _hooks.push_back(loop.AddHook(FrameStage::Start, HookOrder::Components, [this] { RunStarts(); }));
    _hooks.push_back(loop.AddHook(FrameStage::Update, HookOrder::Components, [this] {
        _update.Run([](Component* c) { c->Update(); },
                    [this](Component& c, const char* what) { LogCallbackException(c, "Update", what); });
    }));
    _hooks.push_back(loop.AddHook(FrameStage::LateUpdate, HookOrder::Components, [this] {
        _lateUpdate.Run(
            [](Component* c) { c->LateUpdate(); },
            [this](Component& c, const char* what) { LogCallbackException(c, "LateUpdate", what); });
    }));
    _hooks.push_back(
        loop.AddHook(FrameStage::Destruction, HookOrder::SceneDestruction, [this] { RunDestroyQueue(); }));
    _hooks.push_back(loop.AddHook(FrameStage::Destruction, HookOrder::SceneLoading, [this] {
        RunLoads();
        FreeGraveyard();
    }));
    _previous = g_current;
    g_current = this;
}

SceneSystem::~SceneSystem() {
    for (FrameLoop::HookId id : _hooks) _loop.RemoveHook(id);
    DestroyAllObjects();
    if (g_current == this) g_current = _previous;
}

void SceneSystem::DestroyAllObjects() {
    // Objects get their OnDisable and OnDestroy as on any unload; templates never awoke.
    while (!_scenes.empty()) UnloadScene(*_scenes.back());
    for (SceneObject* root : _persistent->GetRootObjects()) DestroyImmediate(*root);
    for (SceneObject* root : _assets->GetRootObjects()) DestroyImmediate(*root);
    FreeGraveyard();
}

SceneSystem& SceneSystem::Current() {
    ENGINE_ASSERT(g_current != nullptr, "no scene system exists");
    return *g_current;
}

SceneSystem* SceneSystem::TryCurrent() {
    return g_current;
}

// --- Scenes.

Scene& SceneSystem::NewScene(std::string name, bool running, bool persistent) {
    _scenes.push_back(
        std::unique_ptr<Scene>(new Scene(*this, std::move(name), _nextSceneId++, running, persistent)));
    return *_scenes.back();
}

Scene& SceneSystem::ActiveScene() {
    if (!_active) _active = &CreateScene("Untitled");
    return *_active;
}

void SceneSystem::SetActiveScene(Scene& scene) {
    if (!scene.IsLoaded() || !scene.IsRunning() || scene.IsPersistent()) {
        throw ArgumentException("Scene '" + scene.Name() + "' cannot be the active scene");
    }
    _active = &scene;
}

Scene& SceneSystem::CreateScene(std::string name) {
    Scene& scene = NewScene(std::move(name), true, false);
    if (!_active) _active = &scene;
    return scene;
}

std::vector<Scene*> SceneSystem::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) scenes.push_back(scene.get());
    return scenes;
}

Scene* SceneSystem::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

void SceneSystem::UnloadScene(Scene& scene) {
    if (&scene == _persistent.get() || &scene == _assets.get()) {
        throw ArgumentException("Scene '" + scene.Name() + "' cannot be unloaded");
    }
    // Roots may be added by OnDestroy callbacks; unload until none is left.
    while (scene.RootCount() > 0) DestroyImmediate(scene.GetRoot(scene.RootCount() - 1));
    scene._loaded = false;
    if (_active == &scene) _active = nullptr;
    for (auto it = _scenes.begin(); it != _scenes.end(); ++it) {
        if (it->get() == &scene) {
            _deadScenes.push_back(std::move(*it));
            _scenes.erase(it);
            break;
        }
    }
    if (!_active && !_scenes.empty()) _active = _scenes.front().get();
}

// --- Lifecycle.

template <class F>
void SceneSystem::Invoke(Component& component, F method, const char* callbackName) {
    try {
        (component.*method)();
    } catch (const std::exception& e) {
        LogCallbackException(component, callbackName, e.what());
    } catch (...) {
        LogCallbackException(component, callbackName, "an exception that is not a std::exception");
    }
}

void SceneSystem::LogCallbackException(Component& component, const char* callbackName, const char* what) {
    Log::Write(LogType::Exception, std::string("Exception in ") + callbackName + " of '" + component.Name() +
                                       "' (" + component.TypeName() + "): " + what);
}

void SceneSystem::RefreshActivation(SceneObject& root, bool force) {
    // First the flags of the whole subtree, so that callbacks see a consistent hierarchy; then the
    // callbacks, each object checked again since a callback may change what follows.
    // The list comes from a stock kept across calls (a callback may activate other objects, so one
    // per nesting level), so that switching a warm object on or off allocates nothing.
    std::vector<SceneObject*> changed;
    if (!_spareActivationLists.empty()) {
        changed = std::move(_spareActivationLists.back());
        _spareActivationLists.pop_back();
    }
    struct GiveBack {
        std::vector<std::vector<SceneObject*>>& spares;
        std::vector<SceneObject*>& list;
        ~GiveBack() {
            list.clear();
            spares.push_back(std::move(list));
        }
    } giveBack{_spareActivationLists, changed};
    auto walk = [&changed](auto& self, SceneObject& object, bool parentActive, bool forced) -> void {
        const bool active = parentActive && object._activeSelf && !object._destroyed;
        if (active == object._activeInHierarchy && !forced) return;
        object._activeInHierarchy = active;
        changed.push_back(&object);
        for (auto& child : object._children) self(self, *child, active, forced);
    };
    walk(walk, root, root._parent ? root._parent->_activeInHierarchy : true, force);

    for (SceneObject* object : changed) {
        const bool live = object->_activeInHierarchy && object->_scene->IsRunning();
        // Index loops: Awake and OnEnable may add components.
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            Component& component = *object->_components[i];
            if (live) {
                if (!object->_activeInHierarchy) break;
                EnableComponent(component);
            } else {
                DisableComponent(component);
            }
        }
    }
}

void SceneSystem::EnableComponent(Component& component) {
    SceneObject& object = *component._object;
    if (component._destroyed || !object._activeInHierarchy || !object._scene->IsRunning()) return;
    if (!component._awoken) {
        component._awoken = true;
        Invoke(component, &Component::Awake, "Awake");
        if (component._destroyed || !object._activeInHierarchy) return;
    }
    if (!component._enabled || component._activeAndEnabled) return;
    component._activeAndEnabled = true;
    Invoke(component, &Component::OnEnable, "OnEnable");
    if (component._activeAndEnabled && !component._destroyed) Schedule(component);
}

void SceneSystem::DisableComponent(Component& component) {
    if (component._routines) {
        std::unique_ptr<CancellationTokenSource> routines = std::move(component._routines);
        routines->Cancel();
    }
    if (!component._activeAndEnabled) return;
    component._activeAndEnabled = false;
    Unschedule(component);
    Invoke(component, &Component::OnDisable, "OnDisable");
}

void SceneSystem::Schedule(Component& component) {
    if (component._scheduled) return;
    component._scheduled = true;
    const ComponentCallbacks callbacks = component._type->callbacks;
    if (!component._started) {
        if (HasCallback(callbacks, ComponentCallbacks::Start)) {
            component._startQueueIndex = static_cast<std::int32_t>(_startQueue.size());
            _startQueue.push_back(&component);
            return;
        }
        component._started = true;
    }
    if (HasCallback(callbacks, ComponentCallbacks::Update)) _update.Add(&component, component._sequence);
    if (HasCallback(callbacks, ComponentCallbacks::FixedUpdate))
        _fixedUpdate.Add(&component, component._sequence);
    if (HasCallback(callbacks, ComponentCallbacks::LateUpdate))
        _lateUpdate.Add(&component, component._sequence);
}

void SceneSystem::Unschedule(Component& component) {
    if (!component._scheduled) return;
    component._scheduled = false;
    if (component._startQueueIndex >= 0) {
        _startQueue[static_cast<std::size_t>(component._startQueueIndex)] = nullptr;
        component._startQueueIndex = -1;
        return;
    }
    const ComponentCallbacks callbacks = component._type->callbacks;
    if (HasCallback(callbacks, ComponentCallbacks::Update)) _update.Remove(&component, component._sequence);
    if (HasCallback(callbacks, ComponentCallbacks::FixedUpdate))
        _fixedUpdate.Remove(&component, component._sequence);
    if (HasCallback(callbacks, ComponentCallbacks::LateUpdate))
        _lateUpdate.Remove(&component, component._sequence);
}

void SceneSystem::RunStarts() {
    // Components queued while these Starts run wait for the next start point (still before their
    // first per-frame callback).
    const std::size_t count = _startQueue.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _startQueue[i];
        if (!component) continue;
        _startQueue[i] = nullptr;
        component->_startQueueIndex = -1;
        component->_started = true;
        Invoke(*component, &Component::Start, "Start");
        if (component->_scheduled) {
            // Scheduled and started now: take its place in the per-frame lists.
            component->_scheduled = false;
            Schedule(*component);
        }
    }
    _startQueue.erase(_startQueue.begin(), _startQueue.begin() + static_cast<std::ptrdiff_t>(count));
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        if (_startQueue[i]) _startQueue[i]->_startQueueIndex = static_cast<std::int32_t>(i);
    }
}

// --- Destruction.

void SceneSystem::Destroy(SceneObject& object, double delaySeconds) {
    if (object._destroyed) return;
    object._destroyQueued = true;
    _destroyQueue.push_back({Ref<SceneObject>(object), {}, _loop.Time().time + std::max(0.0, delaySeconds)});
}

void SceneSystem::Destroy(Component& component, double delaySeconds) {
    if (component._destroyed) return;
    if (&component == component._object->_transform) {
        throw InvalidOperationException("The transform of '" + component.Name() +
                                        "' cannot be destroyed; destroy its object instead");
    }
    _destroyQueue.push_back({{}, Ref<Component>(component), _loop.Time().time + std::max(0.0, delaySeconds)});
}

void SceneSystem::RunDestroyQueue() {
    const double now = _loop.Time().time + kDueTolerance;
    // Index loop: OnDestroy callbacks may queue more; those due now go in this pass too.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
        PendingDestroy entry = _destroyQueue[i];
        if (entry.due > now) {
            _destroyQueue[kept++] = entry;
            continue;
        }
        if (SceneObject* object = entry.object.Get()) {
            DestroyImmediate(*object);
        } else if (Component* component = entry.component.Get()) {
            DestroyImmediate(*component);
        }
    }
    _destroyQueue.resize(kept);
}

void SceneSystem::MarkDestroyed(SceneObject& object) {
    object._destroyed = true;
    object._destroyQueued = true;
    for (auto& child : object._children) MarkDestroyed(*child);
}

void SceneSystem::DestroyImmediate(SceneObject& object) {
    if (object._destroyed) return;
    MarkDestroyed(object);
    RefreshActivation(object, false);

    std::vector<SceneObject*> subtree;
    auto collect = [&subtree](auto& self, SceneObject& o) -> void {
        subtree.push_back(&o);
        for (auto& child : o._children) self(self, *child);
    };
    collect(collect, object);
    for (SceneObject* o : subtree) {
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component& component = *o->_components[i];
            if (component._destroyed) continue;
            component._destroyed = true;
            DisableComponent(component);
            if (component._awoken) Invoke(component, &Component::OnDestroy, "OnDestroy");
        }
    }
    for (SceneObject* o : subtree) {
        if (o->_destroySource) o->_destroySource->Cancel();
    }

    auto& siblings = object.Siblings();
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == &object) {
            std::unique_ptr<SceneObject> owned = std::move(*it);
            siblings.erase(it);
            owned->_parent = nullptr;
            ReleaseHandles(*owned);
            Bury(std::move(owned));
            break;
        }
    }
}

void SceneSystem::ReleaseHandles(SceneObject& object) {
    object.ReleaseHandle();
    for (auto& component : object._components) component->ReleaseHandle();
    for (auto& child : object._children) ReleaseHandles(*child);
}

void SceneSystem::DestroyImmediate(Component& component) {
    if (component._destroyed) return;
    SceneObject& object = *component._object;
    if (&component == object._transform) {
        throw InvalidOperationException("The transform of '" + object.Name() +
                                        "' cannot be destroyed; destroy its object instead");
    }
    component._destroyed = true;
    DisableComponent(component);
    if (component._awoken) Invoke(component, &Component::OnDestroy, "OnDestroy");
    for (auto it = object._components.begin(); it != object._components.end(); ++it) {
        if (it->get() == &component) {
            std::unique_ptr<Component> owned = std::move(*it);
            object._components.erase(it);
            owned->ReleaseHandle();
            Bury(std::move(owned));
            break;
        }
    }
}

void SceneSystem::Bury(std::unique_ptr<SceneObject> object) {
    _deadObjects.push_back(std::move(object));
}
void SceneSystem::Bury(std::unique_ptr<Component> component) {
    _deadComponents.push_back(std::move(component));
}

void SceneSystem::FreeGraveyard() {
    // Memory outlives the logical destruction until the end of the frame, so that a callback that
    // destroys its own object can still return safely.
    while (!_deadObjects.empty() || !_deadComponents.empty() || !_deadScenes.empty()) {
        auto objects = std::move(_deadObjects);
        auto components = std::move(_deadComponents);
        auto scenes = std::move(_deadScenes);
        _deadObjects.clear();
        _deadComponents.clear();
        _deadScenes.clear();
    }
}

void SceneSystem::DontDestroyOnLoad(SceneObject& object) {
    if (object._destroyed || object._scene == _persistent.get()) return;
    if (object._parent) {
        Log::Warning("DontDestroyOnLoad only works for root objects; '" + object.Name() + "' has a parent");
        return;
    }
    if (!object._scene->IsRunning()) {
        throw InvalidOperationException("'" + object.Name() +
                                        "' is a template and cannot be kept across loads");
    }
    auto& roots = object._scene->_roots;
    for (auto it = roots.begin(); it != roots.end(); ++it) {
        if (it->get() == &object) {
            std::unique_ptr<SceneObject> owned = std::move(*it);
            roots.erase(it);
            owned->SetSceneOfTree(*_persistent);
            _persistent->_roots.push_back(std::move(owned));
            return;
        }
    }
}

// --- Queries.

SceneObject* SceneSystem::FindObject(std::string_view name) const {
    std::vector<const Scene*> scenes;
    for (const auto& scene : _scenes) scenes.push_back(scene.get());
    scenes.push_back(_persistent.get());
    if (name.find('/') != std::string_view::npos) {
        for (const Scene* scene : scenes) {
            if (SceneObject* found = scene->FindByPath(name)) return found;
        }
        return nullptr;
    }
    auto search = [name](auto& self, SceneObject& object) -> SceneObject* {
        if (!object._activeInHierarchy) return nullptr;
        if (object.Name() == name) return &object;
        for (auto& child : object._children) {
            if (SceneObject* found = self(self, *child)) return found;
        }
        return nullptr;
    };
    for (const Scene* scene : scenes) {
        for (const auto& root : scene->_roots) {
            if (SceneObject* found = search(search, *root)) return found;
        }
    }
    return nullptr;
}

}  // namespace engine
