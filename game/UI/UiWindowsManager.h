#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/di/TypeId.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Core/Analytics/Abstractions/IAnalyticsProvider.h"
#include "game/Core/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/UI/Abstract/IUiWindow.h"

namespace game {

// Opens windows by their type: a window is made the first time it is asked for, from the object
// template named after its class (TW::TypeName), under the manager's object (which holds the canvas),
// with its components injected; from then on the same instance is shown and hidden. Showing brings
// the window to the front, activates it, calls its show hook and reports "WindowOpened". Main thread.
class UiWindowsManager : public engine::Component, public engine::Injectable<UiWindowsManager> {
public:
    static constexpr std::string_view TypeName = "UiWindowsManager";

    void Inject(IResourceProvider& resourceProvider, engine::Container& objectResolver,
                IAnalyticsProvider& analyticsProvider);

    template <class TW>
    TW& Show() {
        return static_cast<TW&>(ShowBase(GetOrCreate<TW>()).WindowComponent());
    }
    // With `rewriteIfAlreadyShown` false, a window already visible keeps its parameters.
    template <class TW, class TP>
    TW& Show(TP parameters, bool rewriteIfAlreadyShown) {
        const TW* existing = Get<TW>();
        const bool alreadyShown = existing && existing->GetObject().ActiveInHierarchy();
        TW& window = GetOrCreate<TW>();
        if (rewriteIfAlreadyShown || !alreadyShown) window.SetParameters(std::move(parameters));
        ShowBase(window);
        return window;
    }
    // The window of that type when it was made and still lives, else null; never makes one.
    template <class TW>
    TW* Get() const {
        auto it = _views.find(engine::TypeIdOf<TW>());
        if (it == _views.end()) return nullptr;
        return dynamic_cast<TW*>(it->second.Get());
    }
    // Deactivates the window of that type when it is shown.
    template <class TW>
    void Hide() {
        if (TW* window = Get<TW>(); window && window->GetObject().ActiveInHierarchy())
            window->GetObject().SetActive(false);
    }

private:
    template <class TW>
    TW& GetOrCreate() {
        static_assert(std::is_base_of_v<engine::Component, TW> && std::is_base_of_v<IUiWindow, TW>,
                      "a window is a component implementing IUiWindow");
        if (TW* window = Get<TW>()) return *window;
        engine::Component& made = Create(TW::TypeName, [](engine::SceneObject& object) -> engine::Component* {
            return object.GetComponent<TW>();
        });
        _views.insert_or_assign(engine::TypeIdOf<TW>(), engine::Ref<engine::Component>(made));
        return static_cast<TW&>(made);
    }
    engine::Component& Create(std::string_view templateName,
                              engine::Component* (*find)(engine::SceneObject&));
    IUiWindow& ShowBase(IUiWindow& window);

    IResourceProvider* _resourceProvider = nullptr;
    engine::Container* _objectResolver = nullptr;
    IAnalyticsProvider* _analyticsProvider = nullptr;
    std::unordered_map<engine::TypeId, engine::Ref<engine::Component>> _views;
};

}  // namespace game
