#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/async/FrameAwaiters.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/App/UI/UiWindowType.h"

namespace game {

// Opens, finds, hides and destroys every window by its type. A window is made the first time it is
// asked for: its object template (named after its class, or the name a parameter record gives) is
// instantiated inactive under the canvas with every component injected, and the window is cached
// under the type asked for; later shows only reorder and activate the same instance. Showing brings
// the window to the front, activates it, calls its show hook and sends "WindowOpened" to Tenjin. A
// cached window whose component was destroyed, or whose object is to be destroyed at the end of this
// frame, counts as absent (a show then makes a new one). Main thread only.
class UiWindowsManager : public engine::Component, public engine::Injectable<UiWindowsManager> {
    struct Entry {
        const UiWindowType* key;
        engine::Ref<engine::Component> component;
        IUiWindow<>* window;
        bool Alive() const {
            const engine::Component* live = component.Get();
            return live && !live->GetObject().IsDestroyQueued();
        }
    };

public:
    static constexpr std::string_view TypeName = "UiWindowsManager";

    // Set in the manager's object template: the canvas every window goes under.
    engine::Ref<engine::Canvas> canvas;

    void Inject(IResourceProvider& resourceProvider, engine::Container& objectResolver,
                IAnalyticsProvider& analyticsProvider);

    // The manager of a new instance of the template `templateName`, made at the root of the active scene
    // through `objectResolver`. Throws InvalidOperationException when the template has no manager.
    static UiWindowsManager& InstantiateFromTemplate(IResourceProvider& resourceProvider,
                                                     std::string_view templateName,
                                                     engine::Container& objectResolver);

    engine::Canvas* Canvas() const { return canvas.Get(); }

    // The live window cached under `t`, else a new one from the template `resourcesName`. Throws
    // InvalidOperationException for a type that is not a window, NullReferenceException for a template
    // that yields nothing (nothing is cached then); a template without the component logs an error,
    // its copy is destroyed and the result is null.
    IUiWindow<>* GetOrCreate(const UiWindowType& t, std::string_view resourcesName);
    // As above under TW, from `overridePrefabName` or the class's own template; a live TW made from
    // another template is destroyed first. Throws InvalidCastException for a cached window not a TW.
    template <class TW>
    TW* GetOrCreate(std::string_view overridePrefabName) {
        const UiWindowType& type = UiWindowType::Of<TW>();
        const std::string_view name =
            overridePrefabName.empty() ? std::string_view(type.Name) : overridePrefabName;
        if (TW* live = Get<TW>(); live && !IsCloneOf(live->gameObject().Name(), name)) Destroy<TW>(live);
        IUiWindow<>* window = GetOrCreate(type, name);
        if (!window) return nullptr;
        TW* typed = dynamic_cast<TW*>(window);
        if (!typed) throw InvalidCastException("The window cached as " + type.Name + " is not one");
        return typed;
    }

    IUiWindow<>& Show(const UiWindowType& t) { return ShowBase(Required(GetOrCreate(t, t.Name), t)); }
    template <class TW>
    TW& Show() {
        TW& window = Required(GetOrCreate<TW>({}), UiWindowType::Of<TW>());
        ShowBase(window);
        return window;
    }
    // With `rewriteIfAlreadyShown` false a window already active is returned as it is: no parameters,
    // no show hook, no event, no reordering.
    template <class TW, class TP>
    TW& Show(TP parameters, bool rewriteIfAlreadyShown) {
        TW& window = Required(GetOrCreate<TW>(OverrideNameOf(parameters)), UiWindowType::Of<TW>());
        if (!rewriteIfAlreadyShown && window.gameObject().ActiveInHierarchy()) return window;
        return Show<TW, TP>(window, std::move(parameters));
    }
    // Shows a window made elsewhere; the last opened window stays as it was.
    template <class TW>
    TW& Show(TW& window) {
        ShowBase(window);
        return window;
    }
    template <class TW, class TP>
    TW& Show(TW& window, TP parameters) {
        static_cast<IUiWindow<TW, TP>&>(window).SetParameters(std::move(parameters));
        _lastOpenedWindow = engine::Ref<engine::Component>(&window.WindowComponent());
        ShowBase(window);
        return window;
    }
    // Brings the window to the front, activates it, calls OnShow and reports "WindowOpened".
    IUiWindow<>& ShowBase(IUiWindow<>& window);

    // The cached window of key TW when it lives and is a TW; never makes one.
    template <class TW>
    TW* Get() const {
        const Entry* entry = Find(engine::TypeIdOf<TW>());
        return entry && entry->Alive() ? dynamic_cast<TW*>(entry->window) : nullptr;
    }
    // Every live cached window that is a TW, in cache order, without making a list.
    template <class TW>
    class Windows;
    template <class TW>
    Windows<TW> GetAll() const {
        return Windows<TW>(_views);
    }

    // Deactivates the window when it is active in the hierarchy; calls no hook.
    IUiWindow<>* Hide(IUiWindow<>* window);
    // Hides the live window cached under `t`, if there is one.
    void Hide(const UiWindowType& t);
    template <class TW>
    void Hide() {
        if (TW* window = Get<TW>()) Hide(static_cast<IUiWindow<>*>(window));
    }
    template <class TW>
    TW* Hide(TW* window) {
        Hide(static_cast<IUiWindow<>*>(window));
        return window;
    }
    // Hides every cached window, the last cached first.
    void HideAll();
    // Hides every cached window but the one cached under `t`, the last cached first.
    void HideAllExcept(const UiWindowType& t);

