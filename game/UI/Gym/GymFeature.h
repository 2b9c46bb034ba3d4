#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/Gym/GymFeatureBase.h"
#include "game/UI/MetaDecor/MetaEnvironmentDecorController.h"

namespace game {

// A gym card whose feature has a window of type T (an awaitable window of the window manager): the
// window is shown on a tap (or a navigation message) and remembered while it lives; when it closes
// the gym's environment comes back. The window may destroy itself on closing: it is held by Ref.
template <class T>
class GymFeature : public GymFeatureBase {
public:
    void OpenWindow(bool openShop) override { Open(openShop).Forget(); }

    void TryClose() override {
        T* window = _window.Get();
        if (!window || !window->IsShown().Value()) return;
        if (_cancellation) _cancellation->Cancel();
        _cancellation = std::make_unique<engine::CancellationTokenSource>(
            engine::CancellationTokenSource::CreateLinkedTokenSource({DestroyCancellationToken()}));
        window->ForceClose();
        AfterCloseWindow();
    }

    virtual void TryOpenShop(T&) { throw engine::NotImplementedException("This gym feature has no shop"); }
    virtual std::string_view FirebaseAnalyticsName() const = 0;

    // The window while it lives.
    T* Window() const { return _window.Get(); }

protected:
    void SetServices(UiWindowsManager* windows, MetaEnvironmentDecorController* decor,
                     IAnalyticsProvider* analytics) {
        _windows = windows;
        _decor = decor;
        _analytics = analytics;
    }

    engine::Task<void> Open(bool openShop) {
        BeforeOpenWindow();
        if (!_cancellation || _cancellation->IsCancellationRequested())
            _cancellation = std::make_unique<engine::CancellationTokenSource>(
                engine::CancellationTokenSource::CreateLinkedTokenSource({DestroyCancellationToken()}));
        const engine::CancellationToken token = _cancellation->Token();
        T* window = _window.Get();
        if ((!window || !window->IsShown().Value()) && _windows) {
            window = &_windows->template Show<T>();
            _window = engine::Ref<T>(window);
            if (_analytics)
                _analytics->TrackEvent(
                    "open_fitness", AnalyticsParameters{{"page_name", std::string(FirebaseAnalyticsName())}},
                    AnalyticsNetworkType::Firebase);
        }
        if (!window) throw engine::InvalidOperationException("Feature window not found");
        if (openShop) TryOpenShop(*window);
        try {
            co_await window->WaitUntilShownAndClosed(token);
        } catch (const engine::OperationCanceledException&) {
            co_return;
        }
        AfterCloseWindow();
        if (!token.IsCancellationRequested() && _decor) _decor->GymDecor();
    }

private:
    UiWindowsManager* _windows = nullptr;
    MetaEnvironmentDecorController* _decor = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    std::unique_ptr<engine::CancellationTokenSource> _cancellation;
    engine::Ref<T> _window;
};

}  // namespace game
