/*
 * Makes windows from object templates and brings them on screen for the Show templates in the
 * header. Create loads a template, copies it under the manager's transform and returns the
 * component its caller's find function picks, which GetOrCreate then stores in _views. ShowBase
 * runs on every showing, whether the window is new or reused.
 */
#include "game/UI/UiWindowsManager.h"

#include "engine/core/Exceptions.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

void UiWindowsManager::Inject(IResourceProvider& resourceProvider, engine::Container& objectResolver,
                              IAnalyticsProvider& analyticsProvider) {
    _resourceProvider = &resourceProvider;
    _objectResolver = &objectResolver;
    _analyticsProvider = &analyticsProvider;
}

engine::Component& UiWindowsManager::Create(std::string_view templateName,
                                            engine::Component* (*find)(engine::SceneObject&)) {
    // Only the resource provider is indispensable here; the resolver and the analytics provider
    // are tested where they are used.
    if (!_resourceProvider) throw engine::InvalidOperationException("The window manager was not injected");
    std::shared_ptr<engine::SceneObject> prototype =
        _resourceProvider->Load<engine::SceneObject>(templateName);
    if (!prototype) throw engine::KeyNotFoundException("No window template " + std::string(templateName));
    engine::Transform* parent = &GetObject().GetTransform();
    // Copying through the container injects the window's components; without one the copy is
    // plain.
    engine::SceneObject& copy = _objectResolver
                                    ? engine::Instantiate(*_objectResolver, *prototype, parent, false)
                                    : engine::Instantiate(*prototype, parent, false);
    copy.SetName(std::string(templateName));
    engine::Component* window = find(copy);
    if (!window) {
        // The copy already hangs under the manager, so it is removed before the throw. Nothing has
        // entered _views yet, and the next Show starts afresh.
        engine::DestroyImmediate(copy);
        throw engine::InvalidOperationException("The window template " + std::string(templateName) +
                                                " has no window of its type");
    }
    return *window;
}

IUiWindow& UiWindowsManager::ShowBase(IUiWindow& window) {
    engine::SceneObject& object = window.WindowComponent().GetObject();
    object.GetTransform().SetAsLastSibling();
    object.SetActive(true);
    // OnShow runs after activation, so the hook finds its object switched on. The event comes
    // last, so a hook that throws leaves the opening unreported.
    window.OnShow();
    if (_analyticsProvider) {
        AnalyticsParameters parameters{{"WindowName", window.GetAnalyticsWindowName()}};
        _analyticsProvider->TrackEvent("WindowOpened", parameters, AnalyticsNetworkType::Tenjin);
    }
    return window;
}

}  // namespace game