    template <class TW>
    void Destroy() {
        if (TW* window = Get<TW>()) Destroy<TW>(window);
    }
    // Destroys the window's object (at the end of the frame) and forgets the entry of key TW.
    template <class TW>
    void Destroy(TW* window) {
        if (!window) return;
        engine::Destroy(window->gameObject());
        Erase(engine::TypeIdOf<TW>());
    }

    // A window cached under `type` lives and is active in the hierarchy.
    bool IsActive(const UiWindowType& type) const;
    template <class TW>
    bool IsActive() const {
        return IsActive(UiWindowType::Of<TW>());
    }
    template <class TW>
    bool IsLastActiveSibling() const {
        const Entry* entry = Find(engine::TypeIdOf<TW>());
        return entry && IsLastActiveSibling(entry->Alive() ? entry->window : nullptr);
    }
    // The window is active and no other live, active, counted window lies above it.
    bool IsLastActiveSibling(IUiWindow<>* window) const;
    template <class TW>
    bool IsThisLastOpenedWindow(TW* tw) const {
        return tw && _lastOpenedWindow.Get() == &tw->WindowComponent();
    }
    // The window is missing or its component was destroyed.
    template <class TW>
    static bool IsNullOrDestroyed(const engine::Ref<TW>& window) {
        return !window.IsAlive();
    }

    // Waits a frame at a time while a TW is active; ends normally once it is not (or never was) or
    // the token is cancelled before a check, with the cancellation error when it fires during a wait.
    template <class TW>
    engine::Task<void> WaitWhileIsActive(engine::CancellationToken token) {
        engine::Ref<UiWindowsManager> self(this);
        for (;;) {
            if (!self || token.IsCancellationRequested() || !self->IsActive<TW>()) co_return;
            co_await engine::NextFrame(token);
        }
    }

    // The back action: the top-most active window handles it (IBackButtonHandler) or is hidden.
    void HandleButtonBack();

    template <class V>
    void Visit(V& v) {
        v("canvas", canvas);
    }

private:
    template <class TW>
    static TW& Required(TW* window, const UiWindowType& type) {
        if (!window) throw engine::NullReferenceException("No window " + type.Name + " to show");
        return *window;
    }
    static IUiWindow<>& Required(IUiWindow<>* window, const UiWindowType& type) {
        if (!window) throw engine::NullReferenceException("No window " + type.Name + " to show");
        return *window;
    }
    template <class TP>
    static std::string_view OverrideNameOf(const TP& parameters) {
        if constexpr (std::is_base_of_v<IUIOverridePrefabName, TP>) {
            return parameters.OverridePrefabName();
        } else if constexpr (requires { typename TP::element_type; }) {
            if constexpr (std::is_base_of_v<IUIOverridePrefabName, typename TP::element_type>)
                return parameters ? std::string_view(parameters->OverridePrefabName()) : std::string_view();
            return {};
        } else {
            return {};
        }
    }
    // `objectName` is what instantiating the template `name` names its copy.
    static bool IsCloneOf(std::string_view objectName, std::string_view name);
    const Entry* Find(engine::TypeId key) const;
    void Erase(engine::TypeId key);
    engine::Transform& WindowsParent() const;
    int SiblingIndexOf(IUiWindow<>& window) const;

    IResourceProvider* _resourceProvider = nullptr;
    engine::Container* _objectResolver = nullptr;
    IAnalyticsProvider* _analyticsProvider = nullptr;
    // The cache in the order windows were made: at most one entry per key.
    std::vector<Entry> _views;
    engine::Ref<engine::Component> _lastOpenedWindow;
    // The "WindowOpened" parameters of each window name, copied into one reused record per show so that
    // a show of a known window allocates nothing.
    std::unordered_map<const std::string*, AnalyticsParameters> _openedParameters;
    AnalyticsParameters _showParameters;
};

template <class TW>
class UiWindowsManager::Windows {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TW*;
        using difference_type = std::ptrdiff_t;
        using pointer = TW**;
        using reference = TW*;

        iterator() = default;
        iterator(const std::vector<Entry>* views, std::size_t index) : _views(views), _index(index) {
            Skip();
        }
        TW* operator*() const { return dynamic_cast<TW*>((*_views)[_index].window); }
        iterator& operator++() {
            ++_index;
            Skip();
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a._index == b._index; }

    private:
        void Skip() {
            while (_index < _views->size()) {
                const Entry& entry = (*_views)[_index];
                if (entry.Alive() && dynamic_cast<TW*>(entry.window) != nullptr) return;
                ++_index;
            }
        }
        const std::vector<Entry>* _views = nullptr;
        std::size_t _index = 0;
    };

    explicit Windows(const std::vector<Entry>& views) : _views(&views) {}
    iterator begin() const { return iterator(_views, 0); }
    iterator end() const { return iterator(_views, _views->size()); }

private:
    const std::vector<Entry>* _views;
};

}  // namespace game
