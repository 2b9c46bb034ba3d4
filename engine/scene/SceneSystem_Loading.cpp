/*
 * Queues scene loads and carries them out one at a time. A request resolves its name to a builder
 * at once and joins the shared queue; RunLoads later takes entries from the front and passes each
 * to Activate. Activate builds the scene while it is stopped, sets it running, wakes its roots,
 * finishes the operation and then calls the scene-loaded handlers.
 */
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

void SceneLoadOperation::Finish(Scene* scene, std::exception_ptr error) {
    _scene = scene;
    _error = std::move(error);
    _progress = 1;
    _done = true;
    if (_error) {
        _completion.TrySetException(_error);
    } else {
        _completion.TrySetResult();
    }
    // Moved out first, so a callback that registers another one cannot disturb this loop. The
    // result fields are already set, so callbacks see the finished state.
    auto callbacks = std::move(_completed);
    _completed.clear();
    for (auto& callback : callbacks) {
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

void SceneSystem::RegisterSceneBuilder(std::string name, SceneBuilder builder) {
    // Replaces a builder of the same name. Loads already queued keep the copy they resolved.
    _builders.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneSystem::HasSceneBuilder(std::string_view name) const {
    return _builders.find(name) != _builders.end();
}

SceneSystem::SceneBuilder SceneSystem::ResolveScene(std::string_view name) const {
    // A registered builder wins over a resolver's scene of the same name.
    if (auto it = _builders.find(name); it != _builders.end()) return it->second;
    if (_resolver) {
        if (SceneBuilder build = _resolver(name)) return build;
    }
    throw ArgumentException("Scene '" + std::string(name) +
                            "' is neither a registered builder nor a scene of the content");
}

std::shared_ptr<SceneLoadOperation> SceneSystem::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<SceneLoadOperation>(std::string(name), mode);
    // ResolveScene throws before the queue is touched, so an unknown name leaves no entry behind.
    _loads.push_back({operation, ResolveScene(name), true});
    operation->_progress = 0.9f;
    return operation;
}

std::shared_ptr<SceneLoadOperation> SceneSystem::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<SceneLoadOperation>(std::string(name), mode);
    _loads.push_back({operation, ResolveScene(name), false});
    return operation;
}

SceneSystem::SubscriptionId SceneSystem::SubscribeSceneLoaded(SceneLoadedHandler handler) {
    const SubscriptionId id = _nextSubscription++;
    _sceneLoaded.emplace_back(id, std::move(handler));
    return id;
}

void SceneSystem::UnsubscribeSceneLoaded(SubscriptionId id) {
    std::erase_if(_sceneLoaded, [id](const auto& entry) { return entry.first == id; });
}

void SceneSystem::RunLoads() {
    // Loads activate in request order; one held back holds back those behind it.
    while (!_loads.empty()) {
        PendingLoad& load = _loads.front();
        // Only the front entry is ever prepared. With async loads A and B queued, the first run
        // readies A, the second activates A and readies B, and the third activates B.
        if (!load.ready) {
            // Prepared over one frame: the scene is ready for activation from the next frame on.
            load.ready = true;
            load.operation->_progress = 0.9f;
            break;
        }
        if (!load.operation->AllowSceneActivation()) break;
        // Taken off the queue before activation: a builder or handler may request another load,
        // and growing the vector would invalidate the reference.
        PendingLoad taken = std::move(load);
        _loads.erase(_loads.begin());
        Activate(taken.operation, taken.build);
    }
}

void SceneSystem::Activate(std::shared_ptr<SceneLoadOperation> operation, const SceneBuilder& build) {
    const LoadSceneMode mode = operation->Mode();
    if (mode == LoadSceneMode::Single) {
        while (!_scenes.empty()) UnloadScene(*_scenes.back());
    }
    // Built stopped, so that objects awake only once the whole scene exists and its references resolve.
    Scene& scene = NewScene(operation->SceneName(), false, false);
    // Objects the builder creates without naming a scene go to the new one.
    Scene* previousActive = _active;
    if (mode == LoadSceneMode::Single || !_active) _active = &scene;
    try {
        build(scene);
    } catch (const std::exception& e) {
        Log::Error("Loading scene '" + operation->SceneName() + "' failed: " + e.what());
        UnloadScene(scene);
        if (previousActive && previousActive->IsLoaded()) _active = previousActive;
        operation->Finish(nullptr, std::current_exception());
        return;
    }
    scene._running = true;
    // Forced because the scene's running state has just changed. Waking one root may destroy a
    // later one, hence the check.
    for (SceneObject* root : scene.GetRootObjects()) {
        if (root->IsAlive()) RefreshActivation(*root, true);
    }
    if (mode == LoadSceneMode::Single) {
        _loop.ResetTimeSinceLevelLoad();
        _loop.RestartFixedSteps();
    }
    operation->Finish(&scene, nullptr);
    // Iterates a copy, so handlers may subscribe or unsubscribe; one removed meanwhile is still
    // called for this load.
    auto handlers = _sceneLoaded;
    for (auto& [id, handler] : handlers) {
        try {
            handler(scene, mode);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

}  // namespace engine
