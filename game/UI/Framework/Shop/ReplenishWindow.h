#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"
#include "game/UI/Framework/Idle/Meta/INoWindowsWhileThisActive.h"
#include "game/Utils/Event.h"

namespace game {

class GameResourceBase;
class UiWindowsManager;

// The action an opener runs when the window closes.
using ReplenishWindowOnClose = std::function<void()>;

struct ReplenishWindowShowData {
    // Run when the window closes; may be empty.
    ReplenishWindowOnClose OnClose;
};

// The window offered when the player lacks a resource for something: one kind per resource class, all
// sharing this behaviour. The offers it holds are set in each kind's template.
class ReplenishWindow : public engine::Component, public IAwaitableWindow, public INoWindowsWhileThisActive {
public:
    using ShowData = ReplenishWindowShowData;
    using OnClose = ReplenishWindowOnClose;

    // Raised at each closing; its listeners are dropped afterwards.
    Event<> OnWindowClose;
    std::vector<engine::Ref<engine::Button>> _closeButtons;

    // Shows the kind of window that `resource`'s class has, replacing one already shown, and returns it;
    // none (and nothing shown) for no resource or a class without one.
    static ReplenishWindow* TryOpenWindow(const GameResourceBase* resource, UiWindowsManager& windows);
    // Shows the window as above and ends once it has been shown and closed (cancelled when the window is
    // destroyed). Throws NotImplementedException for a resource without a window.
    static engine::Task<void> TryOpenWindowTask(const GameResourceBase* resource, UiWindowsManager& windows);

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }
    void Start() override;
    void Close();

    template <class V>
    void Visit(V& v) {
        v("_closeButtons", _closeButtons);
    }

protected:
    // Each show counts as shown until its close, so a second opening can be awaited as the first.
    void StoreParameters(ShowData parameters) {
        _closeAction = std::move(parameters.OnClose);
        _isShown.SetValue(true);
    }

private:
    engine::ReactiveProperty<bool> _isShown{true};
    OnClose _closeAction;
};

// A kind of replenish window, shown and cached under its own class.
template <class TW>
class ReplenishWindowKind : public ReplenishWindow, public IUiWindow<TW, ReplenishWindowShowData> {
public:
    void SetParameters(ReplenishWindowShowData parameters) override {
        StoreParameters(std::move(parameters));
    }
};

class ReplenishGemsWindow final : public ReplenishWindowKind<ReplenishGemsWindow> {
public:
    static constexpr std::string_view TypeName = "ReplenishGemsWindow";
};

class ReplenishCPUWindow final : public ReplenishWindowKind<ReplenishCPUWindow> {
public:
    static constexpr std::string_view TypeName = "ReplenishCPUWindow";
};

class ReplenishPrismaWindow final : public ReplenishWindowKind<ReplenishPrismaWindow> {
public:
    static constexpr std::string_view TypeName = "ReplenishPrismaWindow";
};

class ReplenishCoinsWindow final : public ReplenishWindowKind<ReplenishCoinsWindow> {
public:
    static constexpr std::string_view TypeName = "ReplenishCoinsWindow";
};

class ReplenishCatTokenWindow final : public ReplenishWindowKind<ReplenishCatTokenWindow> {
public:
    static constexpr std::string_view TypeName = "ReplenishCatTokenWindow";
};

}  // namespace game
