#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/scene/Scene.h"

namespace engine {

// A scene load in progress. Progress rises to 0.9 while the scene is prepared and stays there while
// activation is held back (AllowSceneActivation false); activation happens at the end of a frame and
// sets progress to 1 and IsDone. A failed load is done with an error (and logs it).
class SceneLoadOperation {
public:
    SceneLoadOperation(std::string sceneName, LoadSceneMode mode)
        : _sceneName(std::move(sceneName)), _mode(mode) {}

    const std::string& SceneName() const { return _sceneName; }
    LoadSceneMode Mode() const { return _mode; }
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    // The loaded scene once done (nullptr on failure).
    Scene* LoadedScene() const { return _scene; }
    std::exception_ptr Error() const { return _error; }

    // A task that completes when the load is done: with the load's error when it failed, with
    // OperationCanceledException when `token` fires first.
    Task<void> WaitAsync(CancellationToken token = {}) const { return _completion.Task(std::move(token)); }

    // Calls `callback` when the load is done (at once if it is).
    void OnCompleted(std::function<void()> callback) {
        if (_done) {
            callback();
        } else {
            _completed.push_back(std::move(callback));
        }
    }

private:
    friend class SceneSystem;
    void Finish(Scene* scene, std::exception_ptr error);

    std::string _sceneName;
    LoadSceneMode _mode;
    float _progress = 0;
    bool _done = false;
    bool _allowActivation = true;
    Scene* _scene = nullptr;
    std::exception_ptr _error;
    std::vector<std::function<void()>> _completed;
    TaskCompletionSource<void> _completion;
};

}  // namespace engine
